#pragma once

#include "platform/graphics/Image.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"
#include "platform/scene/InputDispatcher.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace quillomo {

/// An empty running scene with no game behind it, and a folder for its resources.
class BareStage : public testing::Test {
protected:
    BareStage() {
        resources.setRoot(folder.path());
        director.pushScene(scene);
        director.step();
    }

    void step(int count = 1) {
        while (count-- > 0)
            director.step();
    }

    void tap(Vec2 position) {
        input.press(position);
        input.release(position);
        step();
    }

    /// Saves a picture among the resources and returns its name.
    std::string picture(const std::string& name, const Image& image) {
        EXPECT_TRUE(image.savePng(folder / name));
        resources.rescan();
        return name;
    }

    /// Makes the game's own font the default one.
    void useFont() {
        resources.addSearchPath(std::filesystem::read_symlink("/proc/self/exe").replace_filename("res"));
        resources.setDefaultFont("font/fang.ttf");
    }

    /// What the callbacks of a test have seen, in order. It outlives the scene.
    std::vector<std::string> seen;
    LogCapture log;
    TemporaryFolder folder;
    Director director;
    Resources& resources = director.resources();
    InputDispatcher& input = director.input();
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(director);

public:
    /// A callback that adds the word to `seen`.
    Callback note(std::string word) {
        return [this, word = std::move(word)] { seen.push_back(word); };
    }
};

} // namespace quillomo
