#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

enum class TextAlign { Left, Centre, Right };

/// A node that shows a UTF-8 text. It is anchored at its centre and as large as the text.
class TextNode : public Node {
public:
    void setText(std::string text) {
        if (text == text_)
            return;
        text_ = std::move(text);
        layOut();
    }
    [[nodiscard]] const std::string& text() const { return text_; }

protected:
    explicit TextNode(std::string text) : text_(std::move(text)) { setAnchor(anchors::CENTRE); }

    virtual void layOut() = 0;

private:
    std::string text_;
};

} // namespace quillomo
