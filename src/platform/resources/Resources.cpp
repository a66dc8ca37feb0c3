/*
 * Turns names into paths, and paths into sheets, textures and fonts that later calls share through
 * the caches in `State`. A picture name leads through `find` to a file, or else through an index
 * of sheet frames, and both ways take their page from `texture`. `loadAsync` only queues a load;
 * `deliverLoads` must be called repeatedly to hand loads over in the order they were asked for and
 * to start further decodes. The caches and queues have no locks, so these methods belong on one
 * thread, and only the decoding itself runs on others.
 */
#include "platform/resources/Resources.h"

#include "base/Log.h"
#include "platform/graphics/Texture.h"
#include "platform/io/Files.h"
#include "platform/resources/Sheet.h"
#include "platform/scene/ErrorHook.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <future>
#include <set>
#include <string_view>
#include <unordered_map>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t DECODING_THREADS = 3;
/// Screens ask for far more than they come to draw. What lies beyond this many pixels that wait for their
/// first drawing is decoded only when that comes.
constexpr float MOST_PIXELS_AHEAD = 7e6F;

template <typename T>
using ByName = std::unordered_map<std::string, T>;

struct CachedTexture {
    /// Null after a release; `alive` then still finds a texture that nodes keep.
    std::shared_ptr<Texture> held;
    // Owns nothing, so its count shows `releaseUnused` whether anyone besides the cache holds the
    // texture.
    std::weak_ptr<Texture> alive;
};

// A request in the queue. It shares ownership of its texture, so a release while the decode is
// pending does not destroy it.
struct Load {
    std::string path;
    /// Null when there is nothing to decode.
    std::shared_ptr<Texture> texture;
    Callback done;
    // Not valid until `deliverLoads` starts the decode. As it comes from `std::async`, destroying
    // it waits for a decode that is still running.
    std::future<std::optional<Image>> decoding;

    // Asks without blocking. A load without a texture counts as arrived from the start; one whose
    // decode has not begun does not.
    [[nodiscard]] bool hasArrived() const {
        return !texture ||
               (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    }
};

// A folder that cannot be opened gives an empty set, and an error on the way ends the walk with
// what was found so far. The set sorts the paths because directories are listed in no fixed order,
// and the order decides which sheet wins a frame name that several share.
std::set<std::string> sheetFilesUnder(const std::string& folder) {
    std::set<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Normalised as in `fileIn`, so that a sheet reached by its frame or by its name has one
        // entry in `State::sheets`.
        if (entry->path().native().ends_with(".plist"))
            files.insert(entry->path().lexically_normal().string());
    }
    return files;
}

/// A search path with the names in it, which spare most look-ups a question to the file system.
struct ListedFolder {
    fs::path path;
    std::set<std::string, std::less<>> names;

    explicit ListedFolder(const std::string& folder) : path(folder) {
        std::error_code error;
        for (fs::directory_iterator entry(path / ".", error), end; !error && entry != end;
             entry.increment(error))
            names.insert(entry->path().filename().string());
    }

    // Compares only the first part of the name: for "ui/button.png" it looks for "ui". True means
    // no more than that `fileIn` is worth asking. Absolute names and those that start with a dot
    // cannot be judged by the listing, so they pass.
    [[nodiscard]] bool mayHold(std::string_view name) const {
        return name.starts_with('/') || name.starts_with('.') ||
               names.contains(name.substr(0, name.find('/')));
    }
};

// An absolute name replaces the folder in the join. Normalising gives one spelling to each path,
// which the caches use as their key. A directory or a failed query counts as no file.
std::optional<std::string> fileIn(const fs::path& folder, const std::string& name) {
    const fs::path path = (folder / name).lexically_normal();
    std::error_code error;
    return fs::is_regular_file(path, error) ? std::optional(path.string()) : std::nullopt;
}

} // namespace

