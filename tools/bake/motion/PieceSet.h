#pragma once

#include "bake/Atlas.h"
#include "bake/Pictures.h"
#include "bake/motion/Script.h"

#include <map>

namespace quillomo {

class Plan;

/// The drawings of an animation or of a particle system, and how finely they are baked.
struct ArtSettings {
    std::vector<std::filesystem::path> drawings;
    /// Pixels for a point on screen.
    double resolution = 1.25;

    /// Takes an `art` or a `resolution` line; false for any other.
    bool take(const ScriptLine& line);
};

/// Where a piece was baked to, as the texts of the baked files.
struct BakedPiece {
    /// In pixels of the atlas.
    std::string region;
    /// In its drawing, with the y axis pointing up.
    std::string box;
};

struct BakedAtlas {
    /// The file that holds the pieces, which may be that of an identical atlas.
    std::filesystem::path picture;
    /// By name.
    std::map<std::string, BakedPiece> pieces;
};

/// The pieces that one script cuts out of its drawings, which share one atlas.
class PieceSet {
public:
    explicit PieceSet(Plan& plan) : plan_(plan) {}

    /// Asks for the element `id`, to be shown `width` points wide or, if that is 0, as drawn. Returns the
    /// piece's name.
    [[nodiscard]] std::string add(const std::string& id, double width, const ArtSettings& art,
                                  const ScriptLine& line);
    /// Each colour of "#f44~red.light" as "rrggbb".
    [[nodiscard]] std::vector<std::string> tints(const std::string& text, const ScriptLine& line) const;

    /// Trims the pieces and plans their atlas.
    [[nodiscard]] BakedAtlas bake(const std::filesystem::path& picture, const Origin& origin,
                                  AtlasSharing sharing = AtlasSharing::Alone) const;

private:
    struct Piece {
        std::string name;
        /// The whole drawing, with all else hidden.
        Drawing drawing;
        /// 0 for a piece that is shown as drawn.
        int pixelsWide = 0;
        double resolution = 1;
    };

    [[nodiscard]] const Drawing& drawing(const std::filesystem::path& file, const ScriptLine& line);
    [[nodiscard]] Drawing isolate(const std::string& id, const ArtSettings& art, const ScriptLine& line);

    Plan& plan_;
    std::map<std::pair<std::filesystem::path, Parameters>, Drawing> drawings_;
    std::vector<Piece> pieces_;
    /// The fewest pixels that any piece has for a point of the size that it is shown at, or its resolution
    /// where that is more; 0 while there is none.
    double pixelsPerPoint_ = 0;
};

} // namespace quillomo
