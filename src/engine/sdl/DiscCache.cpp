#include "engine/sdl/DiscCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// Coverage of each pixel by the disc, from the distance of the pixel's centre to the rim: a
// one-pixel ramp across the edge, which is what a box filter of the edge gives for any
// radius the screens use.
SurfacePtr Rasterise(int diameter) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return nullptr;
    const float r = diameter * 0.5f;
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < diameter; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(rows + y * surface->pitch);
        const float dy = y + 0.5f - r;
        for (int x = 0; x < diameter; ++x) {
            const float dx = x + 0.5f - r;
            const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            const auto a = static_cast<std::uint32_t>(std::lround(coverage * 255.0f));
            row[x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    return surface;
}
}  // namespace

DiscCache::DiscCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), discs_(budgetBytes) {}

SDL_Texture* DiscCache::Get(int diameter) {
    if (diameter < 1 || diameter > kMaxDiameter)
        return nullptr;
    if (TexturePtr* found = discs_.Find(diameter))
        return found->get();
    SurfacePtr surface = Rasterise(diameter);
    if (!surface)
        return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(diameter) * diameter * 4;
    return discs_.Put(diameter, std::move(texture), bytes).get();
}

}  // namespace engine
