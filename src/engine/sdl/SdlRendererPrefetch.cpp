#include <cmath>

#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SpriteCache.h"

// Sprites rasterised ahead of the frame that first draws them (see SpritePrefetcher).

namespace engine {

void SdlRenderer::PrefetchSprite(std::string_view sprite, Vec2 size, bool preserveAspect) {
    const Resources* assets = Assets();
    if (!assets || sprite.empty())
        return;
    // The box in output pixels, rounded as DrawTextured rounds it, so the draw finds the key.
    const CanvasMapping mapping = CurrentMapping();
    const int w = static_cast<int>(std::lround(size.x * mapping.scale));
    const int h = static_cast<int>(std::lround(size.y * mapping.scale));
    sprites_->Prefetch(*assets, sprite, w, h, preserveAspect);
}

Renderer::SpriteRasters SdlRenderer::SpriteRasterCounts() const {
    return {sprites_->RasterCount(), sprites_->PrefetchedCount()};
}

}  // namespace engine
