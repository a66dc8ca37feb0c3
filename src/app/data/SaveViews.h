#pragma once

#include "app/data/DAO.h"
#include "base/WallClock.h"

#include <optional>
#include <vector>

// Typed views of the save keys that many screens share. A view is made where it is needed and holds no copy:
// `ResourceSave(dao).addCoin(-500)` changes the live record and saves it.

namespace quillomo {

/// `Resource`: stamina (`ap`), coins and diamonds. Changes made here bypass the wallet's reports.
class ResourceSave {
public:
    static constexpr int FULL_STAMINA = 30;
    static constexpr int SECONDS_PER_STAMINA = 480;

    explicit ResourceSave(DAO& dao) : record_(dao["Resource"]) {}

    [[nodiscard]] bool exists() const { return record_.exists(); }
    [[nodiscard]] int ap() const { return record_["ap"].get(FULL_STAMINA); }
    [[nodiscard]] int coin() const { return record_["coin"].get(0); }
    [[nodiscard]] int diamond() const { return record_["diamond"].get(0); }

    void setAp(int value) const { record_["ap"].set(value); }
    void setCoin(int value) const { record_["coin"].set(value); }
    void setDiamond(int value) const { record_["diamond"].set(value); }

    void addAp(int amount) const { record_["ap"].add(amount); }
    void addCoin(int amount) const { record_["coin"].add(amount); }
    void addDiamond(int amount) const { record_["diamond"].add(amount); }

private:
    SaveValue record_;
};

/// `Bag`: how many of each item the player holds.
class BagSave {
public:
    explicit BagSave(DAO& dao) : record_(dao["Bag"]) {}

    [[nodiscard]] bool exists() const { return record_.exists(); }
    /// Whether the item has an entry, even one of 0.
    [[nodiscard]] bool hasEntry(int item) const { return entry(item).exists(); }
    [[nodiscard]] int num(int item) const { return entry(item).get(0); }

    void setNum(int item, int count) const { entry(item).set(count); }
    void add(int item, int count) const { entry(item).add(count); }
    void setEmpty() const { record_.setEmptyRecord(); }

private:
    [[nodiscard]] SaveValue entry(int item) const;

    SaveValue record_;
};

/// `Section`: for each level, counted from 1, `LOCKED`, `OPEN` or its best stars.
class SectionSave {
public:
    static constexpr int LOCKED = -1;
    static constexpr int OPEN = 0;

    explicit SectionSave(DAO& dao) : list_(dao["Section"]) {}

    [[nodiscard]] bool exists() const { return list_.exists(); }
    [[nodiscard]] int levelCount() const { return list_.size(); }
    /// `LOCKED` for a level that the list does not have.
    [[nodiscard]] int at(int level) const;
    /// Level 1 is at index 0.
    [[nodiscard]] std::vector<int> all() const;

    /// How many levels are open or passed before the first locked one.
    [[nodiscard]] int getTopLevel() const;
    /// The last of the levels passed in a row from level 1; -1 when level 1 is not passed.
    [[nodiscard]] int getTopSection() const;
    /// The stars of all levels before the first locked one.
    [[nodiscard]] int getAllStarNum() const;
    [[nodiscard]] bool isPassed(int level) const { return at(level) > OPEN; }

    /// Does nothing for a level that the list does not have.
    void set(int level, int state) const;
    void setAll(const std::vector<int>& states) const { list_.set(states); }
    /// Cuts the list or pads it with locked levels. A new list has level 1 open.
    void resize(int levels) const;

private:
    SaveValue list_;
};

/// `MenuOff`: the switches of the settings menu. Despite their saved names, true means on.
class MenuOffSave {
public:
    explicit MenuOffSave(DAO& dao) : dao_(dao), record_(dao["MenuOff"]) {}

    [[nodiscard]] bool musicOn() const { return record_["musicOff"].get(true); }
    [[nodiscard]] bool audioOn() const { return record_["audioOff"].get(true); }
    [[nodiscard]] bool apTipsOn() const { return record_["apTipsOff"].get(true); }

    void setMusicOn(bool on) const { store(on, audioOn(), apTipsOn()); }
    void setAudioOn(bool on) const { store(musicOn(), on, apTipsOn()); }
    void setApTipsOn(bool on) const { store(musicOn(), audioOn(), on); }

private:
    void store(bool music, bool audio, bool apTips) const;

    DAO& dao_;
    SaveValue record_;
};

/// `infinite`: the local time at which the period of unlimited stamina ends.
class InfiniteSave {
public:
    explicit InfiniteSave(DAO& dao) : dao_(dao) {}

    [[nodiscard]] std::optional<DateTime> end() const;
    void setEnd(const DateTime& end) const;

    /// 0 unless a period is running.
    [[nodiscard]] EpochSeconds secondsLeft(const WallClock& clock) const;
    [[nodiscard]] bool isInfinite(const WallClock& clock) const { return secondsLeft(clock) > 0; }

private:
    DAO& dao_;
};

/// `MaximumCoin`: the sum of all coin amounts that passed through the wallet, payments included.
[[nodiscard]] inline SaveValue maximumCoin(DAO& dao) {
    return dao["MaximumCoin"];
}

/// `limitMode`: true once the extreme mode is open.
[[nodiscard]] inline SaveValue limitMode(DAO& dao) {
    return dao["limitMode"];
}

} // namespace quillomo
