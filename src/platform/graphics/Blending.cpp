/*
 * Composes an SDL blend mode that adds the source unscaled to the target scaled by one minus the
 * source's alpha.
 */
#include "platform/graphics/Blending.h"

#include <SDL.h>

namespace quillomo {

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace quillomo
