#pragma once

#include <map>

namespace quillomo {

class DAO;
struct CoreTables;
struct FeatureRow;

/// Where a switchable feature has its button.
enum class FunConfigurationCode {
    MainLeftTop = 1,
    MainRightTop,
    MainBottom,
    StartPullButton,
    StartRightTop,
    StartBottom,
    GameScene,
};

/// The features at one position that the save has switched on, by their places. A feature's place is the
/// number of those with a smaller weight.
[[nodiscard]] std::map<int, FeatureRow> getConfigList(const CoreTables& tables, DAO& dao,
                                                      FunConfigurationCode configID);

} // namespace quillomo
