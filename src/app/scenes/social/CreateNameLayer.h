#pragma once

#include "app/ui/Popup.h"

namespace quillomo {

class EditBox;

/// The window in which the player chooses the name and the avatar that the leaderboard shows.
class CreateNameLayer : public Popup {
public:
    /// `successFun` is called when the service has accepted the name.
    CreateNameLayer(Services& services, Callback successFun);

private:
    void addAvatar();
    void addNameEntry();
    void proposeName();
    void changeIcon();
    void confirm();
    void takeReply(bool accepted);

    Callback successFun_;
    int iconNum_ = 1;
    Sprite* avatar_ = nullptr;
    EditBox* entry_ = nullptr;
    Button* confirmButton_ = nullptr;
};

} // namespace quillomo
