/*
 * Builds levels from text and plays them through simulated touches. A level's text is loaded over
 * the shipped book, and only the difference between the two sets of tables goes into the harness
 * options. In play, touches are placed by field cell and the state is read back from the running
 * scene, so a play scene has to be open first. Placing a group chains the smaller gestures and
 * checks before each that the group can still be steered.
 */
#include "support/PlayDriver.h"

#include "app/modules/GuideLayer.h"
#include "app/modules/LevelSession.h"
#include "app/scenes/play/GameScene.h"
#include "support/TextLevels.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <utility>

namespace quillomo {
namespace {

/// Where the finger goes down, in the field's frame: clear of the top bar and the items.
constexpr Cell FINGER_CELL{6, 8};
constexpr Vec2 FLICK_STEP{0, -20};

/// The merge patch that turns one value into the other.
nlohmann::json patchBetween(const nlohmann::json& from, const nlohmann::json& to) {
    // Arrays and plain values are replaced whole, since a merge patch cannot reach inside them.
    if (!from.is_object() || !to.is_object())
        return to;
    auto patch = nlohmann::json::object();
    // Null removes a key in a merge patch, so every old key starts out as removed and the next
    // loop lifts or replaces the mark. From {a: 1, b: 2} to {a: 1, c: 3} this leaves {b: null, c:
    // 3}.
    for (const auto& [key, value] : from.items())
        patch[key] = nullptr;
    for (const auto& [key, value] : to.items()) {
        if (!from.contains(key))
            patch[key] = value;
        else if (from[key] == value)
            patch.erase(key);
        else
            patch[key] = patchBetween(from[key], value);
    }
    return patch;
}

} // namespace

HarnessOptions withLevel(int level, const std::string& text, HarnessOptions options) {
    // Read once for all calls; each call then changes its own copy.
    static const LevelBook shipped = LevelBook::fromFolder(QUILLOMO_LEVELS_DIR);
    static const nlohmann::json shippedTables = levelTablesJson(shipped.tables());
    LevelBook book = shipped;
    if (level == EXTREME_LEVEL)
        book.setStages({"test.stages", text});
    else
        book.setLevel(level, {"test.level", text});

    nlohmann::json patch = patchBetween(shippedTables, levelTablesJson(book.tables()));
    // Tables the caller gave win over the level's, and nested objects are merged rather than
    // replaced.
    if (!options.tables.empty())
        patch.update(nlohmann::json::parse(options.tables), true);
    options.tables = patch.dump();
    return options;
}

void PlayDriver::open(const PreLevelParams& params) {
    app_.services().guide.setCheckPoint(params.level);
    app_.services().level.getPreProps(params);
    app_.show<GameScene>();
}

void PlayDriver::start(int level) {
    open({.level = level});
    waitForGroup();
}

void PlayDriver::replaceField(const Field& field) const {
    // A monster's picture would otherwise pass on to the new monster of its key.
    for (const Field& next : {Field{}, field}) {
        play().field = next;
        play().view.refresh();
    }
}

GameScene& PlayDriver::scene() const {
    auto* running = dynamic_cast<GameScene*>(&app_.scene());
    if (running == nullptr)
        throw HarnessError("no level is being played");
    return *running;
}

PlayContext& PlayDriver::play() const {
    return scene().play();
}

const FallingGroup& PlayDriver::group() const {
    return scene().fall().tbFallBall().value();
}

// Does its own cast because scene() throws: this may be polled while another scene is showing.
bool PlayDriver::canSteer() const {
    auto* running = dynamic_cast<GameScene*>(&app_.scene());
    if (running == nullptr)
        return false;
    const PlayState& state = running->play().state;
    return state.phases.touchEnabled() && !state.phases.isItemMode() && !state.phases.isPaused();
}

void PlayDriver::waitForGroup(double limit) {
    app_.waitUntil([this] { return canSteer(); }, limit);
}

void PlayDriver::shift(int columns) {
    if (columns == 0)
        return;
    const float way = columns < 0 ? -1 : 1;
    // The finger starts on the side away from the drag, which leaves it room to travel.
    Vec2 finger = play().layers.getGroundBallWorldPos(FINGER_CELL) - Vec2(way * 5 * X_DIS, 0);
    app_.press(finger);
    // The extra unit carries each move just past a multiple of X_DIS: the first ends X_DIS + 1
    // from the press, the second 2 * X_DIS + 1.
    finger.x += way;
    for (int moved = 0; moved < std::abs(columns); ++moved) {
        finger.x += way * X_DIS;
        app_.move(finger);
    }
    app_.release(finger);
}

void PlayDriver::turn() {
    tapCell(FINGER_CELL);
}

void PlayDriver::drop() {
    const Vec2 finger = play().layers.getGroundBallWorldPos(FINGER_CELL);
    app_.press(finger);
    app_.move(finger + FLICK_STEP);
    app_.release(finger + FLICK_STEP);
    app_.waitUntil([this] { return !scene().fall().isFastDropping(); });
}

void PlayDriver::place(int column, int turns) {
    waitForGroup();
    // Over a high pile the group may land on the way.
    for (int turned = 0; turned < turns && canSteer(); ++turned)
        turn();
    // The distance is counted from the centre as it is after the turns.
    if (canSteer())
        shift(column - group().centre().nColumn);
    if (canSteer())
        drop();
}

void PlayDriver::tapItem(int item) {
    app_.tap(scene().itemBar().worldPositionOf(slotOfItem(item)));
}

void PlayDriver::tapCell(Cell cell) {
    app_.tap(play().layers.getGroundBallWorldPos(cell));
}

void PlayDriver::tapPause() {
    app_.tapPicture("pause.png");
}

void PlayDriver::tapResume() {
    app_.tapNamed("resume");
}

} // namespace quillomo