struct Resources::State {
    std::string root;
    std::vector<std::string> searchPaths;
    std::string defaultFont;
    bool decodesAhead = false;
    float shownPixelsPerPoint = 0;
    std::vector<ListedFolder> listed;
    // An entry without a value records a miss, so that it is not searched for again before
    // `rescan`.
    ByName<std::optional<std::string>> paths;
    ByName<std::optional<Sheet>> sheets;
    // Unset until the first look-up by frame. It points into `sheets`, whose elements stay in
    // place as the map grows, so it must be dropped whenever that map is cleared.
    std::optional<ByName<const Sheet*>> sheetsByFrame;
    ByName<CachedTexture> textures;
    ByName<std::shared_ptr<Font>> fonts;
    ByName<std::shared_ptr<const BitmapFont>> bitmapFonts;
    std::set<std::string> reported;
    std::deque<Load> loads;
    // Weak, so that waiting for an upload keeps no texture alive.
    std::deque<std::weak_ptr<Texture>> toUploadAhead;

    // Walks the textures rather than the loads, so that a file which two loads share is counted
    // once. Textures that the cache has released are left out.
    [[nodiscard]] float pixelsAhead() const {
        float pixels = 0;
        for (const auto& [path, cached] : textures) {
            const bool isLoading = std::ranges::any_of(
                loads, [&held = cached.held](const Load& load) { return load.texture == held; });
            if (cached.held && (isLoading || cached.held->awaitsDrawing()))
                pixels += cached.held->decodedSize().width * cached.held->decodedSize().height;
        }
        return pixels;
    }
};

Resources::Resources() : state_(std::make_unique<State>()) {}

Resources::~Resources() = default;

void Resources::setRoot(const std::string& folder) {
    state_->root = folder;
    rescan();
}

void Resources::addSearchPath(const std::string& folder, bool inFront) {
    auto& paths = state_->searchPaths;
    // Removing the folder first makes a repeated call move it: with a and b listed, adding b in
    // front gives b, a.
    std::erase(paths, folder);
    paths.insert(inFront ? paths.begin() : paths.end(), folder);
    rescan();
}

// Pointers that `sheet` handed out are invalid after this. Textures and fonts that were already
// made stay cached.
void Resources::rescan() {
    state_->listed.clear();
    state_->paths.clear();
    state_->sheetsByFrame.reset();
    state_->sheets.clear();
}

std::vector<std::string> Resources::searchedFolders() const {
    std::vector<std::string> folders;
    for (const std::string& folder : state_->searchPaths)
        folders.push_back((fs::path(state_->root) / folder).string());
    folders.push_back(state_->root);
    return folders;
}

std::optional<std::string> Resources::find(const std::string& name) {
    const auto [entry, isNew] = state_->paths.try_emplace(name);
    if (!isNew)
        return entry->second;
    // Listed on the first look-up after a change, so that several calls to `addSearchPath` cost
    // one listing. A file added to a search path later may stay unseen until `rescan`.
    if (state_->listed.empty()) {
        for (const std::string& folder : state_->searchPaths)
            state_->listed.emplace_back((fs::path(state_->root) / folder).string());
    }
    for (const ListedFolder& folder : state_->listed) {
        if (auto path = folder.mayHold(name) ? fileIn(folder.path, name) : std::nullopt)
            return entry->second = std::move(path);
    }
    // The root is not listed in advance; the file system is asked about each new name that gets
    // this far.
    return entry->second = fileIn(state_->root, name);
}

std::optional<std::string> Resources::read(const std::string& name) {
    auto content = readFile(find(name).value_or(""));
    if (!content)
        reportUnusable(name);
    return content;
}

void Resources::reportUnusable(const std::string& name) {
    if (state_->reported.insert(name).second)
        logError("Cannot use the resource {}", name);
}

const Sheet* Resources::sheet(const std::string& path) {
    // A sheet that fails to load leaves an empty entry, and is not parsed again until `rescan`.
    const auto [entry, isNew] = state_->sheets.try_emplace(path);
    if (isNew)
        entry->second = Sheet::load(path);
    return entry->second ? &*entry->second : nullptr;
}

