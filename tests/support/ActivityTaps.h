/*
 * Finds a title's label through the tree around the selection frame, centres it in the scrolling
 * list and taps 76 points above it.
 */
#pragma once

#include "platform/text/TextNode.h"
#include "platform/widgets/ScrollView.h"
#include "support/AppHarness.h"

#include <algorithm>
#include <string_view>

namespace quillomo {

/// Scrolls the activity centre's list to that title, and taps it.
inline void selectActivity(AppHarness& app, std::string_view title) {
    const Node* picture = app.findPicture("activity_select_frame.png");
    const Node* name = app.find([&](const Node& node) {
        const auto* text = dynamic_cast<const TextNode*>(&node);
        return text != nullptr && text->text() == title && node.parent() == picture->parent()->parent();
    });
    if (name == nullptr)
        throw HarnessError("the activity is not listed");
    auto& list = dynamic_cast<ScrollView&>(*name->parent()->parent());
    // Centres the title within the list's ends: at x 500 in a view 400 wide the offset is 300. The
    // tap reads the world position afterwards, since scrolling moves it.
    list.setOffset(std::clamp(name->position().x - list.contentRect().width / 2, 0.0F, list.maxOffset()));
    app.tap(name->worldPosition() + Vec2(0, 76));
    app.wait(0.2);
}

} // namespace quillomo
