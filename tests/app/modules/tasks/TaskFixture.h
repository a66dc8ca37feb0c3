#pragma once

#include "app/data/SaveViews.h"
#include "app/modules/tasks/SevenDayData.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/ui/KeyEventManage.h"
#include "support/TestApp.h"

#include <string>
#include <utility>

namespace quillomo {

/// A game with 1000 coins and 60 diamonds.
class TaskApp : public TestApp {
public:
    explicit TaskApp(std::string tables = {})
        : TestApp({.save = R"({"Resource": {"ap": 30, "coin": 1000, "diamond": 60}, "MaximumCoin": 1000})",
                   .tables = std::move(tables)}) {
        services().keys.eventToLayer(scene());
    }

    [[nodiscard]] TaskManage& achievements() const { return services().achievements; }
    [[nodiscard]] TaskManageEx& tasks() const { return services().tasks; }
    [[nodiscard]] DailyTasks& daily() const { return services().tasks.daily(); }
    [[nodiscard]] SevenDayData& sevenDays() const { return services().sevenDays; }
    [[nodiscard]] int coins() const { return ResourceSave(dao()).coin(); }
    [[nodiscard]] int diamonds() const { return ResourceSave(dao()).diamond(); }
};

/// Tables whose first main-line task has this type and target and pays 300 coins. The second is to pass
/// level 6.
inline std::string firstTask(const std::string& type, const std::string& target) {
    return R"({"newTask": {"1": {"reward": 2, "number": 300, "data": "甲", "type": ")" + type +
           R"(", "ifnumber": )" + target +
           R"(}, "2": {"type": "passLevel", "ifnumber": 6, "reward": 1, "number": 7, "data": "乙"}}})";
}

/// Tables in which the first tiers of the level achievement ask for 10, 20 and 30 levels.
inline constexpr const char* LEVEL_TIERS = R"({"task": {
    "1001": {"ifnumber": 10, "reward": 2, "number": 500}, "1002": {"ifnumber": 20, "reward": 1, "number": 20},
    "1003": {"ifnumber": 30}, "1011": {"ifnumber": 5000}}})";

} // namespace quillomo
