/*
 * Keeps one reusable render target that grows on demand and is freed by EndFrame after a frame
 * without an Acquire.
 */
#include "engine/sdl/ScratchLayer.h"

#include <algorithm>

namespace engine {
namespace {
// Rounds up to a whole step, with at least one step: 0 and 256 give 256, 257 gives 512.
int RoundUp(int side) {
    return (std::max(side, 1) + ScratchLayer::kStep - 1) / ScratchLayer::kStep *
           ScratchLayer::kStep;
}
}  // namespace

SDL_Texture* ScratchLayer::Acquire(SDL_Renderer* renderer, int width, int height) {
    usedThisFrame_ = true;
    if (texture_ && size_.x >= width && size_.y >= height)
        return texture_.get();
    // Never smaller than before: a shape that moves between sizes keeps one layer.
    const SDL_Point want{std::max(RoundUp(width), size_.x), std::max(RoundUp(height), size_.y)};
    // The old texture goes before the new one is made, so both are not held together, and the zero
    // size stays true if creation fails.
    texture_.reset();
    size_ = {0, 0};
    if (!SDL_RenderTargetSupported(renderer))
        return nullptr;
    texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     want.x, want.y));
    if (!texture_)
        return nullptr;
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    size_ = want;
    return texture_.get();
}

void ScratchLayer::EndFrame() {
    if (!usedThisFrame_) {
        texture_.reset();
        size_ = {0, 0};
    }
    usedThisFrame_ = false;
}

}  // namespace engine
