#pragma once

#include "app/ui/KeyEventManage.h"
#include "app/ui/SliceButton.h"
#include "app/ui/myTool.h"
#include "platform/scene/Scene.h"

#include <optional>
#include <string>
#include <utility>

namespace quillomo {

/// The wood-and-paper frame of a window. Its children are placed from its lower left corner; the paper begins
/// `BORDER` inside its edges, and a ribbon covers `HEAD_ROOM` of its top.
class Panel : public Sprite {
public:
    static constexpr float BORDER = 36;
    static constexpr float HEAD_ROOM = 64;

    /// An empty `picture` gives a bare area of that size.
    Panel(Services& services, Size size, const std::string& picture = "com_frame.png");

    /// The point at these fractions of the size.
    [[nodiscard]] Vec2 at(float fx, float fy) const { return size().at(fx, fy); }
    /// The point so far below the middle of the top edge, and `dx` to its right.
    [[nodiscard]] Vec2 belowTop(float dy, float dx = 0) const { return at(0.5F, 1) + Vec2(dx, -dy); }
    /// The point so far above the middle of the bottom edge, and `dx` to its right.
    [[nodiscard]] Vec2 aboveBottom(float dy, float dx = 0) const { return at(0.5F, 0) + Vec2(dx, dy); }

    /// The ribbon across the top edge. A title ending in ".png" is a picture; any other is lettered in gold.
    Sprite& addHeading(const std::string& title);
    /// At the top right corner. It fires on any release.
    SliceButton& addCloseButton(Callback onClose);
    /// A sunken box for content.
    Sprite& addInset(Size size, Vec2 at);

private:
    Services& services_;
};

enum class PopupMotion {
    /// Grows out of its origin while the screen dims, and shrinks back into it.
    Grow,
    /// Appears with a bounce, and goes at once.
    Pop,
    None,
};

struct PopupOptions {
    Size size;
    /// See `Panel::addHeading`; none when empty.
    std::string title;
    PopupMotion motion = PopupMotion::Grow;
    /// The spot of the button that opened the window; by default where the frame rests.
    std::optional<Vec2> origin;
    /// From the screen's centre to where the frame rests.
    Vec2 offset{0, 0};
    int dimAlpha = DIM_ALPHA;
    bool closeButton = true;
    /// Whether the back key closes it; if not, the key does nothing while this window is the topmost.
    bool backKey = true;
    std::string picture = "com_frame.png";
};

/// A window over a dimmed screen that takes every touch. A subclass fills `frame()` in its constructor.
class Popup : public Node, public Closable {
public:
    Popup(Services& services, const PopupOptions& options);

    /// What the close button and the back key do. It takes effect once, and no touch gets in after it.
    void close() override;
    /// Called after the window has gone through `close`.
    void setOnClosed(Callback callback) { closedCallback_ = std::move(callback); }

    [[nodiscard]] Panel& frame() const { return frame_; }
    [[nodiscard]] bool isClosing() const { return closing_; }

protected:
    /// Called when the frame has come to rest; only with `PopupMotion::Grow`.
    virtual void onOpened() {}
    virtual void onClosing() {}
    virtual void onClosed() {}

    [[nodiscard]] Services& services() const { return services_; }
    [[nodiscard]] ColorLayer& dimLayer() const { return dimLayer_; }
    /// Null for a window without one.
    [[nodiscard]] SliceButton* closeButton() const { return closeButton_; }
    /// Changes the spot that the frame shrinks into.
    void setOrigin(Vec2 origin) { origin_ = origin; }

private:
    void open(Vec2 restingPlace);
    void finishClosing();

    Services& services_;
    ColorLayer& dimLayer_;
    Panel& frame_;
    SliceButton* closeButton_ = nullptr;
    PopupMotion motion_;
    Vec2 origin_;
    Callback closedCallback_;
    bool closing_ = false;
};

/// Makes a `T(services, args...)` over the running scene, at the depth of dialogs.
template <typename T, typename... Args>
T& showDialog(Services& services, Args&&... args) {
    return runningScene(services).addAt<T>(depths::DIALOG, services, std::forward<Args>(args)...);
}

} // namespace quillomo
