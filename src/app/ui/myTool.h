#pragma once

#include "app/ui/Style.h"
#include "app/ui/richlabel/RichLabel.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/nodes/Sprite.h"
#include "platform/text/BitmapLabel.h"
#include "platform/text/Label.h"
#include "platform/widgets/Button.h"

#include <optional>
#include <string>
#include <vector>

// The makers that screens are built with. Each adds a node to `parent`, centred on `at`, and returns it; all
// else is set on the node: `creSprite(services, frame, "star.png", {40, 80}).setScale(0.5F)`.

namespace quillomo {

class Scene;
struct Services;

[[nodiscard]] Size screenSize(Services& services);
[[nodiscard]] Vec2 screenCentre(Services& services);
/// The scene that overlays are added to. While a new scene is being built, this is still the old one.
[[nodiscard]] Scene& runningScene(Services& services);

/// Plays the sound of a button or a window, unless it is `sounds::SILENT`.
void playControlSound(Services& services, int id);

// Pictures.

Sprite& creSprite(Services& services, Node& parent, const std::string& img, Vec2 at = {}, int z = 0);

/// A picture stretched to `size` with its corners kept.
Sprite& creNineSlice(Services& services, Node& parent, const std::string& img, Size size, Vec2 at = {},
                     int z = 0);

/// A picture that covers the whole screen.
Sprite& creBackground(Services& services, Node& parent, const std::string& img, int z = 0);

/// A picture placed by fractions of its parent's size.
struct ComposedPart {
    std::string img;
    Vec2 fraction = anchors::CENTRE;
    int z = 0;
    float scale = 1;
    int tag = 0;
};

/// A parent without a size, such as a push button, counts as 300 x 300.
Node& creSpriteForImgToImg(Services& services, Node& parent, const std::vector<ComposedPart>& parts);

// Text. `setText` changes any of them later.

/// Plain text; the cheapest kind, and the one for anything that a player typed.
Label& creLabel(Services& services, Node& parent, std::string text, Vec2 at, TextStyle style = {}, int z = 0);

/// Brown text for paper. With a width it wraps, in centred lines.
[[nodiscard]] TextStyle inkText(float size, float wrapWidth = 0);
/// White text with an outline that suits its size.
[[nodiscard]] TextStyle outlinedText(float size, Color outline = colors::BROWN_LINE);

BitmapLabel& creBitmapLabel(Services& services, Node& parent, std::string text, std::string font,
                            Vec2 at = {}, int z = 0);

struct RichTextOptions {
    float size = 33;
    Color color = WHITE;
    float outline = 3;
    Color lineColor = Color::hex(0xda5d2a);
    float charSpace = 0;
    float maxWidth = 0;
    int z = 0;
};

/// Outlined text that may hold markup.
RichLabel& creRichLabel(Services& services, Node& parent, std::string text, Vec2 at = {},
                        const RichTextOptions& options = {});

struct DigitOptions {
    /// The pictures are named by this, the digit and ".png".
    std::string img;
    /// The places within which the number is centred.
    int max = 9;
    float spacing = 0;
    bool leftAligned = false;
};

/// Replaces the node's children with the number's digit pictures.
void getNum(Services& services, Node& node, long long num, const DigitOptions& options);

// Push buttons. The other kind of button is in "SliceButton.h".

struct ButtonOptions {
    int z = 0;
    float scale = 1;
    /// Stretches the picture.
    std::optional<Size> size;
    int audioNum = sounds::CLICK;
    bool swallow = true;
};

/// Shrinks while pressed, and clicks before `onClick` runs. Its children are placed from its centre.
Button& creButton(Services& services, Node& parent, const std::string& img, Vec2 at, Callback onClick = {},
                  const ButtonOptions& options = {});

/// Gives the same behaviour to a button of a class of its own. `options.z` is not read.
void makePushButton(Services& services, Button& button, const ButtonOptions& options = {});

/// Green is yes, orange is no, and grey is not yet.
enum class ButtonColor { Green, Orange, Blue, Grey };

/// A push button of the kit with a caption; as wide as that needs unless `options` give a size.
Button& creTextButton(Services& services, Node& parent, const std::string& caption, Vec2 at, Callback onClick,
                      ButtonColor color = ButtonColor::Green, ButtonOptions options = {});

// Layers.

/// A black layer of alpha `op` over the whole screen that takes every touch. `onTap` is called on a release.
ColorLayer& creTouchLayer(Services& services, Node& parent, int op, int z = 0, Callback onTap = {});

/// An invisible layer that the first touch removes, with its children; the touch goes on to what lies below.
Node& creDismissLayer(Node& parent, int z = 0);

} // namespace quillomo
