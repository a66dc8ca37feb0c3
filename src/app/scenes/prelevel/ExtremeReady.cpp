/*
 * Fills the panel of a ready window with the player's own best score, the leaderboard and the
 * start row. The base class is constructed first, which is why frame() can be used in the body.
 */
#include "app/scenes/prelevel/ExtremeReady.h"

#include "app/scenes/social/RankView.h"

#include <utility>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{611, 790};
constexpr float LIST_ABOVE_BOTTOM = 160;
constexpr float START_ABOVE_BOTTOM = 96;

} // namespace

ExtremeReady::ExtremeReady(Services& services, ReadyParams params)
    : ReadyWindow(services, std::move(params),
                  {.size = PANEL_SIZE, .title = "extreme/head.png", .motion = PopupMotion::None}) {
    auto& board = frame().add<RankView>(services);
    board.showMyRank(frame(), "最高分:");
    board.creRankList(frame().aboveBottom(LIST_ABOVE_BOTTOM), 450);
    addStartRow(START_ABOVE_BOTTOM);
}

} // namespace quillomo
