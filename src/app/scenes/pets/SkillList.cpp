/*
 * Fills a framed scroll box with one row for each skill of a pet: icon, type, a red hint, and
 * either a description in the row or a button that opens it in a bubble. The mode given at
 * construction decides between the two for the whole list. Each call of showPet throws the old
 * rows away, asks for the skills by the pet's id and level, and lays the new ones out from the top
 * downwards. The bubble hangs on the running scene, not in the box.
 */
#include "app/scenes/pets/SkillList.h"

#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ScrollView.h"

#include <algorithm>

namespace quillomo {
namespace {

constexpr float PADDING = 4;
constexpr float ROW_HEIGHT = 92;
constexpr float ICON_X = 54;
constexpr float ICON_SCALE = 0.84F;
constexpr float TEXT_X = 108;
constexpr float HINT_GAP = 16;
constexpr float ABOUT_FROM_RIGHT = 50;
/// With a description, the name stands so far above the row's middle, and the description below it.
constexpr float NAME_RISE = 18;
constexpr float DESC_DROP = 19;
constexpr Color HINT_COLOR = Color::hex(0xd8281e);

constexpr int BUBBLE_DEPTH = 50;
constexpr Size BUBBLE_SIZE{380, 136};
constexpr float POINTER_FROM_RIGHT = 44;
constexpr float BUBBLE_RISE = 46;

Label& addLeftAligned(Services& services, Node& row, const std::string& text, Vec2 at,
                      const TextStyle& style) {
    Label& label = creLabel(services, row, text, at, style);
    label.setAnchor({0, 0.5F});
    return label;
}

} // namespace

SkillList::SkillList(Services& services, Size size, Descriptions descriptions)
    : Sprite(services.resources, "com_frame2.png"), services_(services), descriptions_(descriptions),
      view_(add<ScrollView>(Size{size.width, size.height - 2 * PADDING}, ScrollAxis::Vertical)) {
    setNineSlice(size);
    view_.setPosition(0, PADDING);
}

void SkillList::showPet(const PetEntry& pet) {
    const std::vector<PetSkillEntry> skills = services_.pets.getPetLvSkill2(pet.id, pet.lv);
    // The content is at least as long as the view, so that a short list starts at the top. Three
    // rows need 276 points; in a view of 400 the length is 400, and the first row's middle lies at
    // 354.
    const float length = std::max(ROW_HEIGHT * static_cast<float>(skills.size()), view_.size().height);
    view_.content().removeAllChildren();
    view_.setContentLength(length);
    float top = length;
    for (const PetSkillEntry& skill : skills) {
        // Lines only go between rows, so the first one, whose top equals the length, gets none.
        if (top < length)
            creSprite(services_, view_.content(), "pet_line.png", {size().width / 2, top});
        addRow(skill, top - ROW_HEIGHT / 2);
        top -= ROW_HEIGHT;
    }
}

void SkillList::addRow(const PetSkillEntry& skill, float y) {
    Node& row = view_.content().add().setY(y);
    const bool isDescribed = descriptions_ == Descriptions::InRows;
    creSprite(services_, row, skill.icon, {ICON_X, 0}).setScale(ICON_SCALE);
    const Label& name =
        addLeftAligned(services_, row, skill.type, {TEXT_X, isDescribed ? NAME_RISE : 0}, outlinedText(28));
    const float nameEnd = TEXT_X + name.size().width;
    addLeftAligned(services_, row, skill.tips, {nameEnd + HINT_GAP, name.position().y},
                   {.size = 22, .color = HINT_COLOR});
    if (isDescribed)
        shrinkToWidth(addLeftAligned(services_, row, skill.desc, {TEXT_X, -DESC_DROP}, inkText(21)),
                      size().width - TEXT_X - PADDING);
    else
        addAboutButtons(row, skill.desc, nameEnd);
}

void SkillList::addAboutButtons(Node& row, const std::string& desc, float nameEnd) {
    Button& about = creButton(services_, row, "pet_AboutSkillBtn.png", {size().width - ABOUT_FROM_RIGHT, 0});
    // The text is captured by value because the vector it comes from dies with showPet. The
    // position is read at the tap, since scrolling moves the button.
    const auto describe = [this, desc, &about] { showSkillDesc(desc, about.worldPosition()); };
    about.onClick(describe);
    // A second button covers the row from its left edge to the end of the name, so that a tap
    // there opens the same bubble.
    creButton(services_, row, "com_blank.png", {nameEnd / 2, 0}, describe,
              {.size = Size{nameEnd, ROW_HEIGHT}});
}

void SkillList::showSkillDesc(const std::string& desc, Vec2 pointAt) {
    Node& layer = creDismissLayer(runningScene(services_), BUBBLE_DEPTH);
    Sprite& bubble = creNineSlice(services_, layer, "pet_tipsFrame1.png", BUBBLE_SIZE,
                                  pointAt + Vec2(POINTER_FROM_RIGHT, BUBBLE_RISE));
    // The anchor is the lower right corner, 44 points to the right of the tapped spot. The pointer
    // sits at 380 - 44 = 336 in the bubble, which puts it straight above that spot.
    bubble.setAnchor({1, 0});
    creSprite(services_, bubble, "pet_tipsFrame2.png", {BUBBLE_SIZE.width - POINTER_FROM_RIGHT, 0});
    Sprite& plate = creSprite(services_, bubble, "pet_tipsFrame_title.png", BUBBLE_SIZE.at(0.5F, 1));
    creLabel(services_, plate, "技能说明", plate.size().at(0.5F, 0.54F), outlinedText(26));
    creLabel(services_, bubble, desc, BUBBLE_SIZE.at(0.5F, 0.43F), inkText(24, BUBBLE_SIZE.width - 56));
}

} // namespace quillomo
