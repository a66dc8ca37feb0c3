/*
 * Writes the word as separate letters, each looping the same hop a beat after the one before it,
 * which makes the wave.
 */
#include "app/scenes/loading/LoadingWave.h"

#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <string>
#include <string_view>

namespace quillomo {

namespace {

constexpr std::string_view WORD = "Loading...";
constexpr RichTextOptions LETTER{.size = 45, .outline = 4.2F, .lineColor = Color::hex(0x559955), .z = 5};
constexpr float FIRST_LETTER_X = -119;
constexpr float LETTER_PITCH = 31;
constexpr Vec2 HOP{0, 10};
constexpr double BEAT = 0.1;
constexpr double REST = 1;

} // namespace

void addLoadingWave(Services& services, Node& parent, float y) {
    Vec2 at{screenCentre(services).x + FIRST_LETTER_X, y};
    // The lag is taken off the rest again, so every loop lasts 1.2 seconds and the letters stay in
    // step: the fourth waits 0.3 and rests 0.7. The last of the ten lags 0.9; a longer word would
    // need a longer REST to keep the rest from going negative.
    double lag = 0;
    for (const char letter : WORD) {
        creRichLabel(services, parent, std::string(1, letter), at, LETTER)
            .runAction(act::forever(act::sequence(
                {act::delay(lag), act::moveBy(BEAT, HOP), act::moveBy(BEAT, -HOP), act::delay(REST - lag)})));
        at.x += LETTER_PITCH;
        lag += BEAT;
    }
}

} // namespace quillomo