const Sheet* Resources::sheetWithFrame(const std::string& frame) {
    auto& index = state_->sheetsByFrame;
    if (!index) {
        // The root may be any folder at all, so it is combed only when it is the one place to look.
        std::vector<std::string> folders = searchedFolders();
        // The root comes last in the list. With two search paths, three folders become two and the
        // root drops out; with none, the one folder left is the root itself.
        folders.resize(std::max<std::size_t>(1, folders.size() - 1));
        index.emplace();
        for (const std::string& folder : folders) {
            for (const std::string& path : sheetFilesUnder(folder)) {
                if (const Sheet* found = sheet(path)) {
                    // `emplace` keeps an entry that exists, so the first sheet in search order
                    // wins a shared frame name.
                    for (const auto& entry : found->frames)
                        index->emplace(entry.first, found);
                }
            }
        }
    }
    const auto found = index->find(frame);
    return found == index->end() ? nullptr : found->second;
}

std::shared_ptr<Texture> Resources::texture(const std::string& path) {
    CachedTexture& cached = state_->textures[path];
    // Takes back a texture that was released but is still in use, so that one file does not end up
    // with two textures.
    cached.held = cached.alive.lock();
    if (!cached.held) {
        if (const std::optional<Size> size = Image::measure(path)) {
            cached.alive = cached.held =
                std::make_shared<Texture>(path, *size, Image::pixelsPerPointOf(path));
            cached.held->showAt(state_->shownPixelsPerPoint);
        } else
            reportUnusable(path);
    }
    return cached.held;
}

SpriteFrame Resources::frameOf(const Sheet* sheet, const std::string& frame) {
    if (!sheet || !sheet->frames.contains(frame)) {
        reportUnusable(frame);
        return {};
    }
    const auto page = texture(sheet->texturePath);
    // Cuts the region to the page, so that a sheet cannot name pixels outside its texture.
    return page ? SpriteFrame{page, sheet->frames.at(frame).intersection(Rect(page->size()))} : SpriteFrame();
}

SpriteFrame Resources::picture(const std::string& name) {
    const std::optional<std::string> path = find(name);
    if (!path)
        return frameOf(sheetWithFrame(name), name);
    const auto whole = texture(*path);
    return whole ? SpriteFrame{whole, Rect(whole->size())} : SpriteFrame();
}

bool Resources::hasPicture(const std::string& name) {
    return find(name) || sheetWithFrame(name);
}

SpriteFrame Resources::sheetFrame(const std::string& sheetName, const std::string& frame) {
    const Sheet* found = sheet(find(sheetName).value_or(""));
    if (!found) {
        reportUnusable(sheetName);
        return {};
    }
    return frameOf(found, frame);
}

// Maps a sheet to the file of its texture and any other name to its own path, so that loading,
// releasing and `isLoaded` all use the same key.
std::optional<std::string> Resources::texturePath(const std::string& pictureOrSheet) {
    std::optional<std::string> path = find(pictureOrSheet);
    if (!path || !path->ends_with(".plist"))
        return path;
    const Sheet* found = sheet(*path);
    return found ? std::optional(found->texturePath) : std::nullopt;
}

void Resources::loadAsync(const std::string& pictureOrSheet, Callback done) {
    Load load{.done = std::move(done)};
    if (const auto path = texturePath(pictureOrSheet)) {
        load.path = *path;
        // The budget is checked before this picture is added, so the last one admitted may exceed
        // it. With one picture of 2048 by 2048 waiting (about 4.2 million pixels) a second is let
        // in, and at 8.4 million a third is not. A load refused here still keeps its texture and
        // its place in the queue, but has nothing to wait for.
        if (auto wanted = texture(*path); wanted && state_->decodesAhead && !wanted->isDecoded() &&
                                          state_->pixelsAhead() < MOST_PIXELS_AHEAD)
            load.texture = std::move(wanted);
    } else {
        reportUnusable(pictureOrSheet);
    }
    state_->loads.push_back(std::move(load));
}

