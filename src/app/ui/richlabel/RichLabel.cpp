/*
 * Shows markup as rows of child nodes, one for each character or picture. `layOut` parses the
 * markup, makes the elements inside `container_`, then runs `breakIntoRows` and `placeRows` in
 * that order, since the second places what the first has sorted into `rows_`. `elements_`,
 * `groups_` and `rows_` hold plain pointers to the same nodes, which are children of the
 * container, so a new layout must refill all three. The animation walks the rows and counts its
 * unfinished elements in `animationCounter_`.
 */
#include "app/ui/richlabel/RichLabel.h"

#include "app/ui/richlabel/LabelParser.h"
#include "app/ui/richlabel/TagHandlers.h"
#include "base/Log.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <iterator>

namespace quillomo {

namespace {

/// Rows that stay empty still count their line space.
constexpr std::size_t FEWEST_ROWS = 3;
constexpr double APPEAR_SECONDS = 0.2;
constexpr std::string_view DEBUG_MARK = "richlabel.debug.drawnodes";

// Pictures are not labels, so the cast gives null for them and they match no letter.
bool showsLetter(const Node& element, std::string_view letter) {
    const auto* label = dynamic_cast<const Label*>(&element);
    return label != nullptr && label->text() == letter;
}

/// The room that an element takes. A character's includes its outline, which would else cover its neighbour.
Size roomOf(const Node& element) {
    const auto* label = dynamic_cast<const Label*>(&element);
    if (label == nullptr)
        return element.bounds().size();
    // A line break takes no width and half its height, which sets the row's height only when
    // nothing taller stands there.
    if (label->text() == "\n")
        return {0, label->size().height / 2};
    // With an outline of 4, a character 20 wide takes 22.
    return {label->size().width + label->style().outline.width / 2, label->size().height};
}

// An index below 0 or past the end gives an empty value: null for a pointer, an empty list for a
// row. This lets the getters chain lookups without checks of their own.
template <typename T>
T entryOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : T{};
}

float heightOf(const std::vector<Node*>& row) {
    float height = 0;
    for (const Node* element : row)
        height = std::max(height, roomOf(*element).height);
    return height;
}

// Builds the frame from four strips 1 thick, and the dot from a square: radius 5 gives one of 10
// by 10.
void drawFrame(Node& canvas, const Rect& box, Vec2 dot, float radius, Color color) {
    for (const Rect& part : {Rect(box.x, box.y, box.width, 1), Rect(box.x, box.maxY(), box.width, 1),
                             Rect(box.x, box.y, 1, box.height), Rect(box.maxX(), box.y, 1, box.height),
                             Rect(dot.x - radius, dot.y - radius, 2 * radius, 2 * radius)})
        canvas.add<ColorLayer>(color, part.size()).setPosition(part.x, part.y);
}

} // namespace

RichLabel::RichLabel(Resources& resources, RichLabelParams params)
    : TextNode(""), resources_(resources), params_(std::move(params)), container_(add()) {
    setAnchor(anchors::TOP_LEFT).setCascadeOpacity(true).setCascadeColor(true);
    container_.setCascadeOpacity(true).setCascadeColor(true);
}

// Keeps the elements and only sorts them anew. An animation under way still announces the rows and
// columns it captured at its start.
void RichLabel::setMaxWidth(float width) {
    params_.maxWidth = width;
    breakIntoRows();
    placeRows();
}

// The default outline travels as an attribute that the parser reads like a written one. Each
// colour channel is padded to two digits, so pure red gives "#ff0000", the six digits that
// `convertColor` needs.
std::string RichLabel::markup() const {
    const auto& [color, width] = params_.outline;
    if (width <= 0)
        return text();
    return fmt::format("<div outline:{},#{:02x}{:02x}{:02x}>{}</div>", width, color.r, color.g, color.b,
                       text());
}

void RichLabel::layOut() {
    container_.removeAllChildren();
    elements_.clear();
    groups_.clear();
    // The actions that would count this down were run on the elements just removed.
    animationCounter_ = 0;
    for (const MarkupGroup& group : labelparser::parse(markup())) {
        const auto made = makeElements(resources_, group, params_);
        if (!made) {
            logWarning("RichLabel# not support label {}", group.labelname);
            // Groups before an unknown tag stay on show; that tag and all after it are left out.
            break;
        }
        // A group without elements still gets its entry, so indexes match the parser's list.
        auto& members = groups_.emplace_back();
        for (const auto& element : *made)
            members.push_back(elements_.emplace_back(&container_.addChild(element)));
    }
    // Must come before any use of `rows_`, which still points to the elements of the previous
    // layout.
    breakIntoRows();
    placeRows();
}

