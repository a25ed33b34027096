#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/sdl/PixelTextureCache.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SpriteCache.h"

// The part of SdlRenderer that shows a window onto a picture: run-time pixels, and a uv
// rectangle that may run past the picture's edge, where the picture repeats (a scrolling
// strip). Fill methods do not apply here; these pictures are shown whole or by uv.

namespace engine {
namespace {

// Enough for any strip the game scrolls; a runaway uv size must not become millions of copies.
constexpr float kMaxRepeats = 32.0f;

// One run along an axis: the texel span [t0, t1) of the picture and where on screen it lands.
struct Span {
    int t0 = 0;
    int t1 = 0;
    float d0 = 0.0f;
    float d1 = 0.0f;
};

// Splits the uv range [u, u + size) at whole picture repeats; each piece is one copy.
std::vector<Span> Spans(float u, float size, int texels, float dst, float dstSize) {
    std::vector<Span> spans;
    size = std::min(size, kMaxRepeats);
    const float start = u;
    const float end = u + size;
    while (u < end - 1e-6f) {
        const float tile = std::floor(u);
        const float pieceEnd = std::min(end, tile + 1.0f);
        Span s;
        s.t0 = static_cast<int>(std::lround((u - tile) * static_cast<float>(texels)));
        s.t1 = static_cast<int>(std::lround((pieceEnd - tile) * static_cast<float>(texels)));
        // Whole output pixels, shared by neighbours: fractional edges leave seams between
        // the copies of a repeating strip.
        s.d0 = std::round(dst + (u - start) / size * dstSize);
        s.d1 = std::round(dst + (pieceEnd - start) / size * dstSize);
        if (s.t1 > s.t0 && s.d1 > s.d0)
            spans.push_back(s);
        u = pieceEnd;
    }
    return spans;
}

}  // namespace

void SdlRenderer::DrawPixels(const SpriteDraw& draw, const Rect& px, SDL_Color color) {
    if (!draw.pixels->Valid()) {
        ReportOnce("bad pixels", "renderer: a run-time picture without pixels was skipped");
        return;
    }
    if (!pixels_)
        pixels_ = std::make_unique<PixelTextureCache>(renderer_.get());
    SDL_Texture* texture = pixels_->Get(*draw.pixels);
    if (!texture) {
        ReportOnce("pixel texture",
                   std::string("renderer: cannot make a picture texture: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    DrawUvTiles(texture, draw.pixels->Width(), draw.pixels->Height(), draw, px);
}

void SdlRenderer::DrawSpriteUv(const SpriteDraw& draw, const Rect& px, SDL_Color color) {
    const Resources* assets = Assets();
    if (!assets || draw.uv.w <= 0.0f || draw.uv.h <= 0.0f)
        return;
    // Rasterised at the size one whole repeat takes on screen, so the copies barely scale.
    const float w = std::min(px.w / std::min(draw.uv.w, kMaxRepeats),
                             static_cast<float>(SpriteCache::kMaxSide));
    const float h = std::min(px.h / std::min(draw.uv.h, kMaxRepeats),
                             static_cast<float>(SpriteCache::kMaxSide));
    auto sprite = sprites_->Get(*assets, draw.sprite, std::max(1, static_cast<int>(std::lround(w))),
                                std::max(1, static_cast<int>(std::lround(h))), false);
    if (!sprite)
        return;
    SDL_SetTextureColorMod(sprite->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sprite->texture, color.a);
    DrawUvTiles(sprite->texture, sprite->width, sprite->height, draw, px);
}

void SdlRenderer::DrawUvTiles(SDL_Texture* texture, int tw, int th, const SpriteDraw& draw,
                              const Rect& px) {
    const Rect& uv = draw.uv;
    if (uv.w <= 0.0f || uv.h <= 0.0f || tw <= 0 || th <= 0)
        return;
    const Vec2 pivot{px.x + px.w * draw.pivot.x, px.y + px.h * draw.pivot.y};
    for (const Span& y : Spans(uv.y, uv.h, th, px.y, px.h)) {
        for (const Span& x : Spans(uv.x, uv.w, tw, px.x, px.w)) {
            SDL_Rect src{x.t0, y.t0, x.t1 - x.t0, y.t1 - y.t0};
            Rect dst{x.d0, y.d0, x.d1 - x.d0, y.d1 - y.d0};
            // Every piece turns about the whole picture's pivot, so a turned strip stays whole.
            CopyTexture(texture, src, dst, draw.rotation, pivot, false);
        }
    }
}

}  // namespace engine
