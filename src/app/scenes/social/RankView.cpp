/*
 * Shows a leaderboard that pages itself: the list has one row more than the entries received, and
 * building that last row calls loadData(). Replies come back through loadSwitch(), which sends
 * pages to takePage() and the player's own entry to refreshHead(), and reports failures. state_
 * allows one request at a time and stops at the end of the board; failed_ only affects the text
 * and the message. showMyRank() has to run before the list is created, since a reply may redraw
 * myrank_.
 */
#include "app/scenes/social/RankView.h"

#include "app/data/DAO.h"
#include "app/modules/BestScore.h"
#include "app/modules/GameName.h"
#include "app/modules/KTPlayManage.h"
#include "app/modules/Services.h"
#include "app/ui/UIUtils.h"
#include "platform/widgets/ListView.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

// Also the test for the end: a page with fewer entries is the last one.
constexpr int PAGE_SIZE = 10;
constexpr int MEDALS = 3;
constexpr const char* RANK_KEY = "rankNum";
constexpr int UNKNOWN_RANK = 999;
constexpr const char* SCORE_CAPTION = "分数:";
constexpr Size ROW_SIZE{524, 84};
constexpr float ROW_PITCH = 92;
constexpr Size DIALOG_SIZE{611, 756};

constexpr float OWN_ENTRY_DROP = 123;
constexpr float LINE_DROP = 190;
constexpr float LIST_BOTTOM = 44;
constexpr float LIST_HEIGHT = 510;

// Within a row.
constexpr float RANK_X = 46;
constexpr float RANK_ROOM = 64;
constexpr float AVATAR_X = 120;
constexpr float AVATAR_SCALE = 0.6F;
constexpr float NAME_LEFT = 164;
// A name may run from 164 to 310; the caption grows leftwards from 390, and a score may run from
// 394 to 510 in a row 524 wide.
constexpr float NAME_ROOM = 146;
constexpr float CAPTION_RIGHT = 390;
constexpr float SCORE_LEFT = 394;
constexpr float SCORE_ROOM = 116;

// Below a board too short to fill its list.
constexpr float SPARE_ROOM_HEIGHT = 250;
constexpr float SPARE_ROOM_LEAST = 150;

void drawEntry(Services& services, Node& row, int rank, const GameName& player, const std::string& caption,
               int score) {
    // Lets refreshHead() redraw the same frame without stacking a second entry on the first.
    row.removeAllChildren();
    const float y = row.size().height / 2;
    if (rank >= 1 && rank <= MEDALS)
        creSprite(services, row, "rank_num" + std::to_string(rank) + ".png", {RANK_X, y});
    else
        shrinkToWidth(creLabel(services, row, std::to_string(rank), {RANK_X, y},
                               {.size = 30, .color = colors::DARK_RED}),
                      RANK_ROOM);
    creSprite(services, row, avatarPicture(player.avatar), {AVATAR_X, y}).setScale(AVATAR_SCALE);
    shrinkToWidth(creLabel(services, row, player.name, {NAME_LEFT, y}, inkText(24)), NAME_ROOM)
        .setAnchor(anchors::LEFT);
    creLabel(services, row, caption, {CAPTION_RIGHT, y}, inkText(22)).setAnchor(anchors::RIGHT);
    shrinkToWidth(creBitmapLabel(services, row, std::to_string(score), "rank_num.fnt", {SCORE_LEFT, y}),
                  SCORE_ROOM)
        .setAnchor(anchors::LEFT);
}

} // namespace

void RankView::showMyRank(Panel& frame, std::string scoreCaption) {
    scoreCaption_ = std::move(scoreCaption);
    myrank_ = &creSprite(services_, *this, "rank_frame.png", frame.belowTop(OWN_ENTRY_DROP));
    drawEntry(services_, *myrank_, services_.dao.RGET(RANK_KEY, UNKNOWN_RANK),
              savedGameName(services_.dao).value_or(GameName{.name = "我"}), scoreCaption_,
              BestScore(services_).value());
}

void RankView::creRankList(Vec2 foot, float height) {
    list_ = &add<ListView>(Size(ROW_SIZE.width, height), ScrollAxis::Vertical, ROW_PITCH,
                           [this](Node& cell, int row) { buildRow(cell, row); });
    list_->setPosition(foot - Vec2(ROW_SIZE.width / 2, 0));
    // The single row is the end row of an empty board; building it sends the first request.
    list_->setRowCount(1);
}

