/*
 * Loads animation and particle files through the resources and shares the results as pointers to
 * constant data. The parsers of MotionFiles do the reading, and readFile turns their exceptions
 * into empty results. What find returns has to be registered by load first, while folders and
 * particles read their files on first use. Failed reads are remembered too, so a bad file is not
 * tried at every call.
 */
#include "platform/animation/AnimationLibrary.h"

#include "base/Log.h"
#include "platform/animation/MotionFiles.h"
#include "platform/resources/Resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <type_traits>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

constexpr const char* INDEX_FILE = "res/animations.xml";

template <typename Reader>
auto readFile(Resources& resources, const std::string& file, Reader reader)
    -> std::optional<std::invoke_result_t<Reader, std::string>> {
    const auto text = resources.read(file);
    if (!text)
        return std::nullopt;
    // Only damage found by the reader is caught here; any other exception passes on to the caller.
    try {
        return reader(*text);
    } catch (const DamagedMotionFile& error) {
        logDebug("{}", error.what());
        resources.reportUnusable(file);
        return std::nullopt;
    }
}

/// The atlas, with the picture that it names as a name for the resources.
AtlasFile readAtlasBeside(const std::string& text, const std::string& atlas) {
    AtlasFile file = readAtlas(text);
    if (file.picture.empty())
        return file;
    // The name counts from the atlas's folder: "../b/x.png" in "res/a/texture.xml" becomes
    // "res/b/x.png". Normalising first leaves ".." at the front only if the path climbs out of the
    // tree.
    const fs::path picture = (fs::path(atlas).parent_path() / file.picture).lexically_normal();
    // Baked atlases name pictures of other folders of the same tree, and nothing beyond it.
    if (picture.is_absolute() || picture.empty() || *picture.begin() == "..")
        throw DamagedMotionFile(fmt::format("the picture {} lies outside the resources", file.picture));
    // Gives forward slashes on every platform.
    file.picture = picture.generic_string();
    return file;
}

std::optional<AtlasFile> readAtlasOf(Resources& resources, const AnimationFiles& files) {
    return readFile(resources, files.atlas,
                    [&](const std::string& text) { return readAtlasBeside(text, files.atlas); });
}

// Returns a reference into one of its arguments, so both must outlive its use.
const std::string& pictureIn(const AtlasFile& atlas, const AnimationFiles& files) {
    return atlas.picture.empty() ? files.picture : atlas.picture;
}

} // namespace

AnimationFiles AnimationFiles::in(const std::string& folder) {
    return {folder + "/skeleton.xml", folder + "/texture.xml", folder + "/texture.png"};
}

void AnimationLibrary::load(const AnimationFiles& files) {
    // An update changes the full path of the files that it brings, and they are then read anew.
    if (!filesRead_.insert(resources_.find(files.skeleton).value_or(files.skeleton)).second)
        return;
    // The atlas comes first because the slots copy their regions and boxes from its pieces.
    const auto atlas = readAtlasOf(resources_, files);
    if (!atlas)
        return;
    auto animations = readFile(resources_, files.skeleton,
                               [&](const std::string& text) { return readAnimations(text, atlas->pieces); });
    if (!animations)
        return;
    for (AnimationData& animation : *animations) {
        animation.picture = pictureIn(*atlas, files);
        // Registration starts only after the whole skeleton has been parsed, so a damaged one
        // registers nothing. A name that is already taken gets the new data, while holders of the
        // old pointer keep what they have.
        auto& entry = animations_[animation.name];
        entry = std::make_shared<const AnimationData>(std::move(animation));
    }
}

std::string AnimationLibrary::pictureOf(const AnimationFiles& files) {
    // A missing atlas is logged when its animations are loaded.
    const auto atlas = resources_.find(files.atlas) ? readAtlasOf(resources_, files) : std::nullopt;
    return atlas ? pictureIn(*atlas, files) : files.picture;
}

std::shared_ptr<const AnimationData> AnimationLibrary::find(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

const std::map<std::string, std::string>& AnimationLibrary::folders() {
    if (!folders_) {
        // Without a usable index an empty map is stored, which also counts as read.
        folders_ = readFile(resources_, INDEX_FILE, readAnimationIndex)
                       .value_or(std::map<std::string, std::string>());
    }
    return *folders_;
}

std::shared_ptr<const ParticleData> AnimationLibrary::particles(const std::string& file) {
    // The null entry is made before the file is read and stays if that fails, so later calls
    // return null at once.
    const auto [entry, isNew] = particles_.try_emplace(file);
    if (isNew) {
        if (auto data = readFile(resources_, file, readParticles))
            entry->second = std::make_shared<const ParticleData>(std::move(*data));
    }
    return entry->second;
}

} // namespace quillomo
