/*
 * Keeps the pictures in step with the field's data. Each layer has a mirror, a map from a cell to
 * its node and the look the node was made for; a refresh drops the pictures whose look no longer
 * fits and adds those that are lacking. For a fall or a rise the nodes move first: finishMove
 * waits, shifts the mirrors by the same number of rows and calls `done`, and until then the layers
 * are not refreshed. Monsters are kept apart, by key instead of by cell.
 */
#include "app/scenes/play/FieldView.h"

#include "app/modules/Services.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"
#include "platform/widgets/ProgressIndicator.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

constexpr std::array FIELD_LAYERS{FieldLayer::Ball, FieldLayer::Bomb, FieldLayer::Obstacle,
                                  FieldLayer::Machine};

/// In points a second.
constexpr double FALL_DOWN_VELOCITY = 900;
constexpr double RAISE_WAIT = 0.05;
constexpr double RAISE_PROCESS_TIME = 0.18;
constexpr Vec2 HP_BAR_OFFSET{0, 92};

double fallSeconds(int rows) {
    return rows * Y_DIS / FALL_DOWN_VELOCITY;
}

// The time grows with the distance, so all pictures fall equally fast and those with a shorter way
// land sooner.
Action fallBy(int rows) {
    return act::moveBy(fallSeconds(rows), {0, -rows * Y_DIS});
}

/// Pictures of one texture lie together, so that they are drawn in one batch.
int depthOf(FieldLayer layer, ElementId element) {
    if (layer == FieldLayer::Obstacle)
        return element == ElementId::Bird ? 0 : getObsSprZorder(element);
    return isReward(element) ? 1 : isMachine(element) ? toNumber(element) : 0;
}

// The positions are compared exactly. That works because refreshes and finished moves set them
// from cellPosition instead of leaving them where an action ended.
bool standsAt(const Node* picture, Cell cell) {
    return picture != nullptr && picture->isVisible() && picture->position() == cellPosition(cell);
}

} // namespace

FieldView::FieldView(Services& services, const PlayLayers& layers, const Field& field)
    : services_(services), layers_(layers), field_(field) {}

// Empty if the layer has nothing to show for the cell. A bomb's look is its ball with an aura, so
// a bomb without a ball has none. Refreshes compare looks to decide whether a picture can stay.
std::optional<FieldView::Look> FieldView::lookOf(FieldLayer layer, const CellContent& content) {
    if (layer == FieldLayer::Ball && content.ball)
        return Look{*content.ballPicture()};
    if (layer == FieldLayer::Bomb && content.bomb && content.ball)
        return Look{*content.ball, content.bomb};
    if (layer == FieldLayer::Obstacle && content.obstacle)
        return Look{obstaclePicture(*content.obstacle)};
    if (layer == FieldLayer::Machine && content.machine)
        return Look{*content.machine};
    return std::nullopt;
}

Node& FieldView::nodeOf(FieldLayer layer) const {
    // The layer's value is the index, so this order must match the one in FieldLayer.
    const std::array nodes{&layers_.sprGroundBallNode, &layers_.sprBombNode, &layers_.sprObsNode,
                           &layers_.sprMachineNode};
    return *nodes.at(static_cast<std::size_t>(layer));
}

Node& FieldView::createPicture(Node& parent, FieldLayer layer, Cell cell, const Look& look) const {
    Node& picture =
        createSprElement(services_, parent, look.element, cellPosition(cell), depthOf(layer, look.element));
    if (look.bomb)
        createBombEffect(services_, picture, *look.bomb);
    return picture;
}

void FieldView::addPicture(FieldLayer layer, Cell cell, const CellContent& content) {
    const auto look = lookOf(layer, content);
    // A cell that already has an entry is left alone, which lets a refresh call this for each
    // object cell and add only what is lacking.
    if (look && !mirror(layer).contains(cell))
        mirror(layer)[cell] = {createPicture(nodeOf(layer), layer, cell, *look), *look};
}

