/*
 * Works out from the saved level states and the star total where a map puts its current level, its
 * star gate and the upper limit of its view. A survey first finds the open level, or else tries to
 * open the next one with the stars earned, and only then places the gate, since that depends on
 * the level found. The two kinds of map share the search but place gates by different rules.
 * Surveying also writes to the save, so it is not a plain query.
 */
#include "app/modules/MapProgress.h"

#include "app/data/LevelTables.h"
#include "app/data/MapTables.h"
#include "app/data/SaveViews.h"
#include "app/data/TableFile.h"
#include "app/modules/LoadingManager.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"

#include <algorithm>
#include <string>

namespace quillomo {

namespace {

// The older map has gates in three chapters only, and ends its view at a page of the path.
constexpr int OLDER_GATED_CHAPTERS = 3;
constexpr int OLDER_PAGE = 13;
constexpr int OLDER_UNBOUNDED_FROM = 117;

class Survey {
public:
    Survey(Services& services, MapKind kind)
        : services_(services), kind_(kind), section_(services.dao), stars_(section_.getAllStarNum()) {
        progress_.levelCount = static_cast<int>(services.tables.get<LevelTables>().section.size());
    }

    MapProgress run(const MapEntryParams& entry) {
        // The order matters: a gate is tried only when no level is open, and the reminder only
        // when no gate could be opened either.
        if (!findOpenLevel() && !openEarnedGate() && kind_ == MapKind::Newer)
            considerReminder(entry);
        if (kind_ == MapKind::Newer)
            placeGate();
        else
            placeOlderGate();
        return progress_;
    }

private:
    [[nodiscard]] const StarGateRow* gate(int chapter) const {
        return findRow(services_.tables.get<MapTables>().starNum, chapter);
    }
    // Looked up anew on each call, because firstOpen can move on during the survey.
    [[nodiscard]] const StarGateRow* gateAhead() const { return gate(chapterOf(progress_.firstOpen)); }

    /// Without an open level, the top passed one stands in for it.
    bool findOpenLevel() {
        // Stays -1 when no level before the first open one is passed, and is handed on as such.
        int topPassed = -1;
        int level = 1;
        for (; level <= progress_.levelCount && section_.at(level) != SectionSave::OPEN; ++level) {
            if (section_.isPassed(level))
                topPassed = level;
        }
        services_.loading.setTopCheckPoint(topPassed);
        const bool found = level <= progress_.levelCount;
        progress_.firstOpen = found ? level : topPassed;
        return found;
    }

    bool openEarnedGate() {
        const int next = progress_.firstOpen + 1;
        const StarGateRow* row = gateAhead();
        // With nothing open or passed, firstOpen is -1 and next is 0, which the lower bound
        // rejects. The upper bound keeps next inside both the table and the save.
        if (!row || stars_ < row->star || next < 1 ||
            next > std::min(progress_.levelCount, section_.levelCount()))
            return false;
        section_.set(next, SectionSave::OPEN);
        // On the older map the pulse ring stays on the passed level, although the next one is now
        // open in the save.
        if (kind_ == MapKind::Newer)
            progress_.firstOpen = next;
        return true;
    }

    void considerReminder(const MapEntryParams& entry) {
        const StarGateRow* row = gateAhead();
        if (!row || stars_ >= row->star)
            return;
        // An absent value becomes -1 or -2, which is no multiple of the chapter length and so is
        // skipped.
        for (const int level : {entry.returnLv.value_or(-1), entry.lv.value_or(-1) - 1}) {
            if (level % LEVELS_PER_CHAPTER != 0)
                continue;
            const SaveValue isDue = services_.dao["lastLevel" + std::to_string(level)];
            progress_.reminderDue = isDue.get(true) && progress_.firstOpen < progress_.levelCount;
            // Used up even when no reminder is due, so each level gets one chance.
            isDue.set(false);
            return;
        }
    }

    /// With stars enough for the gate ahead, the clouds lie a chapter further on.
    void placeGate() {
        const StarGateRow* row = gateAhead();
        if (!row)
            return;
        // If chapters had 10 levels, firstOpen 14 with enough stars would give (14 / 10 + 2) * 10
        // = 30.
        const int level = stars_ < row->star
                              ? row->level
                              : (progress_.firstOpen / LEVELS_PER_CHAPTER + 2) * LEVELS_PER_CHAPTER;
        if (level < progress_.levelCount)
            progress_.clampLevel = level;
        // The clouds need at least one whole chapter of levels beyond them; the clamp above does
        // not.
        if (level >= LEVELS_PER_CHAPTER && level <= progress_.levelCount - LEVELS_PER_CHAPTER)
            progress_.gateLevel = level;
        if (const StarGateRow* locked = gate(std::max(level / LEVELS_PER_CHAPTER, 1)))
            progress_.neededStars = locked->star;
    }

    void placeOlderGate() {
        const StarGateRow* row = gateAhead();
        const bool shut = row && chapterOf(progress_.firstOpen) <= OLDER_GATED_CHAPTERS && stars_ < row->star;
        // 0 stands for no gate: it fails the range test below and never wins the maximum further
        // down.
        int level = shut ? row->level : 0;
        if (level >= LEVELS_PER_CHAPTER && level <= OLDER_GATED_CHAPTERS * LEVELS_PER_CHAPTER) {
            progress_.gateLevel = level;
            progress_.neededStars = row->star;
        }
        // Walks down over the locked levels at the end of the path, stopping at level 1 at the
        // latest.
        int topOpen = progress_.levelCount;
        while (topOpen > 1 && section_.at(topOpen) == SectionSave::LOCKED)
            --topOpen;
        // The view ends at the next multiple of 13 above topOpen: 12 gives 13, 13 gives 26. From
        // topOpen 104 on the result is at least 117, and no clamp is set. A shut gate further on
        // raises the limit.
        level = std::max(level, (topOpen / OLDER_PAGE + 1) * OLDER_PAGE);
        if (level < OLDER_UNBOUNDED_FROM)
            progress_.clampLevel = level;
    }

    Services& services_;
    MapKind kind_;
    // Must stay declared before stars_, whose initialiser reads it.
    SectionSave section_;
    int stars_;
    MapProgress progress_;
};

} // namespace

MapProgress surveyLevels(Services& services, MapKind kind, const MapEntryParams& entry) {
    return Survey(services, kind).run(entry);
}

} // namespace quillomo
