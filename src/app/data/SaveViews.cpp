/*
 * Implements views that keep a path into the save record or a reference to the DAO, so each call
 * works on the current values. A level that is missing or unreadable counts as locked, and an end
 * date with any part missing counts as no date. Methods that store several values do so within one
 * `SaveTransaction`.
 */
#include "app/data/SaveViews.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quillomo {
namespace {

constexpr std::string_view INFINITE_KEY = "infinite";

// Reading and writing the date both walk this list, so the saved names cannot drift apart.
constexpr std::array<std::pair<std::string_view, int DateTime::*>, 6> DATE_FIELDS{{
    {"year", &DateTime::year},
    {"month", &DateTime::month},
    {"day", &DateTime::day},
    {"hour", &DateTime::hour},
    {"min", &DateTime::min},
    {"sec", &DateTime::sec},
}};

} // namespace

SaveValue BagSave::entry(int item) const {
    return record_[std::to_string(item)]["num"];
}

void MenuOffSave::store(bool music, bool audio, bool apTips) const {
    const SaveTransaction together(dao_);
    record_["musicOff"].set(music);
    record_["audioOff"].set(audio);
    record_["apTipsOff"].set(apTips);
}

int SectionSave::at(int level) const {
    return level < 1 ? LOCKED : list_[level - 1].get(LOCKED);
}

std::vector<int> SectionSave::all() const {
    std::vector<int> states;
    for (int level = 1, count = levelCount(); level <= count; ++level)
        states.push_back(at(level));
    return states;
}

// For the states 3, 2, 0, -1 this gives 3, while `getTopSection` gives 2 because level 3 is open
// but not passed. Both loops end on a full list because `at` gives `LOCKED` past its end.
int SectionSave::getTopLevel() const {
    int level = 0;
    while (at(level + 1) != LOCKED)
        ++level;
    return level;
}

int SectionSave::getTopSection() const {
    int level = 0;
    while (at(level + 1) > OPEN)
        ++level;
    return level == 0 ? -1 : level;
}

int SectionSave::getAllStarNum() const {
    int total = 0;
    for (int level = getTopLevel(); level > 0; --level)
        total += std::max(at(level), 0);
    return total;
}

void SectionSave::set(int level, int state) const {
    // Without the upper bound, `SaveValue::set` would lengthen the list.
    if (level >= 1 && level <= levelCount())
        list_[level - 1].set(state);
}

void SectionSave::resize(int levels) const {
    auto states = all();
    if (states.empty())
        states.push_back(OPEN);
    // An entry that could not be read must not bar the way for good.
    for (std::size_t index = 0; index < states.size(); ++index) {
        // `all` must run first: it nulls entries of the wrong form, so that `exists` can tell them
        // from levels saved as locked. A saved 3, null, -1 becomes 3, 0, -1.
        if (!list_[static_cast<int>(index)].exists() && (index == 0 || states[index - 1] > OPEN))
            states[index] = OPEN;
    }
    states.resize(static_cast<std::size_t>(levels), LOCKED);
    setAll(states);
}

std::optional<DateTime> InfiniteSave::end() const {
    DateTime result;
    for (const auto& [name, field] : DATE_FIELDS) {
        const auto value = dao_[INFINITE_KEY][name].find<int>();
        if (!value || *value < 0)
            return std::nullopt;
        result.*field = *value;
    }
    return result;
}

void InfiniteSave::setEnd(const DateTime& end) const {
    const SaveTransaction transaction(dao_);
    for (const auto& [name, field] : DATE_FIELDS)
        dao_[INFINITE_KEY][name].set(end.*field);
}

EpochSeconds InfiniteSave::secondsLeft(const WallClock& clock) const {
    const auto last = end();
    // An end in the past gives a negative difference, which is raised to 0.
    return last ? std::max<EpochSeconds>(epochSeconds(*last) - clock.now(), 0) : 0;
}

} // namespace quillomo