// These pictures enter no mirror, so no refresh moves or removes them; they belong to the given
// parent. The entry at index 0 is drawn in row 0, the one at index 2 in row -2.
void FieldView::drawLoose(Node& parent, const std::vector<FieldRow>& underFloor) const {
    for (const FieldLayer layer : FIELD_LAYERS) {
        Node& pictures = parent.add();
        for (int depth = 0; depth < std::ssize(underFloor); ++depth) {
            for (int column = 1; column <= WIDTH; ++column) {
                if (const auto look = lookOf(layer, underFloor[depth][column - 1]))
                    createPicture(pictures, layer, {column, -depth}, *look);
            }
        }
    }
}

void FieldView::refresh() {
    for (const FieldLayer layer : FIELD_LAYERS)
        refresh(layer);
    refreshMonsterSprite();
}

void FieldView::refresh(FieldLayer layer) {
    // Until a move has ended the pictures are ahead of the data; whoever began it refreshes then.
    if (isMoving_)
        return;
    // An entry stays only if its node still exists and its look is what the field wants now. An
    // emptied cell wants no look, which differs from any shown one, so its picture goes here.
    // Changed cells lose theirs too, and the loop below draws them anew.
    std::erase_if(mirror(layer), [&](const auto& entry) {
        const auto& [cell, shown] = entry;
        if (!shown.node || lookOf(layer, field_.contentAt(cell)) != shown.look) {
            shown.node.remove();
            return true;
        }
        shown.node->setPosition(cellPosition(cell));
        // Balls that were hidden come back with a refresh; on the other layers a hidden picture
        // that stays also stays hidden.
        if (layer == FieldLayer::Ball)
            shown.node->setVisible(true);
        return false;
    });
    for (const Cell cell : field_.objectCells())
        addPicture(layer, cell, field_.contentAt(cell));
}

// Going by key lets a monster that has changed its cell keep its figure and bar. Hit points are
// not brought up to date here; after a change showHitPoints has to be called.
void FieldView::refreshMonsterSprite() {
    std::erase_if(tbSprMonster_, [this](const auto& entry) {
        const bool isGone = !field_.tbMonsterList.contains(entry.first);
        if (isGone)
            entry.second.node.remove();
        return isGone;
    });
    for (const auto& [key, monster] : field_.tbMonsterList) {
        if (Node* shown = monsterPicture(key))
            shown->setPosition(cellPosition(monster.tbPos));
        else
            addMonster(key, monster);
    }
}

void FieldView::addMonster(int key, const MonsterRecord& monster) {
    Node& figure =
        createSprElement(services_, layers_.sprMonsterNode, monster.nType, cellPosition(monster.tbPos));
    Sprite& frame = creSprite(services_, figure, "monster_hpFrame.png", HP_BAR_OFFSET, 1);
    auto& bar = frame.add<ProgressIndicator>(services_.resources, "monster_hpBar.png");
    bar.setPosition(frame.size().centre());
    // The entry must be stored first, because showHitPoints looks the bar up by key and at()
    // throws if it is not there.
    tbSprMonster_[key] = {figure, bar};
    showHitPoints(key);
}

Node* FieldView::picture(FieldLayer layer, Cell cell) const {
    const auto found = mirror(layer).find(cell);
    return found == mirror(layer).end() ? nullptr : found->second.node.get();
}

void FieldView::hide(FieldLayer layer, Cell cell) const {
    if (Node* shown = picture(layer, cell))
        shown->setVisible(false);
}

Node* FieldView::monsterPicture(int key) const {
    const auto found = tbSprMonster_.find(key);
    return found == tbSprMonster_.end() ? nullptr : found->second.node.get();
}

void FieldView::showHitPoints(int key) const {
    // The key must be known to both the field and the view. With 30 of 40 points left the bar goes
    // to 75 percent.
    const MonsterRecord& monster = field_.tbMonsterList.at(key);
    tbSprMonster_.at(key).progressHP->setPercent(100.0F * static_cast<float>(monster.nCurHP) /
                                                 static_cast<float>(monster.nHP));
}

