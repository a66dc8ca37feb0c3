#pragma once

#include "app/ui/KeyEventManage.h"
#include "platform/scene/Scene.h"

#include <map>
#include <vector>

namespace quillomo {

class Panel;
struct ActivityRow;
struct Services;

/// The pushed screen that lists the live activities and shows the content of one at a time.
class ActivityCenter : public Scene, public Closable {
public:
    explicit ActivityCenter(Services& services);

    void close() override;

private:
    void onEnter() override;
    void addContentFrame(Panel& frame);
    void addTitles(Panel& frame, const std::vector<const ActivityRow*>& rows);
    void addTitle(Node& list, const ActivityRow& row, Vec2 at);
    void select(int row);
    void setVisibleForID(int row);

    Services& services_;
    Node* contentLayer_ = nullptr;
    Node* selection_ = nullptr;
    // By row number.
    std::map<int, Vec2> titlePlaces_;
    std::map<int, NodeRef<>> contents_;
    bool closing_ = false;
};

} // namespace quillomo
