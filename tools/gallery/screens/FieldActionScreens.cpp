/*
 * Registers screens that set up a field from a text picture and then trigger one action on it: a
 * group is placed, an item is tapped, or a pet skill is tried. The level's goal goes into the
 * options at registration, while the picture is laid out only when the staging runs. Most stagings
 * stop right after the trigger, so its consequences show up in the later frames of a strip and not
 * in the first one.
 */
#include "gallery/Gallery.h"
#include "support/StagedField.h"

#include <optional>
#include <string>

// Each screen is the moment at which something begins on the field; draw them as strips.

namespace quillomo {
namespace {

// Shared by all the screens registered here, whichever picture they lay out.
constexpr const char* GOAL = "collect 6 red 1 wood 1 bird";
// Passed along with each landing, including those whose picture has no X cell.
constexpr MonsterStats MONSTERS{.hp = 12, .num = 2};

// The rows of the named pictures in this group hold eleven cells each, separated by blanks. A mark
// such as ? or $ stays attached to its letter and does not take a cell of its own.
constexpr const char* MATCH = R"(
    .  .  .  g  .  .  .  .  .  .  .
    y  b  g  g  r  .  r  W  b  y  y
    b  y  y  r? r  r$ rI S  B  g  b
    g  b  g  b  y  y  b  g  y  b  g
)";

constexpr const char* BOMB_CHAIN = R"(
    g  .  .  .  .  .  .  .  .  b  y
    y  b  g  g  r  .  y  .  g  y  y
    b  y| y  gF g- r@ b  W  B  g  b%
    g  b  gI b  y  S  b  g  y  b  g
    b  g  y  y  b  g  g  b  y  g  b
)";

constexpr const char* BLAST_MACHINES = R"(
    y  b  g  g  M- .  Ml r  b  y  y
    b  r  y  b  g  g  b  M| r  g  b
    r  b  g  r  y  y  b  g  y  b  r
)";

constexpr const char* DYEING = R"(
    y  b  g  g  y  .  b  y  b  y  y
    b  y  y  b$ g  Md b@ g  r  g  b
    r  b  g  b  y  y  b  g  y  b  r
)";

constexpr const char* OVERHANGS = R"(
    .  b  y  .  .  .  .  .  g  g  .
    y  .  g  r  .  .  .  b  .  y  b
    b  .  yI .  g  r  y  S  .  .  r
    r  b  g  b  y  y  b  g  y  b  r
)";

constexpr const char* FUZZBALLS = R"(
    y  bF g  g  y  .  b  y  b  yF y
    b  y  y  b  gF y  b  g  r  g  b
)";

// Puts the kind straight after the X. With '3' the first row reads "y . X3 . y . b y- b y y",
// which has eleven cells like the two rows below it, so the kind has to remain a single character.
std::string monsterField(char kind) {
    return std::string("y . X") + kind + " . y . b y- b y y\n b . . . g@ y b g r g b\n g y b y b g y b y b g";
}

// The picture is captured as a copy because some callers pass a temporary string. A later value
// above 0 moves the first frame past the landing, as the mushroom, long-mouth and snail screens do
// with 1.
void addLanding(Gallery& gallery, const std::string& name, const std::string& picture, double later = 0) {
    gallery.add("action-" + name, StagedField::level(GOAL), [picture, later](AppHarness& app) {
        StagedField(app, picture, MONSTERS).place(6);
        app.wait(later);
    });
}

// Without a target the staging ends once the item has been tapped; with one, a cell is tapped as
// well. That is the whole difference between "rainbow-marks" and "rainbow", which use the same
// item.
void addItem(Gallery& gallery, const std::string& name, int item, std::optional<Cell> target = {}) {
    gallery.add("action-item-" + name, StagedField::level(GOAL), [item, target](AppHarness& app) {
        StagedField stage(app, OVERHANGS);
        stage.tapItem(item);
        if (target)
            stage.tapCell(*target);
    });
}

} // namespace

void addFieldActionScreens(Gallery& gallery) {
    addLanding(gallery, "match", MATCH);
    addLanding(gallery, "bomb-chain", BOMB_CHAIN);
    addLanding(gallery, "machines", BLAST_MACHINES);
    addLanding(gallery, "dyeing", DYEING);
    addLanding(gallery, "fuzzballs", FUZZBALLS);
    addLanding(gallery, "slime-dies", ". . . . . . . . X1\n g b y r@ r- . r");
    addLanding(gallery, "mushroom", monsterField('2'), 1);
    addLanding(gallery, "long-mouth", monsterField('3'), 1);
    addLanding(gallery, "snail", monsterField('4'), 1);

    addItem(gallery, "range-bomb", ItemId::RANGE_BOMB, Cell{7, 2});
    addItem(gallery, "same-color", ItemId::SAME_COLOR_BOMB, Cell{6, 1});
    addItem(gallery, "rainbow-marks", ItemId::RAINBOW);
    addItem(gallery, "rainbow", ItemId::RAINBOW, Cell{4, 2});
    addItem(gallery, "hummingbird", ItemId::HUMMINGBIRD);
    addItem(gallery, "adsorption", ItemId::ADSORPTION);

    gallery.add("action-pet-skill", StagedField::level(GOAL), [](AppHarness& app) {
        constexpr int TWO_CROSSES = 35;
        StagedField stage(app, OVERHANGS);
        // Has to come before the skill is tried, so that the skill meets the field after this
        // call.
        stage.scene().fall().cleanFallBall();
        // Time passes only if petSkillEnable returns true. Otherwise the staging ends here and the
        // first frame shows the field as it stands.
        if (stage.scene().actions().petSkills.petSkillEnable(TWO_CROSSES))
            app.wait(1.3);
    });
}

} // namespace quillomo
