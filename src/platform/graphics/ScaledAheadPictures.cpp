#include "platform/graphics/ScaledAheadPictures.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace quillomo {
namespace {

/// How many frames a picture scaled ahead is kept after it was last drawn.
constexpr int SCALED_AHEAD_KEPT = 120;

/// The corners of a shape moved by whole pixels so that its place starts at the corner of a picture.
std::array<Vertex, 4> atCornerOf(const Vertex* corners, const SDL_Rect& placed) {
    std::array<Vertex, 4> moved{};
    const Vec2 shift{static_cast<float>(placed.x), static_cast<float>(placed.y)};
    for (std::size_t corner = 0; corner < moved.size(); ++corner) {
        moved.at(corner) = corners[corner];
        moved.at(corner).position = corners[corner].position - shift;
        moved.at(corner).color = WHITE;
    }
    return moved;
}

/// SDL's software backend draws a picture whose corners are those of a rectangle, and all of one colour, as
/// a copy of a rectangle of its pixels to the whole pixels that the corners reach into. One that it scales
/// and that reaches past the edge of the output is first scaled whole, with no blending, into a picture of
/// that size, which is then copied, blended, to its place. Those pixels, if the shape is one that can be
/// scaled ahead so: not turned over or flipped, and one that, moved to the corner of a picture of that size,
/// covers the whole of it.
std::optional<SDL_Rect> scaledWholePastTheEdge(const Vertex* corners, Size output,
                                               const ScaledAheadPictures::Cut* cut = nullptr) {
    const Vertex& first = corners[0];
    const Vertex& far = corners[2];
    const bool upright = first.position.y == corners[1].position.y &&
                         corners[1].position.x == far.position.x && far.position.y == corners[3].position.y &&
                         corners[3].position.x == first.position.x;
    const bool sameColor = std::all_of(corners, corners + 4, [&](const Vertex& corner) {
        return corner.color == first.color &&
               corner.source.x == (corner.position.x == first.position.x ? first.source.x : far.source.x) &&
               corner.source.y == (corner.position.y == first.position.y ? first.source.y : far.source.y);
    });
    // Turned over or flipped pictures are left as they are.
    if (!upright || !sameColor || first.position.x >= far.position.x || first.position.y >= far.position.y ||
        first.source.x >= far.source.x || first.source.y >= far.source.y)
        return std::nullopt;
    const float width = far.position.x - first.position.x;
    const float height = far.position.y - first.position.y;
    const SDL_Rect placed{static_cast<int>(first.position.x), static_cast<int>(first.position.y),
                          static_cast<int>(width), static_cast<int>(height)};
    const bool pastTheEdge = placed.x < 0 || placed.y < 0 || placed.x + placed.w > output.width ||
                             placed.y + placed.h > output.height;
    const auto holds = [&](const SDL_Rect& clip) {
        SDL_Rect inside{};
        return SDL_IntersectRect(&clip, &placed, &inside) == SDL_TRUE && SDL_RectEquals(&inside, &placed);
    };
    const bool cutShort = cut != nullptr && holds(cut->whole) && !holds(cut->drawn);
    if (!(pastTheEdge || cutShort) || placed.w <= 0 || placed.h <= 0)
        return std::nullopt;
    const std::array<Vertex, 4> atCorner = atCornerOf(corners, placed);
    const float shiftedX = atCorner[0].position.x;
    const float shiftedY = atCorner[0].position.y;
    if (static_cast<int>(shiftedX) != 0 || static_cast<int>(shiftedY) != 0 ||
        static_cast<int>(atCorner[2].position.x - shiftedX) != placed.w ||
        static_cast<int>(atCorner[2].position.y - shiftedY) != placed.h)
        return std::nullopt;
    return placed;
}

} // namespace

std::array<float, 4> ScaledAheadPictures::regionOf(const Vertex* corners) {
    return {corners[0].source.x, corners[0].source.y, corners[2].source.x, corners[2].source.y};
}

ScaledAheadPictures::Picture* ScaledAheadPictures::find(const std::shared_ptr<SDL_Texture>& texture,
                                                        std::uint64_t pastes,
                                                        const std::array<float, 4>& region,
                                                        const SDL_Rect& placed) {
    const auto found = std::ranges::find_if(pictures_, [&](const Picture& picture) {
        return picture.source == texture && picture.pastes == pastes && picture.region == region &&
               picture.width == placed.w && picture.height == placed.h;
    });
    return found == pictures_.end() ? nullptr : &*found;
}

