#include "app/ui/KeyEventManage.h"

#include "base/Log.h"
#include "platform/scene/Node.h"

#include <utility>

namespace quillomo {

void KeyEventManage::eventToLayer(Node& layer, Callback backFunction) {
    layer.setKeyHandler([this, backFunction = std::move(backFunction)](Key key) {
        logDebug("{}", key == Key::Back ? "back" : "menu");
        if (key == Key::Back)
            goBack(backFunction);
    });
}

void KeyEventManage::goBack(const Callback& backFunction) {
    if (auto* window = dynamic_cast<Closable*>(openWindow_.get())) {
        openWindow_ = {};
        window->close();
    } else if (backFunction) {
        backFunction();
    }
}

} // namespace quillomo
