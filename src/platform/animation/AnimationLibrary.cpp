#include "platform/animation/AnimationLibrary.h"

#include "base/Log.h"
#include "platform/animation/MotionFiles.h"
#include "platform/resources/Resources.h"

#include <type_traits>

namespace quillomo {
namespace {

constexpr const char* INDEX_FILE = "res/animations.xml";

template <typename Reader>
auto readFile(Resources& resources, const std::string& file, Reader reader)
    -> std::optional<std::invoke_result_t<Reader, std::string>> {
    const auto text = resources.read(file);
    if (!text)
        return std::nullopt;
    try {
        return reader(*text);
    } catch (const DamagedMotionFile& error) {
        logDebug("{}", error.what());
        resources.reportUnusable(file);
        return std::nullopt;
    }
}

} // namespace

AnimationFiles AnimationFiles::in(const std::string& folder) {
    return {folder + "/skeleton.xml", folder + "/texture.xml", folder + "/texture.png"};
}

void AnimationLibrary::load(const AnimationFiles& files) {
    // An update changes the full path of the files that it brings, and they are then read anew.
    if (!filesRead_.insert(resources_.find(files.skeleton).value_or(files.skeleton)).second)
        return;
    const auto pieces = readFile(resources_, files.atlas, readAtlasPieces);
    if (!pieces)
        return;
    auto animations = readFile(resources_, files.skeleton,
                               [&](const std::string& text) { return readAnimations(text, *pieces); });
    if (!animations)
        return;
    for (AnimationData& animation : *animations) {
        animation.picture = files.picture;
        auto& entry = animations_[animation.name];
        entry = std::make_shared<const AnimationData>(std::move(animation));
    }
}

std::shared_ptr<const AnimationData> AnimationLibrary::find(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

const std::map<std::string, std::string>& AnimationLibrary::folders() {
    if (!folders_) {
        folders_ = readFile(resources_, INDEX_FILE, readAnimationIndex)
                       .value_or(std::map<std::string, std::string>());
    }
    return *folders_;
}

std::shared_ptr<const ParticleData> AnimationLibrary::particles(const std::string& file) {
    const auto [entry, isNew] = particles_.try_emplace(file);
    if (isNew) {
        if (auto data = readFile(resources_, file, readParticles))
            entry->second = std::make_shared<const ParticleData>(std::move(*data));
    }
    return entry->second;
}

} // namespace quillomo
