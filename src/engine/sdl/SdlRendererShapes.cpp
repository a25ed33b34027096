#include <algorithm>
#include <cmath>

#include "engine/sdl/DiscCache.h"
#include "engine/sdl/SdlRenderer.h"

// Filled shapes the cheap way for the software renderer: whole-pixel rectangles (opaque ones
// written without blending) and quarters of cached disc textures for round corners and
// circles. Shapes too big for the disc cache, turned ones and the reference mode fall back to
// triangle fans.

namespace engine {
namespace {
int Round(float v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

void SdlRenderer::CountArea(const Rect& px) {
    const SDL_Rect clip = clips_.back();
    const float w = std::min(px.x + px.w, static_cast<float>(clip.x + clip.w)) -
                    std::max(px.x, static_cast<float>(clip.x));
    const float h = std::min(px.y + px.h, static_cast<float>(clip.y + clip.h)) -
                    std::max(px.y, static_cast<float>(clip.y));
    if (w > 0 && h > 0)
        drawnArea_ += static_cast<double>(w) * h;
}

DiscCache& SdlRenderer::Discs() {
    if (!discs_)
        discs_ = std::make_unique<DiscCache>(renderer_.get());
    return *discs_;
}

void SdlRenderer::FillRect(const SDL_Rect& rect, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0)
        return;
    // Blending an opaque colour gives the colour itself, so skip the per-pixel blend.
    SDL_SetRenderDrawBlendMode(renderer_.get(),
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &rect);
}

bool SdlRenderer::CopyRoundedRect(const Rect& px, float radius, SDL_Color color) {
    if (referenceShapes_)
        return false;
    const int x0 = Round(px.x), y0 = Round(px.y);
    const SDL_Rect r{x0, y0, Round(px.x + px.w) - x0, Round(px.y + px.h) - y0};
    if (r.w <= 0 || r.h <= 0)
        return true;  // nothing covers a whole pixel
    const int c = std::min({Round(radius), r.w / 2, r.h / 2});
    if (c < 1) {
        FillRect(r, color);
        return true;
    }
    SDL_Texture* disc = Discs().Get(2 * c);
    if (!disc)
        return false;
    SDL_SetTextureColorMod(disc, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(disc, color.a);
    SDL_Renderer* sdl = renderer_.get();
    const SDL_Rect corners[] = {{0, 0, c, c}, {c, 0, c, c}, {0, c, c, c}, {c, c, c, c}};
    const SDL_Rect places[] = {{r.x, r.y, c, c},
                               {r.x + r.w - c, r.y, c, c},
                               {r.x, r.y + r.h - c, c, c},
                               {r.x + r.w - c, r.y + r.h - c, c, c}};
    for (int i = 0; i < 4; ++i)
        SDL_RenderCopy(sdl, disc, &corners[i], &places[i]);
    // The three bands between the corners; none overlaps another, so a translucent colour
    // is blended once everywhere.
    FillRect({r.x + c, r.y, r.w - 2 * c, c}, color);
    FillRect({r.x, r.y + c, r.w, r.h - 2 * c}, color);
    FillRect({r.x + c, r.y + r.h - c, r.w - 2 * c, c}, color);
    return true;
}

bool SdlRenderer::CopyDisc(Vec2 center, float radius, SDL_Color color) {
    if (referenceShapes_)
        return false;
    const int diameter = Round(radius * 2.0f);
    if (diameter < 1)
        return true;
    SDL_Texture* disc = Discs().Get(diameter);
    if (!disc)
        return false;
    SDL_SetTextureColorMod(disc, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(disc, color.a);
    const SDL_Rect place{Round(center.x - diameter * 0.5f), Round(center.y - diameter * 0.5f),
                         diameter, diameter};
    SDL_RenderCopy(renderer_.get(), disc, nullptr, &place);
    return true;
}

}  // namespace engine
