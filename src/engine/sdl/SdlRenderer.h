#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/sdl/CanvasMapping.h"
#include "engine/sdl/ScratchLayer.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SdlSubsystems.h"
#include "engine/sdl/TextureStore.h"

namespace engine {

class FontSet;
class GameObject;
class LayerTextures;
class PixelTextureCache;
class DiscCache;
class Resources;
class ShapeMesh;
class SpriteCache;
class TextRenderer;

// The SDL2 renderer. Components draw in reference pixels; this class maps them to output
// pixels (identity headless, a uniform letterbox scale in a window) before anything is
// rasterised, so sprites and text are made at the size they appear and copied unscaled.
//
// Window mode draws into a target texture of the window's size and Present copies it 1:1 to
// the screen; the drawn frame therefore stays readable (captures, screenshots) after Present.
class SdlRenderer final : public Renderer {
public:
    static std::unique_ptr<SdlRenderer> Headless();
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    ~SdlRenderer() override;

    // Renderer
    void RenderFrame(Engine& engine) override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file) override;
    TextureId CaptureScreen() override;
    void ReleaseTexture(TextureId id) override { captures_.Release(id); }
    Vec2 WindowToCanvas(Vec2 windowPixel) const override;
    void SetClearColor(Color color) override { clearColor_ = color; }
    std::optional<Color> ReadPixel(Vec2 canvasPixel) override;
    // Rounded rectangles and circles as triangle fans instead of from cached disc textures.
    void SetReferenceShapes(bool on) override { referenceShapes_ = on; }
    // Cached layers copied from their textures (on) or always drawn directly (off), so the
    // two can be compared. Reference shapes draw layers directly too.
    void SetCachedLayers(bool on) override { cachedLayers_ = on; }
    int DrawCallsLastFrame() const override { return drawCallsLastFrame_; }
    int ShownObjectsLastFrame() const override { return shownLastFrame_; }
    bool HoldsFrame(std::uint64_t frame) const override { return drawn_ && drawnFrame_ == frame; }
    double DrawnAreaLastFrame() const override { return drawnAreaLastFrame_; }
    void PrefetchSprite(std::string_view sprite, Vec2 size, bool preserveAspect) override;
    SpriteRasters SpriteRasterCounts() const override;

    // RenderContext
    void DrawSprite(const SpriteDraw& draw) override;
    void DrawText(const TextDraw& draw) override;
    Vec2 MeasureText(std::string_view text, float fontSize, bool bold, float maxWidth) override;
    Vec2 DrawnTextSize(const TextDraw& draw) override;
    void DrawPolyline(std::span<const Vec2> points, float width, Color color) override;
    void DrawCircle(Vec2 center, float radius, Color color) override;
    void DrawGeometry(TextureId texture, std::span<const GeometryVertex> vertices,
                      std::span<const int> indices) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void PushAlpha(float alpha) override;
    void PopAlpha() override;

    // Introspection for tests and benchmarks.
    const SpriteCache& Sprites() const { return *sprites_; }
    const CanvasMapping& Mapping() const { return mapping_; }
    bool IsHeadless() const { return window_ == nullptr; }

    // The canvas area of the frame drawn so far, in output pixels, in `format` (a 32-bit one).
    SurfacePtr ReadFrame(Uint32 format = SDL_PIXELFORMAT_ARGB8888);
    const ScratchLayer& Scratch() const { return scratch_; }

private:
    explicit SdlRenderer(bool video);
    bool Init(SDL_Window* window);
    bool InitHeadless();
    bool InitWindow(SDL_Window* window);

