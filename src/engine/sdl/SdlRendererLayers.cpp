#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/DrawRecorder.h"
#include "engine/sdl/LayerTextures.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/DrawOrder.h"

// Cached layers: a subtree drawn once into a texture of its own and copied each frame while
// what it draws stays the same. The texture starts transparent, so it must be drawn over
// whatever lies below at copy time; see UnpremultiplyTarget for why that needs one more pass.

namespace engine {
namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

bool SdlRenderer::IsCachedLayer(const GameObject& obj) {
    for (const auto& c : obj.Components())
        if (typeid(*c) == typeid(CachedLayer) && !c->IsDestroyed() && c->Enabled())
            return true;
    return false;
}

void SdlRenderer::DrawSubtree(GameObject& root, RenderContext& ctx) {
    DrawOrder::VisitFrom(
        root,
        [&](GameObject& o) {
            DrawComponents(o, false, ctx);
            return true;
        },
        [&](GameObject& o) { DrawComponents(o, true, ctx); });
}

void SdlRenderer::DropUnusedLayers() {
    if (layers_)
        layers_->DropUnused(framesRendered_);
}

bool SdlRenderer::DrawLayer(GameObject& root) {
    DrawRecorder recorder(*this);
    DrawSubtree(root, recorder);
    const std::optional<Rect> bounds = recorder.Bounds();
    SDL_Rect area{0, 0, 0, 0};
    if (!bounds) {
        drawCalls_ += recorder.Calls();  // asked for, if invisible
        return true;
    }
    const SDL_Rect wanted = CanvasMapping::Snap(mapping_.ToPixels(*bounds));
    if (!SDL_IntersectRect(&wanted, &clips_.front(), &area))
        return true;  // wholly off the canvas
    if (!layers_)
        layers_ = std::make_unique<LayerTextures>();
    LayerTextures::Entry& entry = layers_->Use(&root, framesRendered_);
    if (entry.fingerprint != recorder.Fingerprint() || !SameRect(entry.area, area)) {
        // Changed since the last frame (or first seen): drawn directly until it holds still.
        entry.fingerprint = recorder.Fingerprint();
        entry.area = area;
        entry.texture.reset();
        return false;
    }
    // Under a fade every shape of the subtree is blended on its own, so a shape shows through
    // the one over it; a copy of the whole would not. Drawn directly, the texture kept.
    if (Alpha() < 1.0f)
        return false;
    if (!entry.texture) {
        SDL_Renderer* r = renderer_.get();
        if (!SDL_RenderTargetSupported(r))
            return false;
        entry.texture.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                              area.w, area.h));
        if (!entry.texture) {
            ReportOnce("layer texture", std::string("renderer: no layer texture, drawing layers "
                                                    "directly: ") +
                                            SDL_GetError());
            return false;
        }
        const int callsBefore = drawCalls_;
        const double areaBefore = drawnArea_;
        if (!RenderLayer(root, entry.texture.get(), area, entry.opaqueCore)) {
            entry.texture.reset();
            return false;
        }
        entry.drawCalls = drawCalls_ - callsBefore;
        entry.drawnArea = drawnArea_ - areaBefore;
        // This frame drew the layer's contents and shows them; the copy adds nothing shown.
        ++drawCalls_;
        --shownInLayers_;
    } else {
        // Copied only: it shows what drawing it took.
        ++drawCalls_;
        shownInLayers_ += entry.drawCalls - 1;
        if (!clippedOut_)
            drawnArea_ += entry.drawnArea;
    }
    if (clippedOut_)
        return true;
    CopyLayer(entry.texture.get(), area, entry.opaqueCore);
    return true;
}

void SdlRenderer::CopyLayer(SDL_Texture* texture, const SDL_Rect& area, const SDL_Rect& core) {
    // Blending costs per pixel; a copy does not. Only the parts around the opaque core (a
    // card's rounded corners and rims) are blended.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    auto copy = [&](SDL_Rect src, SDL_BlendMode mode) {
        if (src.w <= 0 || src.h <= 0)
            return;
        const SDL_Rect dst{area.x + src.x, area.y + src.y, src.w, src.h};
        SDL_SetTextureBlendMode(texture, mode);
        SDL_RenderCopy(renderer_.get(), texture, &src, &dst);
    };
    const int right = core.x + core.w, bottom = core.y + core.h;
    copy({0, 0, area.w, core.y}, SDL_BLENDMODE_BLEND);
    copy({0, bottom, area.w, area.h - bottom}, SDL_BLENDMODE_BLEND);
    copy({0, core.y, core.x, core.h}, SDL_BLENDMODE_BLEND);
    copy({right, core.y, area.w - right, core.h}, SDL_BLENDMODE_BLEND);
    copy(core, SDL_BLENDMODE_NONE);
}

