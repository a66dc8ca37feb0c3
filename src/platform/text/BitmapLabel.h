#pragma once

#include "platform/text/TextNode.h"

namespace quillomo {

class BitmapFont;
class Resources;

/// One line of text in a bitmap font (".fnt"). A character that the font lacks is logged and left out.
class BitmapLabel : public TextNode {
public:
    BitmapLabel(Resources& resources, std::string text, std::string font);

    void setFont(std::string font);

protected:
    void layOut() final;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Resources& resources_;
    std::string fontName_;
    std::shared_ptr<const BitmapFont> font_;
    std::u32string characters_;
};

} // namespace quillomo
