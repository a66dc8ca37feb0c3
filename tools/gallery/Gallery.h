#pragma once

#include "support/AppHarness.h"

#include <functional>
#include <string>
#include <vector>

namespace quillomo {

/// The screens that can be drawn. Each file "screens/Xyz.cpp" defines `void addXyz(Gallery&)`, which the
/// build finds by the file's name.
class Gallery {
public:
    /// Brings a freshly started game to the moment to be drawn, through the services or by taps.
    using Staging = std::function<void(AppHarness&)>;

    struct Screen {
        std::string name;
        HarnessOptions options;
        Staging stage;
    };

    /// A name begins with that of its family, as in "store-coins".
    void add(std::string name, Staging stage) { add(std::move(name), {}, std::move(stage)); }
    void add(std::string name, HarnessOptions options, Staging stage);

    /// The screen of that name or, if there is none, those whose names begin so.
    [[nodiscard]] std::vector<Screen> matching(const std::string& name) const;

private:
    std::vector<Screen> screens_;
};

/// Made by the build from the names of the files in "screens".
void addAllScreens(Gallery& gallery);

} // namespace quillomo
