#include "app/ui/ItemViews.h"

#include "app/data/CoreTables.h"
#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"
#include "base/Log.h"

#include <algorithm>

namespace quillomo {

namespace {

constexpr int FIRST_BALL = 1001;
constexpr int LAST_BALL = 1006;
constexpr int FIRST_MONSTER = 7001;
constexpr int LAST_MONSTER = 7004;
constexpr int RAINBOW_BALL = 5006;

constexpr float SCALE_MONSTER = 0.2F;
constexpr float SCALE_RAINBOW = 0.64F;

// Shares of a tile's side.
constexpr float TILE_ICON = 0.68F;
constexpr float TILE_COUNT_SIZE = 0.23F;
constexpr float TILE_COUNT_ROOM = 0.95F;
constexpr float SMALLEST_COUNT_SIZE = 18;

// Shares of the size of the text beside an icon.
constexpr float ICON_SIDE = 1.4F;
constexpr float ICON_GAP = 0.22F;

float iconScale(int id, std::optional<float> ballScale, std::optional<float> otherScale) {
    if (id >= FIRST_BALL && id <= LAST_BALL)
        return ballScale.value_or(SCALE_SPR_BALL);
    if (id >= FIRST_MONSTER && id <= LAST_MONSTER)
        return SCALE_MONSTER;
    return otherScale.value_or(id == RAINBOW_BALL ? SCALE_RAINBOW : 1);
}

/// A node of this size, centred on `at`, whose children fade with it.
Node& addGroup(Node& parent, Vec2 at, Size size) {
    return parent.add().setSize(size).setAnchor(anchors::CENTRE).setPosition(at).setCascadeOpacity(true);
}

} // namespace

const ElementRow& getPropData(Services& services, int id) {
    const auto& elements = services.tables.get<CoreTables>().element;
    if (const auto found = elements.find(id); found != elements.end())
        return found->second;
    logError("ID为{}找不到", id);
    return elements.at(ItemId::STAND_IN);
}

const std::string& getPropIcon(Services& services, int id) {
    return getPropData(services, id).icon;
}

std::shared_ptr<Sprite> getPropSpr(Services& services, int id, std::optional<float> ballScale,
                                   std::optional<float> otherScale) {
    // The caller holds the sprite until it is given a parent.
    auto sprite = std::make_shared<Sprite>(services.resources, getPropIcon(services, id));
    sprite->setScale(iconScale(id, ballScale, otherScale));
    return sprite;
}

Sprite& addItemIcon(Services& services, Node& parent, int id, Vec2 at, float side) {
    Sprite& icon = creSprite(services, parent, getPropIcon(services, id), at);
    // The longer side decides: an icon of 100 by 200 in a side of 60 is scaled by 0.3 to 30 by 60.
    // A smaller icon is enlarged.
    fitInto(icon, {side, side});
    return icon;
}

Node& addRewardTile(Services& services, Node& parent, Reward reward, Vec2 at, float side) {
    const Size size{side, side};
    Node& tile = addGroup(parent, at, size);
    fitInto(creSprite(services, tile, "com_item_bg.png", size.centre()), size);
    // The icon sits higher when a count needs the space below it. In a tile of 110 it gets a
    // square of 74.8.
    addItemIcon(services, tile, reward.item, size.at(0.5F, reward.count == 0 ? 0.53F : 0.58F),
                side * TILE_ICON);
    if (reward.count != 0) {
        // A tile of 110 has text of size 25.3; below a side of about 78 the size stays at 18 to
        // remain readable.
        const TextStyle style = outlinedText(std::max(SMALLEST_COUNT_SIZE, side * TILE_COUNT_SIZE));
        Label& count =
            creLabel(services, tile, "×" + std::to_string(reward.count), size.at(0.5F, 0.19F), style);
        // Long counts are narrowed to stay within the tile, 104.5 for a side of 110.
        shrinkToWidth(count, side * TILE_COUNT_ROOM);
    }
    return tile;
}

Node& addRewardRow(Services& services, Node& parent, const RewardList& rewards, Vec2 centre, float side,
                   float gap) {
    const int count = static_cast<int>(rewards.size());
    Node& row =
        addGroup(parent, centre, {std::max(0.0F, static_cast<float>(count) * (side + gap) - gap), side});
    // Three tiles of 110 with a gap of 16 make a row 362 wide, with centres at 55, 181 and 307.
    // For an empty list the width would be -16, which is why it is held at 0 above.
    for (int index = 0; const Reward& reward : rewards)
        addRewardTile(services, row, reward, placeInRow(row.size().centre(), index++, count, side + gap),
                      side);
    return row;
}

Node& addIconText(Services& services, Node& parent, int id, const std::string& text, Vec2 at, float size,
                  std::optional<Color> outline) {
    const float side = size * ICON_SIDE;
    Node& group = addGroup(parent, at, {});
    // The order here is the order on screen: icon, then text.
    const std::vector<Node*> parts{
        &addItemIcon(services, group, id, {}, side),
        &creLabel(services, group, text, {}, outlinedText(size, outline.value_or(colors::BROWN_LINE)))};
    // The row is laid out twice: the first pass only measures the width, as the group's centre is
    // not known until it has a size, and the second places the parts around that centre.
    group.setSize({layOutRow(parts, {}, size * ICON_GAP), side});
    layOutRow(parts, group.size().centre(), size * ICON_GAP);
    return group;
}

} // namespace quillomo
