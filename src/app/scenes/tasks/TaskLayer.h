#pragma once

#include "app/scenes/tasks/TaskDestinations.h"
#include "app/ui/Popup.h"

#include <array>

namespace quillomo {

class DailyTaskView;
struct MainTaskRow;

/// The task board. It shows the current main-line task; its other two tabs are kept hidden.
class TaskLayer : public Popup {
public:
    enum class Tab { MainLine, Daily, Activity };

    explicit TaskLayer(Services& services);

    [[nodiscard]] SliceButton& tabButton(Tab tab) const { return *tabs_.at(static_cast<std::size_t>(tab)); }
    /// Selects the tab and builds its view anew.
    void setBtnSelectState(Tab tab);

private:
    void onClosing() override;

    void addTabs();
    void onTabTapped(Tab tab);
    void fetchActivitiesFor(Tab tab);
    void showTabPictures() const;

    void zxTaskView();
    void addTaskCard(const MainTaskRow& task);
    void skip(const MainTaskRow& task);
    void refreshCardSoon();

    void mrTaskView();
    void openLuckyDraw(int tier);
    [[nodiscard]] BoardActions boardActions();

    /// Holds the view of the selected tab.
    Node& panel_;
    std::array<SliceButton*, 3> tabs_{};
    Tab selected_ = Tab::MainLine;
    NodeRef<DailyTaskView> dailyView_;
    NodeRef<Popup> luckyDraw_;
};

} // namespace quillomo
