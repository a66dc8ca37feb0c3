#pragma once

#include "app/ui/Popup.h"
#include "native/CommunityBridge.h"

#include <map>
#include <string>

namespace quillomo {

class ListView;

/// The leaderboard of the extreme mode on a panel: the player's own entry, and a list that loads a page
/// whenever its end comes into view.
class RankView : public Node {
public:
    explicit RankView(Services& services) : services_(services) {}

    void showMyRank(Panel& frame, std::string scoreCaption);
    /// `foot` is the middle of the list's lower edge. The list starts loading at once.
    void creRankList(Vec2 foot, float height);

private:
    enum class State { Idle, Requesting, Ended };

    void buildRow(Node& cell, int row);
    [[nodiscard]] const char* endRowText() const;
    void loadData();
    void loadSwitch(const CommunityReply& reply);
    void takePage(const RankList& page);
    /// Fills what an ended board leaves empty of its list.
    void fillSpareRoom();
    void refreshHead(const RankEntry& own);

    Services& services_;
    Sprite* myrank_ = nullptr;
    std::string scoreCaption_;
    ListView* list_ = nullptr;
    /// By rank.
    std::map<int, RankEntry> loadArray_;
    /// The entries received, which is also the row that ends the list.
    int entryCount_ = 0;
    /// A request that failed stays under way, so it is not repeated.
    State state_ = State::Idle;
    bool failed_ = false;
};

/// The leaderboard in a window of its own.
class RankDialog : public Popup {
public:
    explicit RankDialog(Services& services);

private:
    void onOpened() override;

    RankView& view_;
};

} // namespace quillomo
