#pragma once

#include "platform/text/Label.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

class Resources;

struct RichLabelParams {
    /// Empty for the default font.
    std::string fontName;
    float fontSize = 30;
    Color fontColor = WHITE;
    /// Above 0, rows wrap at this width.
    float maxWidth = 0;
    float lineSpace = 0;
    float charSpace = 0;
    /// With a width above 0, every text is shown inside a `div` with this outline.
    TextOutline outline;
};

/// Shows markup (see "LabelParser.h") as one element for each character and each picture. It is as large as
/// its text, and at first anchored at its top left. Rows, columns and indexes count from 0.
class RichLabel : public TextNode {
public:
    static constexpr double ANIM_WORD_PER_SEC = 15;

    /// Returning true ends a walk.
    using ElementVisitor = std::function<bool(Node& element, int index)>;
    using RowVisitor = std::function<bool(Node& element, int row, int column)>;
    using AppearHandler = std::function<void(Node& element, int row, int column)>;

    explicit RichLabel(Resources& resources, RichLabelParams params = {});

    void setString(std::string markup) { setText(std::move(markup)); }
    [[nodiscard]] const std::string& getString() const { return text(); }
    void setMaxWidth(float width);

    /// 0 for a row that is empty or does not exist.
    [[nodiscard]] float getLineHeight(int row) const;
    [[nodiscard]] Node* getElementWithIndex(int index) const;
    [[nodiscard]] Node* getElementWithRowCol(int row, int column) const;
    [[nodiscard]] std::vector<Node*> getElementsWithLetter(std::string_view letter) const;
    [[nodiscard]] std::vector<Node*> getElementsWithGroup(int group) const;
    void walkElements(const ElementVisitor& visit) const;
    void walkLineElements(const RowVisitor& visit) const;

    /// Lets the elements appear one by one, unless they are doing so already.
    void playAnimation(double wordsPerSecond = ANIM_WORD_PER_SEC, const AppearHandler& onAppear = {});
    [[nodiscard]] bool isAnimationPlaying() const { return animationCounter_ > 0; }
    void stopAnimation();

    /// Frames the label and, above level 1, each element.
    void debugDraw(int level = 2);

protected:
    void layOut() final;

private:
    using Row = std::vector<Node*>;

    [[nodiscard]] std::string markup() const;
    void breakIntoRows();
    void placeRows();

    Resources& resources_;
    RichLabelParams params_;
    Node& container_;
    std::vector<Node*> elements_;
    std::vector<std::vector<Node*>> groups_;
    std::vector<Row> rows_;
    int animationCounter_ = 0;
};

} // namespace quillomo
