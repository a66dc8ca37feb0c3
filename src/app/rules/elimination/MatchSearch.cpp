/*
 * Groups touching balls of one colour into lists, starting from the balls that have just come to
 * rest. The search moves outwards in waves: each link that changes the lists makes the neighbour a
 * seed of the next wave. A rainbow ball agrees with any colour and may stand in several lists,
 * which is why lists are merged, and short ones topped up, after the waves. The steps must run in
 * the order that findSameColorLists gives them, and the last one moves the lists out of the
 * search.
 */
#include "app/rules/elimination/MatchSearch.h"

#include "app/rules/field/Field.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <utility>

namespace quillomo {
namespace {

using ListId = std::size_t;

bool holds(const SameColorList& list, Cell cell) {
    return std::ranges::find(list, cell) != list.end();
}

bool isShort(const SameColorList& list) {
    return std::ssize(list) < CONTINUOUS_AMOUNT;
}

/// Not a flood fill: the order in which lists open and grow decides where their ripples start, and which
/// colours a rainbow ball serves.
class MatchSearch {
public:
    explicit MatchSearch(const Field& field) : field_(field) {}

    void recFindConsequent(CellSet seeds) {
        // A coloured ball is examined once. A rainbow ball is examined each time it comes up,
        // since it can still open a list for another colour.
        CellSet tbChecked;
        while (!seeds.empty()) {
            for (const Cell seed : seeds) {
                if (tbChecked.insert(seed) || isRainbow(seed))
                    checkSameColorBalls2(seed);
            }
            // Links made during the loop fill tbPotential_, so it is emptied here for the wave
            // after this one.
            seeds = std::exchange(tbPotential_, {});
        }
    }

    /// Lists that share a rainbow ball and agree in colour become the one with the lowest id.
    void mergeSameColorList() {
        std::vector<ListId> keptId(lists_.size());
        std::iota(keptId.begin(), keptId.end(), ListId{0});
        for (ListId first = 0; first < lists_.size(); ++first) {
            for (ListId second = first + 1; second < lists_.size(); ++second) {
                if (!areJoined(lists_[first], lists_[second]))
                    continue;
                const ListId lower = std::min(keptId[first], keptId[second]);
                const ListId higher = std::max(keptId[first], keptId[second]);
                // Replacing the id everywhere carries earlier merges along. If lists 0 and 2 join,
                // the ids are 0, 1, 0; if 1 and 2 join next, 1 becomes 0 and all three end in list
                // 0.
                std::ranges::replace(keptId, higher, lower);
            }
        }
        // Lists are moved after all pairs have been compared, so the comparison sees them as the
        // search left them.
        for (ListId id = 0; id < lists_.size(); ++id) {
            if (keptId[id] != id)
                absorb(keptId[id], id);
        }
    }

    void dropListsWithin(const CellSet& cells) {
        for (SameColorList& list : lists_) {
            // An empty list passes this test too, and clearing it changes nothing.
            if (std::ranges::all_of(list, [&cells](Cell cell) { return cells.has(cell); }))
                list.clear();
        }
    }

    /// A short list may first borrow the rainbow balls beside it that stand in short lists themselves.
    [[nodiscard]] std::vector<SameColorList> filterByLessContinuous() {
        // Collected before any list borrows, so the result does not depend on which list comes
        // first. One rainbow ball may be lent to several lists.
        const CellSet spare = rainbowsOfShortLists();
        for (SameColorList& list : lists_) {
            if (isShort(list))
                borrowRainbows(list, spare);
        }
        // This also removes the empty lists, whose ids were free.
        std::erase_if(lists_, isShort);
        return std::move(lists_);
    }

private:
    [[nodiscard]] bool isRainbow(Cell cell) const {
        // The cell must hold a ball, so the stop balls have to lie on the field before the search
        // starts.
        return field_.tbGroundBall.at(cell) == ElementId::Rainbow;
    }

    // Agreement does not carry over: red agrees with rainbow and rainbow with blue, but red does
    // not agree with blue.
    [[nodiscard]] bool agree(Cell first, Cell second) const {
        return field_.tbGroundBall.at(first) == field_.tbGroundBall.at(second) || isRainbow(first) ||
               isRainbow(second);
    }

    void checkSameColorBalls2(Cell seed) {
        for (const Cell neighbour : Neighbours(seed)) {
            // A fuzzball keeps its ball out of the lists; ice does not.
            if (!field_.tbGroundBall.has(neighbour) || field_.hasObstacle(neighbour, ElementId::Fuzzball))
                continue;
            if (agree(seed, neighbour) && link(seed, neighbour))
                tbPotential_.insert(neighbour);
        }
    }

