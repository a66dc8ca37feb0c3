#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quillomo {

struct AnimationData;
struct ParticleData;
class Resources;

/// The three files that hold one or more animations.
struct AnimationFiles {
    std::string skeleton;
    std::string atlas;
    /// The picture of an atlas that names none.
    std::string picture;

    /// The files of a folder, under their usual names.
    [[nodiscard]] static AnimationFiles in(const std::string& folder);
};

/// Reads and shares the definitions of animations and particle systems. A missing or damaged file is logged
/// once, and gives nothing.
class AnimationLibrary {
public:
    explicit AnimationLibrary(Resources& resources) : resources_(resources) {}

    /// Registers the animations of these files under their names. Files read before are not read again.
    void load(const AnimationFiles& files);
    /// The picture that the atlas's pieces lie in: the one that it names, else `files.picture`. Logs nothing
    /// for a missing atlas.
    [[nodiscard]] std::string pictureOf(const AnimationFiles& files);
    /// Null unless an animation of this name is registered.
    [[nodiscard]] std::shared_ptr<const AnimationData> find(const std::string& name) const;
    /// The folder of every animation that there is, loaded or not, by the animation's name.
    [[nodiscard]] const std::map<std::string, std::string>& folders();

    /// Reads the file when it is first asked for.
    [[nodiscard]] std::shared_ptr<const ParticleData> particles(const std::string& file);

private:
    Resources& resources_;
    std::set<std::string> filesRead_;
    std::map<std::string, std::shared_ptr<const AnimationData>> animations_;
    std::map<std::string, std::shared_ptr<const ParticleData>> particles_;
    std::optional<std::map<std::string, std::string>> folders_;
};

} // namespace quillomo
