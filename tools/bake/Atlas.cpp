/*
 * Packs pictures into one sheet and plans the job that will draw it. `addAtlas` settles the places
 * at once, so the caller can use the frames before any pixel exists; `compose` runs later, when
 * the plan calls the maker. Frames and pictures share their index from packing to pasting, so
 * neither list may be reordered.
 */
#include "bake/Atlas.h"

#include "bake/Parallel.h"
#include "bake/Plan.h"
#include "bake/image/Render.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace quillomo {
namespace {

/// Each picture's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int RIM = 1;
constexpr int SIDE_STEP = 128;
constexpr int LARGEST_SIDE = 4096;

// The packer sees each picture with its rim, and the frame is then drawn in again: a picture of 30
// x 20 takes up 32 x 22, and at the corner its frame is 1, 1, 30, 20.
std::optional<Atlas> packInto(int side, const std::vector<Picture>& pictures) {
    std::vector<stbrp_rect> rects;
    for (const Picture& picture : pictures)
        rects.push_back({.w = picture.drawing.width + 2 * RIM, .h = picture.drawing.height + 2 * RIM});
    // With as many nodes as the side has pixels, stb_rect_pack need not round widths up to coarser
    // steps.
    std::vector<stbrp_node> nodes(side);
    stbrp_context packer;
    stbrp_init_target(&packer, side, side, nodes.data(), side);
    if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size())))
        return std::nullopt;

    // The size shrinks to what is used. Starting from 1 keeps an atlas without pictures from
    // having no pixels.
    Atlas atlas{.width = 1, .height = 1};
    for (const stbrp_rect& rect : rects) {
        atlas.frames.push_back({rect.x + RIM, rect.y + RIM, rect.w - 2 * RIM, rect.h - 2 * RIM});
        atlas.width = std::max(atlas.width, rect.x + rect.w);
        atlas.height = std::max(atlas.height, rect.y + rect.h);
    }
    return atlas;
}

// Tries squares of 128, 256 and so on up to 4096 and takes the first that holds everything.
Atlas pack(const std::vector<Picture>& pictures, const Origin& origin) {
    for (int side = SIDE_STEP; side <= LARGEST_SIDE; side += SIDE_STEP) {
        if (const auto atlas = packInto(side, pictures))
            return *atlas;
    }
    throw SourceError(origin, fmt::format("the pictures do not fit into {0} x {0} pixels", LARGEST_SIDE));
}

void requireDistinctNames(const std::vector<Picture>& pictures) {
    std::map<std::string, Origin> origins;
    for (const auto& [name, drawing] : pictures) {
        // `emplace` leaves the first entry in place, so the error appears at the second picture
        // and names the origin of the first.
        if (const auto [other, added] = origins.emplace(name, drawing.origin); !added)
            throw SourceError(drawing.origin, name + " is already made by " + other->second.text());
    }
}

std::string compose(const Atlas& atlas, const std::vector<Picture>& pictures, const Cache& cache,
                    double pixelsPerPoint) {
    Image image(atlas.width, atlas.height);
    // The packed places do not overlap, rims included, so each index writes to pixels of its own.
    parallelFor(pictures.size(), [&](size_t index) {
        const Drawing& drawing = pictures[index].drawing;
        const std::string png = cache.fetch(recipeOf(drawing), [&] { return render(drawing).toPng(); });
        image.paste(Image::fromPng(png), atlas.frames[index].x, atlas.frames[index].y, RIM);
    });
    return image.toPng(pixelsPerPoint);
}

} // namespace

Atlas addAtlas(Plan& plan, const std::filesystem::path& path, const std::vector<Picture>& pictures,
               const Origin& origin, AtlasSharing sharing, double pixelsPerPoint) {
    requireDistinctNames(pictures);
    Atlas atlas = pack(pictures, origin);
    atlas.picture = path;
    // The places follow from the pictures and their order, so the recipe holds all that the bytes depend on.
    std::string recipe = pixelsPerPoint == 1 ? "atlas" : fmt::format("atlas {:g}", pixelsPerPoint);
    for (const Picture& picture : pictures)
        recipe += recipeOf(picture.drawing);
    // The maker keeps copies of the atlas and pictures but only a reference to the plan, which
    // must still exist when the job runs.
    Plan::Maker make = [atlas, pictures, &plan, pixelsPerPoint] {
        return compose(atlas, pictures, plan.cache(), pixelsPerPoint);
    };
    if (sharing == AtlasSharing::WithIdentical)
        atlas.picture = plan.addSharedJob(path, std::move(recipe), std::move(make), origin);
    else
        plan.addJob(path, std::move(recipe), std::move(make), origin);
    return atlas;
}

} // namespace quillomo
