#pragma once

#include "app/modules/Navigation.h"
#include "app/ui/KeyEventManage.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace quillomo {

class Label;
class Panel;
struct Services;

/// Where diamonds are turned into packages, coins, stamina and items. It is pushed over the running scene.
class StoreScene : public Scene, public Closable {
public:
    explicit StoreScene(Services& services, StoreTab tab = StoreTab::Packages);

    void close() override;

private:
    struct Tab {
        StoreTab shows;
        Node* button;
        Label* label;
    };

    [[nodiscard]] Panel& addPanel();
    void addTabs();
    void addFootBar();
    void changeItem(StoreTab chosen);
    [[nodiscard]] Node& addList(StoreTab tab);

    Services& services_;
    Panel& panel_;
    Node& pointer_;
    std::vector<Tab> tabs_;
    NodeRef<> list_;
    bool closed_ = false;
};

} // namespace quillomo