    /// Says whether the pair changed the lists.
    bool link(Cell seed, Cell neighbour) {
        const auto seedList = tbBallId2ListId_.get(seed);
        const auto neighbourList = tbBallId2ListId_.get(neighbour);
        if (seedList && neighbourList) {
            // Two lists that meet at a rainbow ball may differ in colour, so they are left for
            // mergeSameColorList to judge. Two coloured balls that agree have the same colour, and
            // their lists become one at once.
            if (seedList == neighbourList || isRainbow(seed) || isRainbow(neighbour))
                return false;
            // Unlike the later merge, this keeps the list of the seed, whichever id is lower.
            absorb(*seedList, *neighbourList);
        } else if (seedList && (!isRainbow(seed) || isRainbow(neighbour))) {
            // A coloured ball does not enter a list through a listed rainbow ball, because that
            // list may belong to another colour. It opens a new one instead.
            append(*seedList, neighbour);
        } else if (neighbourList && (!isRainbow(neighbour) || isRainbow(seed))) {
            append(*neighbourList, seed);
        } else {
            openList(seed, neighbour);
        }
        return true;
    }

    /// The new list takes the lowest free id. A rainbow ball that is already listed keeps its first list.
    void openList(Cell seed, Cell neighbour) {
        const auto id = static_cast<ListId>(std::ranges::find(lists_, SameColorList{}) - lists_.begin());
        if (id == lists_.size())
            lists_.emplace_back();
        lists_[id] = {seed, neighbour};
        for (const Cell cell : lists_[id]) {
            if (!tbBallId2ListId_.has(cell))
                tbBallId2ListId_.set(cell, id);
        }
    }

    void append(ListId id, Cell cell) {
        lists_[id].push_back(cell);
        tbBallId2ListId_.set(cell, id);
    }

    void absorb(ListId kept, ListId removed) {
        // Emptying the removed list first frees its id, which openList can then hand out again.
        for (const Cell cell : std::exchange(lists_[removed], {}))
            append(kept, cell);
    }

    /// Only a rainbow ball can stand in two lists.
    [[nodiscard]] bool areJoined(const SameColorList& first, const SameColorList& second) const {
        // An empty list shares nothing, so free ids are never joined.
        if (std::ranges::find_first_of(first, second) == first.end())
            return false;
        const auto isColored = [this](Cell cell) { return !isRainbow(cell); };
        const auto firstBall = std::ranges::find_if(first, isColored);
        const auto secondBall = std::ranges::find_if(second, isColored);
        // The first coloured ball stands for the colour of its list. A list made of rainbow balls
        // alone fits any other that it shares a ball with.
        return firstBall == first.end() || secondBall == second.end() || agree(*firstBall, *secondBall);
    }

    [[nodiscard]] CellSet rainbowsOfShortLists() const {
        CellSet rainbows;
        for (const SameColorList& list : lists_) {
            for (const Cell cell : list) {
                if (isShort(list) && isRainbow(cell))
                    rainbows.insert(cell);
            }
        }
        return rainbows;
    }

    static void borrowRainbows(SameColorList& list, const CellSet& spare) {
        // The loop walks a copy because the list grows meanwhile. Borrowed balls are not walked
        // themselves, so borrowing reaches one step from the original list.
        for (const Cell cell : SameColorList(list)) {
            for (const Cell neighbour : Neighbours(cell)) {
                if (spare.has(neighbour) && !holds(list, neighbour))
                    list.push_back(neighbour);
            }
        }
    }

    const Field& field_;
    /// By id; an empty list is a free id.
    std::vector<SameColorList> lists_;
    // Holds one list per ball; for a rainbow ball in several lists the others show up just in
    // lists_.
    FieldGrid<ListId> tbBallId2ListId_;
    /// The seeds of the next wave.
    CellSet tbPotential_;
};

} // namespace

std::vector<SameColorList> findSameColorLists(const Field& field, const CellSet& tbStopBall,
                                              bool dropLandingOnly) {
    MatchSearch search(field);
    search.recFindConsequent(tbStopBall);
    search.mergeSameColorList();
    // Dropping comes after the merge, so a group of moved balls survives if a rainbow ball joins
    // it to a ball outside. It comes before the filter, so borrowed rainbow balls cannot save a
    // list of moved balls.
    if (dropLandingOnly)
        search.dropListsWithin(tbStopBall);
    return search.filterByLessContinuous();
}

} // namespace quillomo
