#include "engine/sdl/DiscCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// Coverage of each pixel by the disc, from the distance of the pixel's centre to the rim: a
// one-pixel ramp across the edge, which is what a box filter of the edge gives for any
// radius the screens use.
float Coverage(float r, float dx, float dy) {
    return std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
}

std::uint32_t DiscPixel(float coverage) {
    const auto a = static_cast<std::uint32_t>(std::lround(coverage * 255.0f));
    return (a << 24) | 0x00FFFFFFu;
}

// Only the ramp across the rim needs a square root per pixel: each row is clear outside the
// rim and solid well inside it. The spans are found with a pixel of margin on either side and
// the ramp between them is computed pixel by pixel, so every pixel comes out as the exact
// formula gives it; large discs (the boot screen's) cost a fraction of the full computation.
void RasteriseRow(std::uint32_t* row, int diameter, float r, float dy) {
    constexpr std::uint32_t kClear = 0x00FFFFFFu, kSolid = 0xFFFFFFFFu;
    const float outer = r + 0.5f, inner = r - 0.5f;
    const float dy2 = dy * dy;
    // |dx| beyond `outerHalf` is outside the rim; |dx| below `innerHalf` is fully inside.
    const float outerHalf = dy2 < outer * outer ? std::sqrt(outer * outer - dy2) : 0.0f;
    const float innerHalf =
        inner > 0 && dy2 < inner * inner ? std::sqrt(inner * inner - dy2) : 0.0f;
    auto firstColumn = [&](float half) {
        return std::clamp(static_cast<int>(std::floor(r - half)) - 1, 0, diameter);
    };
    const int rampStart = firstColumn(outerHalf);
    const int solidStart =
        innerHalf > 0 ? std::max(firstColumn(innerHalf) + 2, rampStart) : diameter;
    const int solidEnd = innerHalf > 0 ? std::max(diameter - solidStart, solidStart) : diameter;
    const int rampEnd = diameter - rampStart;
    std::fill(row, row + rampStart, kClear);
    for (int x = rampStart; x < std::min(solidStart, rampEnd); ++x)
        row[x] = DiscPixel(Coverage(r, x + 0.5f - r, dy));
    std::fill(row + std::min(solidStart, rampEnd), row + std::min(solidEnd, rampEnd), kSolid);
    for (int x = std::max(solidEnd, solidStart); x < rampEnd; ++x)
        row[x] = DiscPixel(Coverage(r, x + 0.5f - r, dy));
    std::fill(row + std::max(rampEnd, rampStart), row + diameter, kClear);
}

SurfacePtr Rasterise(int diameter) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return nullptr;
    const float r = diameter * 0.5f;
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < diameter; ++y)
        RasteriseRow(reinterpret_cast<std::uint32_t*>(rows + y * surface->pitch), diameter, r,
                     y + 0.5f - r);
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
