/*
 * Drives scroll views, lists, edit boxes and labels by simulated touches and typing, or measures
 * them directly. Callbacks write to seen, so one list shows both what happened and in which order.
 * Tests that lay out text call useFont() first.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/EditBox.h"
#include "platform/widgets/ListView.h"
#include "support/BareStage.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using testing::ElementsAre;

class WidgetTest : public BareStage {
protected:
    // Steps after each move, because moves within one step would be merged into one event.
    void drag(Vec2 from, Vec2 eachStep, int steps) {
        input.press(from);
        for (int i = 0; i < steps; ++i) {
            input.move(from += eachStep);
            step();
        }
        input.release(from);
        step();
    }
};

TEST_F(WidgetTest, ADragFromAButtonScrollsAndGlidesWithoutAClick) {
    auto& view = scene->add<ScrollView>(Size(200, 200), ScrollAxis::Horizontal);
    view.setContentLength(400);
    view.onDragEnd(note("drag end"));
    // The button fills the whole content, so a drag inside the view has to begin on it.
    auto& button = view.content().add<Button>(resources, picture("wide.png", Image(400, 200)));
    button.setPosition(200, 100);
    button.onClick(note("click"));

    // This point is over the button but outside the view, which is 200 wide, so it must not click.
    tap({300, 100});
    drag({150, 100}, {-20, 0}, 5);
    EXPECT_THAT(seen, ElementsAre("drag end"));
    EXPECT_LT(view.offset(), 150);
    // The drag itself covers 100. The glide carries on to the furthest offset, 400 - 200 = 200,
    // and stops there.
    step(120);
    EXPECT_EQ(view.offset(), 200);

    tap({100, 100});
    EXPECT_THAT(seen, ElementsAre("drag end", "click"));
}

TEST_F(WidgetTest, AListBuildsOnlyTheRowsInViewAndKeepsThemAsItGrows) {
    auto& list = scene->add<ListView>(Size(100, 100), ScrollAxis::Vertical, 40.F,
                                      [this](Node&, int row) { seen.push_back(std::to_string(row)); });
    list.setRowCount(10);
    // The offset is limited to 10 * 40 - 100 = 300, where rows 7 to 9 show. Rows 3 to 6 are jumped
    // over and not built, and row 0 gives up its cell.
    list.setOffset(1000);
    EXPECT_THAT(seen, ElementsAre("0", "1", "2", "7", "8", "9"));
    EXPECT_EQ(list.cell(0), nullptr);

    // Growing keeps the offset at 300, so the same rows stay in view and none is built again.
    list.setRowCount(20);
    EXPECT_EQ(seen.size(), 6U);
    EXPECT_EQ(list.cell(9)->worldPosition().y, 0);
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndEndsBeforeTheClickThatTookTheFocus) {
    useFont();
    scene->add().setTouchHandler([this](const Touch&) {
        seen.emplace_back("click");
        return false;
    });
    auto& box = scene->add<EditBox>(resources, EditBoxOptions{.size = {200, 40}, .maxLength = 3});
    box.setPosition(100, 100);
    box.onEditEnded([&] { seen.push_back(box.text()); });

    tap({100, 100});
    input.type({TextEvent::Kind::Compose, "pao"});
    // The limit counts characters, not bytes: "泡泡a" fits and the b is dropped. Backspace then
    // takes the a away, which leaves room for one more. The composed "pao" does not become part of
    // the text.
    input.type({TextEvent::Kind::Insert, "泡泡ab"});
    input.type({TextEvent::Kind::Backspace});
    input.type({TextEvent::Kind::Insert, "球"});
    // The tap outside must end the edit first, so that whatever handles the click already finds
    // the final text.
    tap({500, 500});
    EXPECT_THAT(seen, ElementsAre("泡泡球", "click"));
    EXPECT_FALSE(box.isEditing());
}

TEST_F(WidgetTest, ALabelWrapsButStartsNoLineWithAFullStop) {
    useFont();
    // Four characters fit on a line. In the third case the full stop would start the second line,
    // so the character before it moves down too: 3 + 4 + 1 characters make three lines. Empty text
    // still has the height of one line.
    const std::pair<std::string, int> cases[] = {
        {"一二三四", 1}, {"一二三四五", 2}, {"一二三四。五六七", 3}, {"一\n二", 2}, {"", 1}};
    for (const auto& [text, lines] : cases)
        EXPECT_FLOAT_EQ(Label(resources, text, {.size = 20, .wrapWidth = 80}).size().height, lines * 24.F)
            << text;
}

TEST_F(WidgetTest, ALabelSpreadsItsCharactersApartAndWrapsWithTheSpaceBetweenThem) {
    useFont();
    const float plain = Label(resources, "一二三", {.size = 20}).size().width;
    // Three characters have two gaps, so 2 * 15 = 30 is added and nothing follows the last one.
    // That extra 30 is also what pushes the text past the wrap width of 80 below.
    EXPECT_FLOAT_EQ(Label(resources, "一二三", {.size = 20, .letterSpacing = 15}).size().width, plain + 30);
    EXPECT_FLOAT_EQ(
        Label(resources, "一二三", {.size = 20, .wrapWidth = 80, .letterSpacing = 15}).size().height,
        2 * 24.F);
}

} // namespace
} // namespace quillomo