void Resources::deliverLoads() {
    auto& loads = state_->loads;
    // Stops at the first load that is still pending, so a later one never overtakes it. `left` is
    // fixed beforehand: a load that a callback queues waits for the next call, even if it has
    // nothing to decode.
    for (std::size_t left = loads.size(); left > 0 && loads.front().hasArrived(); --left) {
        // Taken off the queue before its callback runs, since that may add loads.
        Load load = std::move(loads.front());
        loads.pop_front();
        if (load.texture) {
            // Two loads of one file may both have been decoding; the second is not wanted.
            if (!load.texture->isDecoded())
                state_->toUploadAhead.push_back(load.texture);
            // A failed decode supplies an empty image, and the callback still runs.
            load.texture->supply(load.decoding.get().value_or(Image()));
        }
        if (load.done)
            runGuarded(load.done);
    }

    std::size_t decoding = 0;
    // Goes from the front and counts the decodes still running, so at most `DECODING_THREADS` are
    // under way. Loads that have arrived but wait behind a slower one take up no place.
    for (auto load = loads.begin(); load != loads.end() && decoding < DECODING_THREADS; ++load) {
        if (load->texture && !load->decoding.valid())
            load->decoding = std::async(std::launch::async, load->texture->decoding(false));
        decoding += load->hasArrived() ? 0 : 1;
    }
}

// Each entry is taken off as it is looked at, so it is offered once; those already drawn or
// destroyed are skipped.
std::shared_ptr<Texture> Resources::nextToUploadAhead() {
    auto& waiting = state_->toUploadAhead;
    while (!waiting.empty()) {
        std::shared_ptr<Texture> next = waiting.front().lock();
        waiting.pop_front();
        if (next && next->awaitsDrawing())
            return next;
    }
    return nullptr;
}

void Resources::setShownPixelsPerPoint(float pixelsPerPoint) {
    state_->shownPixelsPerPoint = pixelsPerPoint;
    // Goes through `alive`, to reach also the textures that were released but are still shown.
    for (auto& [path, cached] : state_->textures) {
        if (const std::shared_ptr<Texture> texture = cached.alive.lock())
            texture->showAt(pixelsPerPoint);
    }
}

void Resources::setDecodesAhead(bool decodes) {
    state_->decodesAhead = decodes;
}

void Resources::release(const std::string& pictureOrSheet) {
    if (const auto path = texturePath(pictureOrSheet))
        state_->textures[*path].held.reset();
}

void Resources::releaseUnused() {
    std::erase_if(state_->bitmapFonts, [](const auto& entry) { return entry.second.use_count() == 1; });
    // A texture goes when the cache is its only owner (count 1 with `held` set), or when nobody
    // owns it (count 0 without). One that was released but is still in use has count 1 without
    // `held`, and stays.
    std::erase_if(state_->textures, [](const auto& entry) {
        return entry.second.alive.use_count() == (entry.second.held ? 1 : 0);
    });
}

// True once the cache holds the texture, which can be before its pixels are decoded.
bool Resources::isLoaded(const std::string& pictureOrSheet) {
    const auto found = state_->textures.find(texturePath(pictureOrSheet).value_or(""));
    return found != state_->textures.end() && found->second.held;
}

void Resources::setDefaultFont(const std::string& name) {
    state_->defaultFont = name;
}

std::shared_ptr<Font> Resources::font(const std::string& name) {
    const std::string& file = name.ends_with(".ttf") ? name : state_->defaultFont;
    // A font that fails to open stays as a null entry and is not tried again.
    const auto [entry, isNew] = state_->fonts.try_emplace(file);
    if (isNew)
        entry->second = Font::open(find(file).value_or(""));
    if (!entry->second)
        reportUnusable(file);
    return entry->second;
}

std::shared_ptr<const BitmapFont> Resources::bitmapFont(const std::string& name) {
    const auto [entry, isNew] = state_->bitmapFonts.try_emplace(name);
    if (isNew)
        entry->second = BitmapFont::load(*this, name);
    if (!entry->second)
        reportUnusable(name);
    return entry->second;
}

} // namespace quillomo