bool SdlRenderer::RenderLayer(GameObject& root, SDL_Texture* texture, const SDL_Rect& area,
                              SDL_Rect& opaqueCore) {
    SDL_Renderer* r = renderer_.get();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, texture) != 0)
        return false;
    // The subtree draws as if alone on a canvas whose origin is the layer's corner: at full
    // opacity (the copy takes the enclosing alpha) and clipped to the layer only (the copy
    // takes the enclosing clip, which may move without the layer changing).
    const CanvasMapping savedMapping = mapping_;
    std::vector<SDL_Rect> savedClips = std::move(clips_);
    std::vector<float> savedAlphas = std::move(alphas_);
    mapping_.offset =
        mapping_.offset - Vec2{static_cast<float>(area.x), static_cast<float>(area.y)};
    clips_ = {SDL_Rect{0, 0, area.w, area.h}};
    alphas_ = {1.0f};
    SetClip(clips_.front());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderFillRect(r, nullptr);
    DrawSubtree(root, *this);
    if (clips_.size() != 1 || alphas_.size() != 1)
        ReportOnce("unbalanced layer",
                   "renderer: a component in a cached layer left clip or alpha pushes unpopped");
    opaqueCore = UnpremultiplyTarget(texture, {0, 0, area.w, area.h});
    SDL_SetRenderTarget(r, previous);
    mapping_ = savedMapping;
    clips_ = std::move(savedClips);
    alphas_ = std::move(savedAlphas);
    SetClip(clips_.back());
    return true;
}

SDL_Rect SdlRenderer::UnpremultiplyTarget(SDL_Texture* texture, const SDL_Rect& area) {
    // Blending onto a transparent texture leaves each pixel's colour multiplied by its
    // coverage, while copying the texture multiplies by coverage again; without dividing it
    // out once here, every soft edge and translucent shape would come out darker.
    std::vector<Uint32> pixels(static_cast<std::size_t>(area.w) * area.h);
    const int pitch = area.w * 4;
    if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             pitch) != 0) {
        ReportOnce("layer read",
                   std::string("renderer: reading a layer back failed: ") + SDL_GetError());
        return {0, 0, 0, 0};
    }
    bool opaque = true;
    for (Uint32& p : pixels) {
        const Uint32 a = p >> 24;
        if (a == 255)
            continue;
        opaque = false;
        if (a == 0)
            continue;
        auto channel = [&](int shift) {
            const Uint32 c = (p >> shift) & 0xFF;
            return std::min<Uint32>(255, (c * 255 + a / 2) / a) << shift;
        };
        p = (a << 24) | channel(16) | channel(8) | channel(0);
    }
    if (opaque)
        return area;
    SDL_UpdateTexture(texture, &area, pixels.data(), pitch);
    return OpaqueCore(pixels, area.w, area.h);
}

SDL_Rect SdlRenderer::OpaqueCore(const std::vector<Uint32>& pixels, int w, int h) {
    // Grown from the middle: the opaque run of the middle row, then every row above and
    // below that is opaque across the same run.
    auto opaque = [&](int x, int y) {
        return (pixels[static_cast<std::size_t>(y) * w + x] >> 24) == 255;
    };
    const int cx = w / 2, cy = h / 2;
    if (w <= 0 || h <= 0 || !opaque(cx, cy))
        return {0, 0, 0, 0};
    int left = cx, right = cx + 1;
    while (left > 0 && opaque(left - 1, cy))
        --left;
    while (right < w && opaque(right, cy))
        ++right;
    auto rowOpaque = [&](int y) {
        for (int x = left; x < right; ++x)
            if (!opaque(x, y))
                return false;
        return true;
    };
    int top = cy, bottom = cy + 1;
    while (top > 0 && rowOpaque(top - 1))
        --top;
    while (bottom < h && rowOpaque(bottom))
        ++bottom;
    return {left, top, right - left, bottom - top};
}

}  // namespace engine