void RankView::buildRow(Node& cell, int row) {
    Sprite& frame = creNineSlice(services_, cell, "com_frame2.png", ROW_SIZE, cell.size().centre());
    if (row < entryCount_) {
        // Rows count from 0 and ranks from 1. The map makes a default entry for a rank it lacks,
        // so the pages have to cover the ranks without gaps.
        const RankEntry& entry = loadArray_[row + 1];
        drawEntry(services_, frame, row + 1, parseGameName(entry.name), SCORE_CAPTION, entry.score);
        return;
    }
    // Comes before the label, whose text depends on the state that this call sets.
    loadData();
    creLabel(services_, frame, endRowText(), ROW_SIZE.centre(), inkText(26));
}

const char* RankView::endRowText() const {
    if (failed_)
        return "网络异常";
    if (state_ == State::Ended)
        return "到底啦！";
    return entryCount_ == 0 ? "正在加载中..." : "加载中...";
}

void RankView::loadData() {
    if (state_ != State::Idle)
        return;
    state_ = State::Requesting;
    failed_ = false;
    services_.community.setRankObject(*this, [this](const CommunityReply& reply) { loadSwitch(reply); });
    services_.communityBridge.getRankData(LEADERBOARD_ID, entryCount_, PAGE_SIZE);
}

void RankView::loadSwitch(const CommunityReply& reply) {
    if (!reply.ok) {
        // Both replies to one request may fail; the player is told once.
        if (std::exchange(failed_, true))
            return;
        list_->reloadRow(entryCount_);
        showTxt(services_, "网络连接失败");
    } else if (reply.kind == CommunityReply::Kind::Rank) {
        takePage(reply.list);
    } else if (!reply.list.empty()) {
        refreshHead(reply.list.front());
    }
}

void RankView::takePage(const RankList& page) {
    // A view that was closed before its page came leaves this one a page too many.
    if (state_ != State::Requesting)
        return;
    failed_ = false;
    for (const RankEntry& entry : page)
        loadArray_[entry.rank] = entry;
    const int count = static_cast<int>(page.size());
    // Count and state are settled before the list changes, because buildRow() reads both. After a
    // first page of 10 the list has 11 rows, row 0 turns from end row into an entry, and row 10
    // asks for the next page when it is built.
    const int formerEnd = std::exchange(entryCount_, entryCount_ + count);
    state_ = count < PAGE_SIZE ? State::Ended : State::Idle;
    list_->setRowCount(entryCount_ + 1);
    // Needed even for an empty page: the row count stays the same then, and the end row must
    // change its text.
    list_->reloadRow(formerEnd);
    if (state_ == State::Ended)
        fillSpareRoom();
}

void RankView::fillSpareRoom() {
    // The end row counts too. In a list 510 high, two entries leave 510 - 3 * 92 = 234 and the cup
    // is scaled to 0.936; three leave 142, under the limit, and nothing is added.
    const float room = list_->size().height - ROW_PITCH * static_cast<float>(list_->rowCount());
    if (room < SPARE_ROOM_LEAST)
        return;
    const Vec2 middle = list_->position() + Vec2(ROW_SIZE.width / 2, room / 2);
    Node& spare = add().setPosition(middle).setScale(std::min(1.0F, room / SPARE_ROOM_HEIGHT));
    creSprite(services_, spare, "rank_cup.png", {});
}

void RankView::refreshHead(const RankEntry& own) {
    const BestScore best(services_);
    // The score drawn is read back from BestScore after it has been given the reply's, not copied
    // from the reply.
    best.rankUpData(own.score);
    services_.dao.save(RANK_KEY, own.rank);
    drawEntry(services_, *myrank_, own.rank, parseGameName(own.name), scoreCaption_, best.value());
}

RankDialog::RankDialog(Services& services)
    : Popup(services, {.size = DIALOG_SIZE,
                       .title = "rank_title.png",
                       .origin = Vec2(60, screenSize(services).height - 250)}),
      view_(frame().add<RankView>(services)) {
    view_.showMyRank(frame(), SCORE_CAPTION);
    creSprite(services, frame(), "rank_line.png", frame().belowTop(LINE_DROP));
}

void RankDialog::onOpened() {
    view_.creRankList(frame().aboveBottom(LIST_BOTTOM), LIST_HEIGHT);
}

} // namespace quillomo
