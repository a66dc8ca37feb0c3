#pragma once

#include "platform/nodes/Clipping.h"
#include "platform/text/Label.h"

namespace quillomo {

struct TextEvent;

struct EditBoxOptions {
    Size size;
    TextStyle style;
    /// In characters; 0 for no limit.
    int maxLength = 0;
    std::string placeholder;
    Color placeholderColor{150, 150, 150};
};

/// One line of typed text, anchored at its centre. It has no background of its own.
class EditBox : public Node {
public:
    EditBox(Resources& resources, EditBoxOptions options);

    void setText(std::string_view text);
    [[nodiscard]] std::string text() const;
    [[nodiscard]] bool isEditing() const { return editing_; }

    void onEditBegan(Callback handler) { beganHandler_ = std::move(handler); }
    void onChanged(Callback handler) { changedHandler_ = std::move(handler); }
    /// Called on Enter and when the box loses the focus, before the touch that took it is handled.
    void onEditEnded(Callback handler) { endedHandler_ = std::move(handler); }

protected:
    void onExit() override;

private:
    void beginEditing();
    void handleText(const TextEvent& event);
    void refresh();

    EditBoxOptions options_;
    Node& window_;
    Label& label_;
    Label& placeholder_;
    Node& caret_;
    std::u32string text_;
    std::string composition_;
    bool editing_ = false;
    Callback beganHandler_;
    Callback changedHandler_;
    Callback endedHandler_;
};

} // namespace quillomo