// Objects are given by the cell they start from, monsters by key, each with the number of rows to
// fall. All start together, and the longest way sets when the move is over: with falls of 1 and 3
// rows, `done` waits for the time of 3.
void FieldView::runFallDown(const FieldGrid<int>& objectRows, const std::map<int, int>& monsterRows,
                            Callback done) {
    int longest = 0;
    for (const auto& [cell, rows] : objectRows) {
        longest = std::max(longest, rows);
        for (const FieldLayer layer : FIELD_LAYERS) {
            if (Node* falling = picture(layer, cell))
                moves_.push_back(falling->runAction(fallBy(rows)));
        }
    }
    for (const auto& [key, rows] : monsterRows) {
        longest = std::max(longest, rows);
        if (Node* falling = monsterPicture(key))
            moves_.push_back(falling->runAction(fallBy(rows)));
    }
    // If nothing falls, `done` runs at once, inside this call. Otherwise the rows are negated, as
    // finishMove counts upwards, and cells without a fall count as 0.
    if (longest == 0)
        done();
    else
        finishMove(
            fallSeconds(longest), [objectRows](Cell cell) { return -objectRows.get(cell).value_or(0); },
            std::move(done));
}

// The new row is first put into the mirror at row 0, just below the field, so that it rises with
// all the rest and ends in row 1.
void FieldView::runRaise(const FieldRow& row, Callback done) {
    const Action rise = act::sequence({act::delay(RAISE_WAIT), act::moveBy(RAISE_PROCESS_TIME, {0, Y_DIS})});
    for (const FieldLayer layer : FIELD_LAYERS) {
        // A new row's bombs show once it has risen, with the refresh that follows.
        for (int column = 1; column <= WIDTH && layer != FieldLayer::Bomb; ++column)
            addPicture(layer, {column, 0}, row.at(column - 1));
        for (const auto& [cell, shown] : mirror(layer)) {
            if (shown.node)
                moves_.push_back(shown.node->runAction(rise));
        }
    }
    for (const auto& [key, monster] : tbSprMonster_) {
        if (monster.node)
            moves_.push_back(monster.node->runAction(rise));
    }
    finishMove(
        RAISE_WAIT + RAISE_PROCESS_TIME, [](Cell) { return 1; }, std::move(done));
}

void FieldView::finishMove(double seconds, RowsUp rowsUp, Callback done) {
    isMoving_ = true;
    layers_.sprGroundBallNode.after(seconds, [this, rowsUp = std::move(rowsUp), done = std::move(done)] {
        // Stopping the moves keeps an unfinished remainder from pushing a picture off the cell it
        // is about to be set to. The flag is cleared before `done`, so that a refresh made there
        // takes effect.
        for (const TaskHandle& move : std::exchange(moves_, {}))
            move.stop();
        for (Mirror& pictures : mirrors_)
            pictures = moved(pictures, rowsUp);
        isMoving_ = false;
        done();
    });
}

// Builds a new map, because one picture's target can be another's start: in a rise, row 1 goes to
// row 2 while row 2 goes to row 3. If two pictures reach the same cell, the first in the map's
// order stays and the other is removed.
FieldView::Mirror FieldView::moved(const Mirror& pictures, const RowsUp& rowsUp) {
    Mirror result;
    for (const auto& [cell, shown] : pictures) {
        const Cell target = cell.raised(rowsUp(cell));
        if (shown.node && result.emplace(target, shown).second)
            shown.node->setPosition(cellPosition(target));
        else
            shown.node.remove();
    }
    return result;
}

// True if each wanted look stands visibly at its place and nothing else is kept. The loop visits
// only the cells that hold objects, so the comparison of counts is what finds pictures left over
// in emptied cells.
bool FieldView::matchesField() const {
    for (const FieldLayer layer : FIELD_LAYERS) {
        std::size_t wanted = 0;
        for (const Cell cell : field_.objectCells()) {
            const auto look = lookOf(layer, field_.contentAt(cell));
            if (look && (!standsAt(picture(layer, cell), cell) || mirror(layer).at(cell).look != look))
                return false;
            wanted += look ? 1 : 0;
        }
        if (wanted != mirror(layer).size())
            return false;
    }
    return tbSprMonster_.size() == field_.tbMonsterList.size() &&
           std::ranges::all_of(field_.tbMonsterList, [this](const auto& entry) {
               return standsAt(monsterPicture(entry.first), entry.second.tbPos);
           });
}

} // namespace quillomo
