#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

struct Services;

/// All that is only to be looked at on the title screen: the landscape, the logo, the pets on the meadow and
/// what floats above them.
class TitleScenery : public Node {
public:
    explicit TitleScenery(Services& services);

private:
    void addFloaters();
    void addPets();
    void addLogo();

    Services& services_;
};

} // namespace quillomo
