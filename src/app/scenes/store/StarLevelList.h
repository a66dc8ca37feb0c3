#pragma once

#include "app/ui/Popup.h"

namespace quillomo {

/// Lists the levels in which stars are still to be won, and opens their pre-level screens over itself.
class StarLevelList : public Popup {
public:
    /// `onListClosed` is called as the closing starts.
    StarLevelList(Services& services, Callback onListClosed);

    /// For a list that takes the place of another window, so that the screen does not flash between them.
    void dimAtOnce();

private:
    void addLevel(Node& cell, int level);
    void onClosing() override;

    Callback onListClosed_;
};

} // namespace quillomo
