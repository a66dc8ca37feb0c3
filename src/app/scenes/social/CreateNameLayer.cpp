/*
 * Collects a name and an avatar number and submits them, keeping the window open while the service
 * refuses. The constructor fills the entry with a random proposal, which the dice button replaces.
 * confirm() checks the text locally and hands it over; takeReply() either gives the button back or
 * runs successFun_ and closes. The confirm button's enabled state is the lock that keeps one
 * submission under way at a time.
 */
#include "app/scenes/social/CreateNameLayer.h"

#include "app/data/NameTables.h"
#include "app/modules/GameName.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/WhileAlive.h"
#include "app/ui/PortraitPicker.h"
#include "app/ui/UIUtils.h"
#include "base/CallIfSet.h"
#include "native/PlatformBridge.h"
#include "platform/widgets/EditBox.h"

#include <string>
#include <utility>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{611, 440};
constexpr float AVATAR_DROP = 146;
constexpr float CHANGE_DROP = 168;
constexpr float CHANGE_SHIFT = 136;
constexpr Size ENTRY_FRAME{280, 64};
constexpr Size ENTRY_SIZE{230, 48};
constexpr float ENTRY_DROP = 262;
constexpr float CAPTION_SHIFT = -196;
constexpr float DICE_SHIFT = 192;
constexpr float TIP_DROP = 332;
constexpr float BUTTON_Y = 24;

constexpr int LONGEST_NAME = 6;
constexpr Color NAME_COLOR{60, 140, 33};
constexpr Color TIP_COLOR{230, 0, 0};

} // namespace

CreateNameLayer::CreateNameLayer(Services& services, Callback successFun)
    : Popup(
          services,
          {.size = PANEL_SIZE, .title = "creName_title.png", .motion = PopupMotion::None, .backKey = false}),
      successFun_(std::move(successFun)) {
    addAvatar();
    addNameEntry();
    creLabel(services, frame(), "tips:拥有名字才可以进入排行榜哦～", frame().belowTop(TIP_DROP),
             {.size = 24, .color = TIP_COLOR});
    confirmButton_ =
        &creTextButton(services, frame(), "确 定", frame().aboveBottom(BUTTON_Y), [this] { confirm(); });
    // Comes last because it writes into entry_, which addNameEntry() has set.
    proposeName();
}

void CreateNameLayer::addAvatar() {
    avatar_ = &creSprite(services(), frame(), avatarPicture(iconNum_), frame().belowTop(AVATAR_DROP));
    creButton(services(), frame(), "creName_changeBtn.png", frame().belowTop(CHANGE_DROP, CHANGE_SHIFT),
              [this] { changeIcon(); });
}

void CreateNameLayer::addNameEntry() {
    creLabel(services(), frame(), "名字:", frame().belowTop(ENTRY_DROP, CAPTION_SHIFT),
             {.size = 35, .color = NAME_COLOR});
    Sprite& box = frame().addInset(ENTRY_FRAME, frame().belowTop(ENTRY_DROP));
    entry_ =
        &box.add<EditBox>(services().resources, EditBoxOptions{.size = ENTRY_SIZE,
                                                               .style = {.size = 34, .color = NAME_COLOR},
                                                               .maxLength = LONGEST_NAME});
    // The entry is a child of the inset, so its place is in the inset's coordinates: the centre,
    // 140 and 32.
    entry_->setPosition(ENTRY_FRAME.centre());
    creButton(services(), frame(), "creName_dice.png", frame().belowTop(ENTRY_DROP, DICE_SHIFT),
              [this] { proposeName(); });
}

void CreateNameLayer::proposeName() {
    entry_->setText(randomName(services().tables.get<NameTables>(), services().dice));
}

void CreateNameLayer::changeIcon() {
    // The picker starts at iconNum_ and reports through two callbacks: one stores the number that
    // confirm() sends, the other redraws the portrait here.
    add<PortraitPicker>(
        services(),
        PortraitChoice{.title = "creName_title2.png",
                       .confirmCaption = "确 定",
                       .current = iconNum_,
                       .onPick = [this](int avatar) { iconNum_ = avatar; },
                       .onConfirm = [this](int avatar) { avatar_->setPicture(avatarPicture(avatar)); }});
}

void CreateNameLayer::confirm() {
    // The trimmed text is both checked and sent, so a name that trims to nothing counts as empty.
    const GameName chosen{.name = trimName(entry_->text()), .avatar = iconNum_};
    if (chosen.name.empty() || chosen.name.find('#') != std::string::npos) {
        showTxt(services(), chosen.name.empty() ? "名字不能为空" : "名字不能包含＃");
        return;
    }
    confirmButton_->setEnabled(false);
    // The reply may come when the window is gone; whileAlive ties the callback, which uses this,
    // to the window's life.
    submitGameName(services(), chosen, whileAlive(*this, [this](bool accepted) { takeReply(accepted); }));
}

void CreateNameLayer::takeReply(bool accepted) {
    if (!accepted) {
        confirmButton_->setEnabled(true);
        // A refusal carries no reason, so the message is chosen by whether the network is
        // available when the reply arrives.
        showTxt(services(), services().platformBridge.isNetworkAvailable() ? "名字已经被使用！" : "网络异常");
        return;
    }
    showTxt(services(), "创建成功！");
    // Called before close(), while the window that owns the callback still stands.
    callIfSet(successFun_);
    close();
}

} // namespace quillomo
