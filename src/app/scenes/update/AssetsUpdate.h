#pragma once

#include "app/ui/Messages.h"
#include "platform/scene/Node.h"

namespace quillomo {

struct Services;
struct UpdateEvent;

/// The hot-update step of the title screen: it asks whether there are newer files, offers them and shows the
/// download.
class AssetsUpdate : public Node {
public:
    /// Starts the check over `target`. Whatever its outcome, `loading` is called once, in a later frame.
    static void init(Services& services, Callback loading, Node& target);

    AssetsUpdate(Services& services, Callback loading);

private:
    void handle(const UpdateEvent& event);
    void showOffer();
    void beginUpdate();
    void showProgress(double percent);
    void goOn();

    Services& services_;
    Callback loading_;
    LoadingOverlay overlay_;
    bool isUpdateIng_ = false;
};

} // namespace quillomo
