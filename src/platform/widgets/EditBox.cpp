/*
 * Edits one line of text behind a clipping window, with a blinking caret and a placeholder. Text
 * events reach handleText while editing_ is set; committed characters go to text_, and input still
 * being composed stays in composition_. refresh derives what is shown from these three, so a
 * change to them has to end in it.
 */
#include "platform/widgets/EditBox.h"

#include "base/Utf8.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Director.h"
#include "platform/scene/InputDispatcher.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

constexpr float PADDING = 6;
constexpr float CARET_WIDTH = 2;
constexpr double BLINK_SECONDS = 0.5;

TextStyle recoloured(TextStyle style, Color color) {
    style.color = color;
    return style;
}

void call(const Callback& handler) {
    // Calls a copy, so that a handler can be replaced while it runs.
    if (handler)
        Callback{handler}();
}

} // namespace

EditBox::EditBox(Resources& resources, EditBoxOptions options)
    : options_(std::move(options)), window_(add<RectClip>(Rect(options_.size))),
      label_(window_.add<Label>(resources, "", options_.style)),
      placeholder_(window_.add<Label>(resources, options_.placeholder,
                                      recoloured(options_.style, options_.placeholderColor))),
      caret_(window_.add<ColorLayer>(options_.style.color, Size(CARET_WIDTH, options_.style.size))) {
    setSize(options_.size).setAnchor(anchors::CENTRE);
    for (Node* part : std::initializer_list<Node*>{&label_, &placeholder_, &caret_})
        part->setAnchor(anchors::LEFT).setPosition(PADDING, options_.size.height / 2);
    caret_.runAction(act::forever(act::sequence(
        {act::fadeIn(0), act::delay(BLINK_SECONDS), act::fadeOut(0), act::delay(BLINK_SECONDS)})));
    setTouchHandler([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && !editing_)
            beginEditing();
        return true;
    });
    refresh();
}

void EditBox::setText(std::string_view text) {
    text_ = decodeUtf8(text);
    // Control characters go before the length is cut, a newline among them: with a limit of 3,
    // "ab", a newline and "cd" become "abc".
    std::erase_if(text_, [](char32_t character) { return character < U' '; });
    if (options_.maxLength > 0 && std::ssize(text_) > options_.maxLength)
        text_.resize(options_.maxLength);
    refresh();
}

std::string EditBox::text() const {
    return encodeUtf8(text_);
}

void EditBox::onExit() {
    // A box that leaves has nobody left to report to.
    if (std::exchange(editing_, false))
        director()->input().finishTextEntry();
    composition_.clear();
    refresh();
}

void EditBox::beginEditing() {
    director()->input().beginTextEntry(*this, [this](const TextEvent& event) { handleText(event); });
    editing_ = true;
    refresh();
    call(beganHandler_);
}

void EditBox::handleText(const TextEvent& event) {
    if (!editing_)
        return;

    const std::u32string before = text_;
    // While input is being composed, a backspace leaves the committed text alone.
    if (event.kind == TextEvent::Kind::Backspace && composition_.empty() && !text_.empty())
        text_.pop_back();
    composition_ = event.kind == TextEvent::Kind::Compose ? event.text : "";
    editing_ = event.kind != TextEvent::Kind::Finish;
    // Typed text gets the same filter and limit as text set from outside. An insertion at the
    // limit leaves text_ as it was, so no change is reported.
    setText(text() + (event.kind == TextEvent::Kind::Insert ? event.text : ""));

    if (text_ != before)
        call(changedHandler_);
    if (!editing_)
        call(endedHandler_);
}

void EditBox::refresh() {
    label_.setText(text() + composition_);
    const float width = label_.size().width;
    // Text too long for the box moves left until its end meets the right padding: in a box 200
    // wide, a text of 250 starts at -56 and the caret stands at 194.
    label_.setX(std::min(PADDING, size().width - PADDING - width));
    caret_.setX(label_.position().x + width).setVisible(editing_);
    placeholder_.setVisible(label_.text().empty() && !editing_);
}

} // namespace quillomo
