/*
 * Supplies the prize tile, progress bar and row list that the task screens build on. Each function
 * adds its node to the given parent and returns a reference to it, so callers can adjust it
 * further.
 */
#include "app/scenes/tasks/TaskViews.h"

#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"
#include "platform/widgets/ProgressIndicator.h"

#include <string>
#include <utility>

namespace quillomo {
namespace {

// Shares of a tile's side.
constexpr float PICTURE_SIDE = 0.68F;
constexpr float COUNT_SIZE = 0.22F;

constexpr float PROGRESS_TEXT_SIZE = 22;

} // namespace

// Sizes follow from the side: 164 gives a picture of about 112 and a text size of about 36. The
// count is that of the first reward, so the prize must hold at least one.
Node& addPrizeTile(Services& services, Node& parent, const Prize& prize, Vec2 at, float side,
                   std::string_view times) {
    const Size size{side, side};
    Node& tile = parent.add().setSize(size).setAnchor(anchors::CENTRE).setPosition(at).setCascadeColor(true);
    fitInto(creSprite(services, tile, "task_prop_frme.png", size.centre()), size);
    fitInto(creSprite(services, tile, services.tasks.getImgName(prize), size.at(0.5F, 0.58F)),
            {side * PICTURE_SIDE, side * PICTURE_SIDE});
    creLabel(services, tile, std::string(times) + std::to_string(prize.rewards.front().count),
             size.at(0.5F, 0.2F), outlinedText(side * COUNT_SIZE));
    return tile;
}

Node& addTaskProgress(Services& services, Node& parent, TaskProgress progress, Vec2 at) {
    Sprite& trough = creSprite(services, parent, "task_meiri_power_bg.png", at);
    auto& bar = trough.add<ProgressIndicator>(services.resources, "task_meiri_power_1.png");
    bar.setPosition(trough.size().centre());
    // 3 of 12 gives 25. The target must not be 0, and a value above the target is passed on as
    // more than 100.
    bar.setPercent(100 * static_cast<float>(progress.reached) / static_cast<float>(progress.target));
    creLabel(services, trough, std::to_string(progress.reached) + "/" + std::to_string(progress.target),
             trough.size().centre(), outlinedText(PROGRESS_TEXT_SIZE));
    return trough;
}

ListView& addRowList(Node& parent, Size size, Vec2 at, float rowHeight, ListView::RowBuilder builder) {
    auto& list = parent.add<ListView>(size, ScrollAxis::Vertical, rowHeight, std::move(builder));
    // The position set here is the list's lower left corner, so half the size is taken off the
    // wanted centre.
    list.setPosition(at - size.centre());
    return list;
}

} // namespace quillomo
