/*
 * Covers the pets from the saved list to the tables behind them: grants, skill texts, level-ups
 * and the rewards for the total bonus. ownPet puts pets into the save, and the services are then
 * asked what they make of it. Pet indexes start at 1, and the table id is the index plus 100. The
 * last test runs over the tables themselves and holds rules that an edit of the data must keep.
 */
#include "app/modules/PetUtils.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/PetDeals.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "support/PetSaves.h"
#include "support/TestApp.h"

#include <tuple>

namespace quillomo {
namespace {

using Texts = std::vector<std::string>;

TEST(PetUtils, KeepsGrantedPetsAndTakesAnUnknownIdForTheFirst) {
    TestApp app;
    EXPECT_EQ(app.services().pets.getCurPetSelectIndex(), 0);
    EXPECT_FALSE(app.services().pets.getCurWarPet());
    ownPet(app, 3, 4);
    app.services().wallet.setPropData({{103, 1}, {109, 1}});
    app.restart();

    const PetUtils& pets = app.services().pets;
    // Pet 3 at level 4 and pet 1 at level 1 give two pets and a total of 5. Pet 1 stands in for
    // the unknown 109, while 103 is owned already and adds nothing.
    EXPECT_EQ(pets.getPetCount(), 2);
    EXPECT_EQ(pets.getAllPetLvTotal(), 5);
    EXPECT_EQ(pets.getCurPetSelectIndex(), 1);
    EXPECT_EQ(app.dao()["Pet"]["pet_data"][2]["id"].get(""), "103");
}

TEST(PetUtils, TheFirstListReachesTheFileInOneWrite) {
    // Declared before the app, so it is still alive when the app and its DAO are destroyed.
    struct CountingStore final : SaveStore {
        int writes = 0;
        void read(const std::function<bool(std::string_view)>& take) override { take("{}"); }
        void write(const std::string& /*text*/) override { ++writes; }
    } store;
    TestApp app;
    app.dao().init(store);

    EXPECT_EQ(app.services().pets.getPetData().size(), 5);
    EXPECT_EQ(store.writes, 1);
    std::ignore = app.services().pets.getPetData();
    // Asking again must not write, as the list is already in the record.
    EXPECT_EQ(store.writes, 1);
}

TEST(PetUtils, TellsOfSkillsToComeAndOfThoseJustGained) {
    TestApp app;
    const auto listed = [&](int level) {
        Texts rows;
        for (const PetSkillEntry& skill : app.services().pets.getPetLvSkill2(101, level))
            rows.push_back(skill.type + ":" + skill.tips);
        return rows;
    };
    // Below a skill's level the tip names the level to reach. At level 10 both tips are empty, and
    // the first skill goes by its advanced name.
    EXPECT_EQ(listed(5), (Texts{"狐火:6级后进阶哦", "贴心伙伴:10级解锁技能"}));
    EXPECT_EQ(listed(10), (Texts{"烈焰狐火:", "贴心伙伴:"}));

    // News comes at the very level of the change: none at 5, one at 6 and one at 10.
    EXPECT_TRUE(unlockedSkillNews(app.services(), 101, 5).empty());
    EXPECT_EQ(unlockedSkillNews(app.services(), 101, 6).at(0).text, "狐火技能进阶");
    const SkillNews passive = unlockedSkillNews(app.services(), 101, 10).at(0);
    EXPECT_EQ(passive.text, "贴心伙伴技能已解锁");
    EXPECT_EQ(passive.delay, 1);
}

TEST(PetDeals, ALevelUpIsShownBeforeTheTasksHearOfIt) {
    TestApp app({.save = R"({"cutZxTaskNum": 5, "Resource": {"coin": 200}})"});
    ownPet(app, 1);
    // Starts as true, so the check below also fails if celebrate is never called.
    bool wasTaskDone = true;
    const auto celebrate = [&](const PetEntry& raised) {
        EXPECT_EQ(raised.lv, 2);
        wasTaskDone = app.dao().has("zxTaskId_11037");
    };

    EXPECT_EQ(levelUpPet(app.services(), 1, celebrate), LevelUpResult::Raised);
    EXPECT_FALSE(wasTaskDone);
    EXPECT_TRUE(app.dao().has("zxTaskId_11037"));
    // The 200 coins paid for one level and do not cover the next.
    EXPECT_EQ(levelUpPet(app.services(), 1, celebrate), LevelUpResult::TooPoor);
}

TEST(PetRewards, ATotalThatShowsAsATiersPercentageReachesIt) {
    TestApp app(
        {.tables = R"({"pet_grow_101": {"1": {"money_add": 300}}, "pet_grow_102": {"1": {"money_add": 2900}},
                               "pet_grow_103": {"1": {"money_add": 1800}}})"});
    for (const int index : {1, 2, 3})
        ownPet(app, index);
    PetRewards rewards(app.services());
    // 300 + 2900 + 1800 = 5000, which shows as 50%. A tier at that percentage must count as
    // reached, without being lost to rounding in the sum.
    EXPECT_EQ(percentText(rewards.getTopValue()), "50%");
    EXPECT_EQ(rewards.getRewardCount(), 2);
    EXPECT_TRUE(rewards.claim());
    EXPECT_TRUE(rewards.claim());
    EXPECT_FALSE(rewards.claim());
}

TEST(PetTables, ValuesNeverFallAndEveryRewardIsReachable) {
    TestApp app;
    const auto& tables = app.services().tables.get<PetTables>();
    for (const auto& [id, pet] : tables.pets) {
        for (std::size_t level = 1; level < pet.levels.size(); ++level) {
            for (std::size_t kind = 0; kind < PET_BONUS_COUNT; ++kind)
                EXPECT_GE(pet.levels[level].bonuses[kind], pet.levels[level - 1].bonuses[kind]) << id;
        }
        // Each pet is owned at its highest level, except the one from the novice pack. The four
        // rewards checked below must therefore be within reach without that pack.
        if (pet.source != PetSource::NovicePack)
            ownPet(app, id - 100, static_cast<int>(pet.levels.size()));
        EXPECT_EQ(pet.source == PetSource::NovicePack, id == 102) << id;
    }
    EXPECT_EQ(PetRewards(app.services()).getRewardCount(), 4);

    // The tutorial's gift fights at once, and a new player can raise it.
    const PetRow& gift = tables.pets.at(101);
    EXPECT_EQ(gift.source, PetSource::Tutorial);
    EXPECT_NE(gift.levels.front().skill(SkillStage::Basic), 0);
    // There must be a second level to raise the gift to.
    ASSERT_GE(gift.levels.size(), 2);
    EXPECT_EQ(gift.levels.front().currency, ItemId::COIN);
    // The save is a fresh one, so these are the coins that a new player starts with.
    EXPECT_LE(gift.levels.front().cost, ResourceSave(app.dao()).coin());
}

} // namespace
} // namespace quillomo