    SDL_Point OutputSize() const;
    CanvasMapping CurrentMapping() const;
    SDL_Rect CanvasArea() const;
    void BeginFrame();
    void WalkCanvases(Engine& engine);
    // One object's drawing hooks (OnRender, or OnRenderPost after its children) into `ctx`.
    void DrawComponents(GameObject& obj, bool post, RenderContext& ctx);
    void DrawSubtree(GameObject& root, RenderContext& ctx);
    // A cached layer rooted at `root`: copied from its texture, drawn into it first when its
    // drawing changed a frame ago and held still since. False: draw the subtree directly.
    bool DrawLayer(GameObject& root);
    static bool IsCachedLayer(const GameObject& obj);
    void DropUnusedLayers();
    bool RenderLayer(GameObject& root, SDL_Texture* texture, const SDL_Rect& area,
                     SDL_Rect& opaqueCore);
    void CopyLayer(SDL_Texture* texture, const SDL_Rect& area, const SDL_Rect& opaqueCore);
    // Returns the layer's opaque core (in texture pixels): copied without blending.
    SDL_Rect UnpremultiplyTarget(SDL_Texture* texture, const SDL_Rect& area);
    static SDL_Rect OpaqueCore(const std::vector<Uint32>& pixels, int w, int h);
    void EndFrame();
    const Resources* Assets() const;
    TextRenderer& Text();

    float Alpha() const { return alphas_.back(); }
    SDL_Color ToSdl(Color c) const;
    void SetClip(SDL_Rect rect);
    void DrawMesh(const ShapeMesh& mesh, SDL_Texture* texture);
    void DrawTranslucent(ShapeMesh& mesh, Uint8 alpha);
    static SDL_Rect MeshBounds(const ShapeMesh& mesh);
    void DrawPlain(const SpriteDraw& draw, const Rect& px, SDL_Color color);
    void FillRect(const SDL_Rect& rect, SDL_Color color);
    // Adds the part of `px` inside the clip to this frame's drawn area.
    void CountArea(const Rect& px);
    bool CopyRoundedRect(const Rect& px, float radius, SDL_Color color);
    bool CopyDisc(Vec2 center, float radius, SDL_Color color);
    DiscCache& Discs();
    void DrawTextured(const SpriteDraw& draw, const Rect& px, SDL_Color color);
    // The output pixel size `draw` is drawn at inside `box` (its rect in output pixels).
    int TextPixelSize(const TextDraw& draw, const Rect& box);
    void CopyTexture(SDL_Texture* texture, SDL_Rect src, Rect dst, float rotation, Vec2 pivot,
                     bool native);
    void DrawPixels(const SpriteDraw& draw, const Rect& px, SDL_Color color);
    void DrawSpriteUv(const SpriteDraw& draw, const Rect& px, SDL_Color color);
    void DrawUvTiles(SDL_Texture* texture, int tw, int th, const SpriteDraw& draw, const Rect& px);
    void ReportOnce(const std::string& what, const std::string& message);

    SdlSubsystems subsystems_;  // first: started before and stopped after everything below
    SurfacePtr target_;         // headless frame
    SDL_Window* window_ = nullptr;
    RendererPtr renderer_;
    TexturePtr frame_;      // window mode: the frame being drawn
    ScratchLayer scratch_;  // a layer for shapes that must be blended as a whole
    TextureStore captures_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<PixelTextureCache> pixels_;  // made on first use
    std::unique_ptr<DiscCache> discs_;           // made on first use
    std::unique_ptr<LayerTextures> layers_;
    bool cachedLayers_ = true;
    std::uint64_t framesRendered_ = 0;
    bool referenceShapes_ = false;
    int drawCalls_ = 0;  // this frame's, counted as they come
    int drawCallsLastFrame_ = 0;
    int shownInLayers_ = 0;  // shown minus drawn (copied layers show what they hold)
    int shownLastFrame_ = 0;
    double drawnArea_ = 0;  // output pixels covered by this frame's sprites, texts and discs
    double drawnAreaLastFrame_ = 0;

    CanvasMapping mapping_;
    Color clearColor_ = Color::White();
    std::vector<SDL_Rect> clips_;  // [0] is the canvas area
    std::vector<float> alphas_{1.0f};
    bool clippedOut_ = false;
    Engine* engine_ = nullptr;  // the engine being drawn, during RenderFrame
    bool drawn_ = false;
    std::uint64_t drawnFrame_ = 0;  // the engine frame the pixels on hand show
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
