#pragma once

#include "platform/nodes/Sprite.h"

namespace quillomo {

class Label;
struct Services;

/// The red dot with a count on a button. It is hidden while the count is 0, as it is at first.
class Badge : public Sprite {
public:
    Badge(Services& services, Vec2 at);

    void setCount(int count);
    [[nodiscard]] int count() const { return count_; }

private:
    Label& label_;
    int count_ = 0;
};

} // namespace quillomo
