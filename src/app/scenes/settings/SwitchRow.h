#pragma once

#include "platform/scene/Node.h"

#include <functional>
#include <string>

namespace quillomo {

class Button;
struct Services;

/// The round buttons at the foot of the settings menu, centred on its position: music and sound, then the
/// stamina reminder on Android, and restore and rating everywhere else.
class SwitchRow : public Node {
public:
    explicit SwitchRow(Services& services);

private:
    /// Fills the next slot; `name` is that of its pictures.
    Button& addButton(const std::string& name, Callback action);
    /// `subject` begins the message that follows a press.
    void addSwitch(const std::string& name, const std::string& subject, bool on,
                   std::function<void(bool)> turn);
    void addSoundSwitches();
    void addAppStoreButtons();

    Services& services_;
    int slots_;
    int filled_ = 0;
};

} // namespace quillomo
