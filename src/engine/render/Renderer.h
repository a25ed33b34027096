#pragma once

#include <cstddef>
#include <cstdint>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/RenderContext.h"

namespace engine {

class Engine;

// Draws the engine's canvases: into a window, or (headless) into an offscreen surface of the
// reference size. The SDL2 implementation lives in engine/sdl (Renderers.h makes one).
class Renderer : public RenderContext {
public:
    ~Renderer() override = default;

    // Draws one frame of every active canvas.
    virtual void RenderFrame(Engine& engine) = 0;
    // Shows the drawn frame (window mode); no-op headless.
    virtual void Present() = 0;
    // Writes the last drawn frame as a PNG of the reference size. False on failure (logged).
    // Window mode reads the frame back and resamples it to the reference size.
    virtual bool SavePng(const std::filesystem::path& file) = 0;
    // Copies the last drawn frame into a texture (screen capture). Called while a frame is
    // being drawn, it holds what has been drawn so far. 0 before the first frame.
    virtual TextureId CaptureScreen() = 0;
    virtual void ReleaseTexture(TextureId id) = 0;
    // Window pixels -> reference-canvas pixels (letterboxed scaling in window mode).
    virtual Vec2 WindowToCanvas(Vec2 windowPixel) const = 0;

    // Colour every frame starts from (the canvas background); white unless set.
    virtual void SetClearColor(Color) {}
    // The colour of the last drawn frame at a reference-canvas pixel; nullopt outside the
    // canvas, before the first frame, or for renderers that cannot read back.
    virtual std::optional<Color> ReadPixel(Vec2 /*canvasPixel*/) { return std::nullopt; }
    // Draws filled shapes the slow, exact way (triangle fans) instead of a faster equivalent,
    // so the two can be compared; renderers with a single way ignore it.
    virtual void SetReferenceShapes(bool /*on*/) {}
    // Cached layers copied from their textures (on, the default) or drawn directly (off), so
    // the two can be compared; renderers without layer textures always draw directly.
    virtual void SetCachedLayers(bool /*on*/) {}
    // Sprites, texts and shapes drawn in the last frame (0 when not counted); a cached layer
    // copied whole counts once.
    virtual int DrawCallsLastFrame() const { return 0; }
    // What the last frame showed: the draw calls, with a copied layer counted as the calls
    // it holds, so screens compare alike with and without cached layers.
    virtual int ShownObjectsLastFrame() const { return DrawCallsLastFrame(); }
    // Whether the pixels on hand are the frame drawn after engine frame `frame` (so a capture
    // now shows what the player saw last, without drawing again).
    virtual bool HoldsFrame(std::uint64_t /*frame*/) const { return false; }
    // A hint that `sprite` will soon be drawn in a box of `size` reference pixels: renderers
    // that rasterise sprites may do it ahead, off the frame that first shows it.
    virtual void PrefetchSprite(std::string_view /*sprite*/, Vec2 /*size*/,
                                bool /*preserveAspect*/) {}
    // Sprite rasterisations so far: made at their first draw, and made ahead from hints (then
    // only turned into a texture at the draw). Zero for renderers that do not count.
    struct SpriteRasters {
        std::size_t atDraw = 0;
        std::size_t ahead = 0;
    };
    virtual SpriteRasters SpriteRasterCounts() const { return {}; }
    // Output pixels the last frame's sprites, texts and circles covered (overlaps count twice;
    // a copied layer counts what its drawing covered).
    virtual double DrawnAreaLastFrame() const { return 0; }
};

}  // namespace engine