void ScaledAheadPictures::noteInUse(Picture& picture) {
    picture.drawnAgain = picture.drawnAgain || picture.framesUnused > 0;
    picture.framesUnused = 0;
}

void ScaledAheadPictures::noteShown(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                                    const Vertex* corners, Size output) {
    if (!enabled_ || !texture)
        return;
    if (const std::optional<SDL_Rect> placed = scaledWholePastTheEdge(corners, output)) {
        if (Picture* const found = find(texture, pastes, regionOf(corners), *placed))
            noteInUse(*found);
    }
}

bool ScaledAheadPictures::isSteady(const std::shared_ptr<SDL_Texture>& texture, std::uint64_t pastes,
                                   const Vertex* corners, Size output, const Cut* cut) {
    const std::optional<SDL_Rect> placed = scaledWholePastTheEdge(corners, output, cut);
    if (!enabled_ || !texture || !placed)
        return false;
    const std::array region = regionOf(corners);
    if (find(texture, pastes, region, *placed) != nullptr)
        return true;
    const Asked asked{texture.get(), pastes, region, placed->w, placed->h};
    asked_.push_back(asked);
    return std::ranges::find(askedBefore_, asked) != askedBefore_.end();
}

bool ScaledAheadPictures::scalesAhead(const Vertex* corners, Size output) const {
    return enabled_ && scaledWholePastTheEdge(corners, output);
}

// A picture scaled ahead in the way that the backend scales it gives the same pixels.
SDL_Texture* ScaledAheadPictures::pictureFor(const std::shared_ptr<SDL_Renderer>& backend,
                                             const std::shared_ptr<SDL_Texture>& texture,
                                             std::uint64_t pastes, const Vertex* corners, Size output,
                                             const Cut* cut) {
    if (!enabled_ || !texture)
        return nullptr;
    const std::optional<SDL_Rect> placed = scaledWholePastTheEdge(corners, output, cut);
    if (!placed)
        return nullptr;
    const std::array region = regionOf(corners);
    if (Picture* const found = find(texture, pastes, region, *placed)) {
        noteInUse(*found);
        return found->scaled.get();
    }

    const std::array<Vertex, 4> atCorner = atCornerOf(corners, *placed);

    Uint32 format = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_QueryTexture(texture.get(), &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_GetTextureBlendMode(texture.get(), &blend) != 0)
        return nullptr;
    SDL_Texture* const made =
        SDL_CreateTexture(backend.get(), format, SDL_TEXTUREACCESS_TARGET, placed->w, placed->h);
    if (made == nullptr)
        return nullptr;
    // The deleter holds the renderer, which must outlive its textures.
    std::shared_ptr<SDL_Texture> scaled(made, [backend](SDL_Texture* old) { SDL_DestroyTexture(old); });
    SDL_SetRenderTarget(backend.get(), made);
    SDL_SetRenderDrawBlendMode(backend.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(backend.get(), 0, 0, 0, 0);
    SDL_RenderClear(backend.get());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    constexpr std::array CORNER_ORDER{0, 1, 2, 0, 2, 3};
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(backend.get(), texture.get(), reinterpret_cast<const SDL_Vertex*>(atCorner.data()),
                       static_cast<int>(atCorner.size()), CORNER_ORDER.data(),
                       static_cast<int>(CORNER_ORDER.size()));
    SDL_SetRenderTarget(backend.get(), nullptr);
    SDL_SetTextureBlendMode(texture.get(), blend);
    pictures_.push_back({.source = texture,
                         .pastes = pastes,
                         .region = region,
                         .width = placed->w,
                         .height = placed->h,
                         .scaled = std::move(scaled)});
    return made;
}

void ScaledAheadPictures::endFrame() {
    askedBefore_.swap(asked_);
    asked_.clear();
    // A picture scaled ahead is kept while it is drawn now and then; one that has been drawn in one frame
    // alone, such as a spark that grows from frame to frame, only until a frame goes by without it.
    std::erase_if(pictures_, [](Picture& picture) {
        return ++picture.framesUnused > (picture.drawnAgain ? SCALED_AHEAD_KEPT : 1);
    });
}

} // namespace quillomo