// With a maximum of 100 and no character space, elements 40 wide fill a row to 40, then 80; the
// third would reach 120 and wraps.
void RichLabel::breakIntoRows() {
    rows_.assign(FEWEST_ROWS, {});
    std::size_t row = 0;
    // The width of the row so far, with the space that follows its last element.
    float used = 0;
    for (Node* element : elements_) {
        const float width = roomOf(*element).width;
        const bool wraps = params_.maxWidth > 0 && used + width > params_.maxWidth;
        if (wraps) {
            ++row;
            used = 0;
        }
        rows_.resize(std::max(rows_.size(), row + 1));
        rows_[row].push_back(element);
        used += width + params_.charSpace;
        // A break that has itself wrapped has already opened a row and must not open a second.
        // This can happen through the trailing space: 98 used plus a space of 5 makes 103, which
        // is over a limit of 100.
        if (!wraps && showsLetter(*element, "\n")) {
            ++row;
            used = 0;
        }
    }
}

// Rows run down from 0 into negative positions. With heights of 30, 0 and 0 and a line space of
// 10, `top` ends at -60 and the label is 50 high.
void RichLabel::placeRows() {
    float widest = 0;
    float top = 0;
    for (const Row& row : rows_) {
        const float height = heightOf(row);
        float left = 0;
        for (Node* element : row) {
            const float width = roomOf(*element).width;
            element->setPosition(left + width / 2, top - height / 2);
            widest = std::max(widest, left + width);
            left += width + params_.charSpace;
        }
        top -= height + params_.lineSpace;
    }
    // Takes back the line space added after the last row; there are always some rows, as
    // `breakIntoRows` makes at least three.
    setSize({widest, -top - params_.lineSpace});
    // Lifts the rows by the height just set, so that the first one starts at the label's top edge.
    container_.setPosition(0, size().height);
}

float RichLabel::getLineHeight(int row) const {
    return heightOf(entryOf(rows_, row));
}

Node* RichLabel::getElementWithIndex(int index) const {
    return entryOf(elements_, index);
}

Node* RichLabel::getElementWithRowCol(int row, int column) const {
    return entryOf(entryOf(rows_, row), column);
}

std::vector<Node*> RichLabel::getElementsWithLetter(std::string_view letter) const {
    std::vector<Node*> found;
    std::ranges::copy_if(elements_, std::back_inserter(found),
                         [letter](const Node* element) { return showsLetter(*element, letter); });
    return found;
}

std::vector<Node*> RichLabel::getElementsWithGroup(int group) const {
    return entryOf(groups_, group);
}

// The visitor must not cause a new layout, which would clear the list under the loop. The same
// holds for `walkLineElements`.
void RichLabel::walkElements(const ElementVisitor& visit) const {
    for (int index = 0; Node * element : elements_) {
        if (visit(*element, index++))
            return;
    }
}

void RichLabel::walkLineElements(const RowVisitor& visit) const {
    for (int row = 0; const Row& elements : rows_) {
        for (int column = 0; Node * element : elements) {
            if (visit(*element, row, column++))
                return;
        }
        ++row;
    }
}

// The counter serves twice. While the walk runs it numbers the elements, so at 15 per second the
// first waits 1/15 s and the fifteenth 1 s; afterwards each finished fade lowers it, and 0 means
// that the animation is over. The speed must be above 0.
void RichLabel::playAnimation(double wordsPerSecond, const AppearHandler& onAppear) {
    if (isAnimationPlaying())
        return;
    walkLineElements([&](Node& element, int row, int column) {
        // Captures the handler by copy, as the caller's may be gone when a delay ends.
        const auto announce = [onAppear, &element, row, column] {
            if (onAppear)
                onAppear(element, row, column);
        };
        element.setOpacity(0).runAction(
            act::sequence({act::delay(++animationCounter_ / wordsPerSecond), act::call(announce),
                           act::fadeIn(APPEAR_SECONDS), act::call([this] { --animationCounter_; })}));
        return false;
    });
}

// The stopped sequences never reach their last step, so the counter is reset by hand. Elements yet
// to appear are shown without being announced.
void RichLabel::stopAnimation() {
    animationCounter_ = 0;
    for (Node* element : elements_)
        element->setOpacity(255).stopAllActions();
}

void RichLabel::debugDraw(int level) {
    // Removes the previous drawing, so that repeated calls do not pile up.
    if (Node* earlier = childByName(DEBUG_MARK))
        earlier->removeFromParent();
    Node& canvas = add().setName(std::string(DEBUG_MARK));
    drawFrame(canvas, contentRect(), size().at(anchor().x, anchor().y), 5, {255, 0, 0, 128});
    if (level <= 1)
        return;
    // Element bounds are relative to the container, so their frames need its position too.
    Node& inner = canvas.add().setPosition(container_.position());
    for (const Node* element : elements_)
        drawFrame(inner, element->bounds(), element->position(), 2, {0, 0, 255, 128});
}

} // namespace quillomo
