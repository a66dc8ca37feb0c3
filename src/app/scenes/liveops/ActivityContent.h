#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

struct ActivityRow;
struct Services;

/// What one activity shows, in the activity centre or on the task board.
class ActivityContent : public Node {
public:
    /// `host` spans the screen; it is covered while a redeem code is under way.
    ActivityContent(Services& services, const ActivityRow& row, Size size, Node& host);

private:
    // NOLINTBEGIN(readability-identifier-naming)
    void ActivityConetentTop();       ///< The header of the first two kinds.
    void ContentTypeOne();            ///< A list of rewards.
    void ContentTypeTwo();            ///< The double bonus.
    void ContentTypeThree();          ///< A notice.
    void ContentTypeFour(Node& host); ///< The redeem form.
    // NOLINTEND(readability-identifier-naming)

    [[nodiscard]] Vec2 belowTop(float dy) const { return size().at(0.5F, 1) - Vec2(0, dy); }

    Services& services_;
    const ActivityRow& row_;
};

/// Builds the content of that row of `activity_count_table` over the whole container, in place of the one
/// that it had.
Node& upDataActivity(Services& services, int row, Node& container, Node& host);

} // namespace quillomo
