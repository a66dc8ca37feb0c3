#pragma once

#include "app/rules/field/Cell.h"
#include "app/rules/field/Element.h"
#include "platform/nodes/Clipping.h"

#include <map>

namespace quillomo {

struct Services;

/// A window on a few balls, one with a bomb, which goes off when the window is touched. It is centred on its
/// position.
class BombDemo : public StencilClip {
public:
    BombDemo(Services& services, BombType bomb);

private:
    void addBalls();
    void addPlayLayer();

    void play();
    void playBlast();
    void clearBalls();
    void sendRay(Vec2 to);
    [[nodiscard]] bool vanishes(Cell cell) const;

    Services& services_;
    BombType bomb_;
    Node& background_;
    /// The bomb lies at its origin.
    Node& ballLayer_;
    Node& playLayer_;
    std::map<Cell, Node*> balls_;
};

} // namespace quillomo
