#pragma once

#include <optional>

namespace quillomo {

struct MapEntryParams;
struct Services;

/// The older map is opened only by the pet screen.
enum class MapKind { Newer, Older };

/// How far the player has come, as a map shows it.
struct MapProgress {
    int levelCount = 0;
    /// The level with the pulse ring; -1 when no level is open or passed.
    int firstOpen = -1;
    /// The level at which the cloud bank and its lock are drawn.
    std::optional<int> gateLevel;
    /// The star total that the lock asks for.
    std::optional<int> neededStars;
    /// The view does not rise past this level's button.
    std::optional<int> clampLevel;
    /// The player has just run into a closed gate for the first time.
    bool reminderDue = false;
};

/// Reads `Section` as a map is built. This opens a star gate that has been earned, and uses up the reminder.
[[nodiscard]] MapProgress surveyLevels(Services& services, MapKind kind, const MapEntryParams& entry);

} // namespace quillomo
