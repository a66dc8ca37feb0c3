/*
 * Draws a layer's children in the usual way or, when the renderer asks for a reduction above 1, at
 * lower resolution and grouped by picture. The choice is made anew at each drawing, and the order
 * of the children themselves is not changed.
 */
#include "platform/nodes/SoftLayer.h"

#include "platform/animation/AnimationData.h"
#include "platform/animation/AnimationNode.h"
#include "platform/graphics/Renderer.h"

#include <string_view>
#include <vector>

namespace quillomo {
namespace {

/// The picture that an animation draws from; empty for any other node.
std::string_view pictureOf(const Node& node) {
    // Any other node, or an animation without data, gives an empty name, which keeps it out of the
    // grouping.
    const auto* animation = dynamic_cast<const AnimationNode*>(&node);
    return animation && animation->data() ? std::string_view(animation->data()->picture) : std::string_view();
}

} // namespace

void SoftLayer::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    if (const int reduction = renderer.softReduction(); reduction > 1)
        renderer.drawReduced(reduction, [&] { drawByPicture(renderer, state); });
    else
        Node::drawWithChildren(renderer, state);
}

void SoftLayer::drawByPicture(Renderer& renderer, const DrawState& state) const {
    const DrawState forChildren = passedOn(state);
    const auto& all = children();
    // Looked up once per child, as the loops below compare them repeatedly. The views point into
    // the animations' data and serve only this drawing.
    std::vector<std::string_view> pictures;
    pictures.reserve(all.size());
    for (const auto& child : all)
        pictures.push_back(pictureOf(*child));
    std::vector<bool> drawn(all.size(), false);
    // At one depth, pictures A, B, A, C are drawn in the order 0, 2, 1, 3. The inner search ends
    // at the first other depth, so a child never moves across one.
    for (std::size_t first = 0; first < all.size(); ++first) {
        if (drawn[first])
            continue;
        renderer.mayStartNextStrip();
        all[first]->render(renderer, forChildren);
        if (pictures[first].empty())
            continue;
        // The later ones of the same depth and picture come along, in their order.
        for (std::size_t other = first + 1; other < all.size() && all[other]->depth() == all[first]->depth();
             ++other) {
            if (!drawn[other] && pictures[other] == pictures[first]) {
                renderer.mayStartNextStrip();
                all[other]->render(renderer, forChildren);
                drawn[other] = true;
            }
        }
    }
}

} // namespace quillomo
