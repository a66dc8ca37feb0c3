#pragma once

#include "platform/graphics/SpriteFrame.h"
#include "platform/scene/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillomo {

class BitmapFont;
class Font;
struct Sheet;

/// Finds, loads and shares the files under the search paths. Whatever is asked for is loaded on demand. A
/// missing or damaged file is logged once, and gives an empty result.
class Resources {
public:
    Resources();
    ~Resources();

    /// The folder against which relative search paths are resolved; it is itself searched last.
    void setRoot(const std::string& folder);
    /// A name is tried in each search path in turn, and the first that holds it wins.
    void addSearchPath(const std::string& folder, bool inFront = false);
    /// Forgets which files exist, after some were added or replaced.
    void rescan();

    /// The full path of a file, if there is one; this logs nothing.
    [[nodiscard]] std::optional<std::string> find(const std::string& name);
    /// The whole of a file.
    [[nodiscard]] std::optional<std::string> read(const std::string& name);
    /// Logs, once for each name, that a resource cannot be used.
    void reportUnusable(const std::string& name);

    /// The file of that name if one exists, else the frame of that name in any sheet on the search paths.
    [[nodiscard]] SpriteFrame picture(const std::string& name);
    [[nodiscard]] bool hasPicture(const std::string& name);
    /// One frame of one sheet (".plist"), for sheets whose frame names are not unique.
    [[nodiscard]] SpriteFrame sheetFrame(const std::string& sheet, const std::string& frame);

    /// Decodes a picture file, or a sheet's texture, off the logic thread, as far as a budget of memory
    /// allows, and keeps it until it is released. `done` is called in a later step, also when the file cannot
    /// be loaded.
    void loadAsync(const std::string& pictureOrSheet, Callback done);
    /// Lets go of a picture file or a sheet. Nodes that show it keep it alive.
    void release(const std::string& pictureOrSheet);
    /// Lets go of all that no node uses.
    void releaseUnused();
    [[nodiscard]] bool isLoaded(const std::string& pictureOrSheet);

    /// Serves every font name that is not that of a ".ttf" file.
    void setDefaultFont(const std::string& name);
    [[nodiscard]] std::shared_ptr<Font> font(const std::string& name);
    [[nodiscard]] std::shared_ptr<const BitmapFont> bitmapFont(const std::string& name);

    /// How many pixels the window has for a point of its canvas. Pictures that are decoded from now on have
    /// no more than that; 0, as without a window, decodes them as their files stand.
    void setShownPixelsPerPoint(float pixelsPerPoint);
    /// Decoding ahead only pays when frames are drawn, so it is off until a window turns it on. While it is
    /// off, a load arrives in the very next step.
    void setDecodesAhead(bool decodes);
    /// Hands over the loads that have arrived; the director calls this once a step.
    void deliverLoads();
    /// The next of the pictures that were decoded ahead, in the order that they arrived, while it has not
    /// been drawn: a window uploads one now and then, so that the frame which first shows it is none the
    /// slower. Null when there is none.
    [[nodiscard]] std::shared_ptr<Texture> nextToUploadAhead();

private:
    struct State;

    [[nodiscard]] std::vector<std::string> searchedFolders() const;
    [[nodiscard]] const Sheet* sheet(const std::string& path);
    [[nodiscard]] const Sheet* sheetWithFrame(const std::string& frame);
    [[nodiscard]] SpriteFrame frameOf(const Sheet* sheet, const std::string& frame);
    [[nodiscard]] std::shared_ptr<Texture> texture(const std::string& path);
    [[nodiscard]] std::optional<std::string> texturePath(const std::string& pictureOrSheet);

    std::unique_ptr<State> state_;
};

} // namespace quillomo
