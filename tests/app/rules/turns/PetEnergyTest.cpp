/*
 * Checks how a pet's energy grows by 20 a ball, turns into an active skill at the cap and is paid
 * for on release.
 */
#include "app/rules/turns/PetEnergy.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

// Three balls bring 60 and the bonus of 150 rounds up to 2, which makes 62; the empty pass must
// not add the bonus again.
TEST(PetEnergy, RoundsThePassBonusUpAndIgnoresAPassWithoutBalls) {
    PetEnergy pet({.cap = 1000, .passBonus = 150, .activeSkill = 21}, 0);
    EXPECT_FALSE(pet.absorb(3));
    EXPECT_FALSE(pet.absorb(0));
    EXPECT_FALSE(pet.release());
    EXPECT_EQ(pet.energy(), 62);
}

// 990 + 20 reaches the cap and hands out the skill. The 1000 from the next 50 balls is stored, but
// no second skill comes while the first is held. Release takes off 1000 and leaves 1010, which
// only the next pass turns into a skill.
TEST(PetEnergy, HandsOutOneSkillForEachReleaseAndCarriesTheRestOver) {
    PetEnergy pet({.cap = 1000, .activeSkill = 21}, 990);
    EXPECT_EQ(pet.absorb(1), 21);
    EXPECT_FALSE(pet.absorb(50));
    EXPECT_TRUE(pet.release());
    EXPECT_EQ(pet.energy(), 1010);
    EXPECT_EQ(pet.absorb(1), 21);
}

TEST(PetEnergy, NeedsAnActiveSkillToHandOneOut) {
    EXPECT_FALSE(PetEnergy({.cap = 10, .passiveSkill = 26}, 0).absorb(5));
    PetEnergy none;
    EXPECT_FALSE(none.absorb(5));
    EXPECT_FALSE(none.release());
    EXPECT_EQ(none.energy(), 0);
}

} // namespace
} // namespace quillomo
