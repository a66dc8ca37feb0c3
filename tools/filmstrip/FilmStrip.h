#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

struct AnimationData;
struct Motion;
class AnimationLibrary;
class Resources;

/// Rows of frames, from the node's origin downward: one for each motion of an animation, or one for a
/// particle system. They have the size at which the game shows them, unless that is too large for a frame.
class FilmStrip : public Node {
public:
    FilmStrip(Resources& resources, AnimationLibrary& library, float width, int frames);

    /// Takes the name of an animation, of a folder of animations or of a particle file.
    void addRows(const std::string& name);

    [[nodiscard]] float height() const { return height_; }

private:
    /// Fills a frame; `progress` lies between 0 and 1.
    using FrameMaker = std::function<void(Node& stage, double progress)>;

    void addMotion(const std::shared_ptr<const AnimationData>& data, const Motion& motion);
    void addParticles(const std::string& file);
    void addRow(const std::string& title, const Rect& view, const FrameMaker& makeFrame);

    Resources& resources_;
    AnimationLibrary& library_;
    float frameWidth_;
    int frames_;
    float height_ = 0;
};

} // namespace quillomo
