/*
 * Draws the engine's canvases with SDL, either into an offscreen surface of the reference size or
 * into a window. RenderFrame runs BeginFrame, the canvas walk and EndFrame; Present then shows the
 * result in a window. With render targets, a window frame is drawn into a texture that stays the
 * current target between frames, so captures, screenshots and pixel reads find the finished frame
 * there. The canvas mapping taken at the start of a frame places both the drawing and those later
 * reads.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/sdl/DiscCache.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/FramePng.h"
#include "engine/sdl/LayerTextures.h"
#include "engine/sdl/PixelTextureCache.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"

// Frame set-up, the canvas walk, read-back (captures, screenshots) and the window mapping.
// The draw calls live in SdlRendererDraw.cpp.

namespace engine {
namespace {
constexpr Vec2 kCanvasSize{RectTransform::kReferenceWidth, RectTransform::kReferenceHeight};
constexpr int kCanvasW = static_cast<int>(RectTransform::kReferenceWidth);
constexpr int kCanvasH = static_cast<int>(RectTransform::kReferenceHeight);
constexpr SDL_Color kLetterbox{24, 24, 30, 255};
// R, G, B, A bytes in memory: what libpng writes without converting the surface first.
constexpr Uint32 kPngFormat = SDL_PIXELFORMAT_RGBA32;
}  // namespace

SdlRenderer::SdlRenderer(bool video) : subsystems_(video) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::Headless() {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(false));
    if (!r->Init(nullptr))
        return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    if (!window) {
        Log::Error("renderer: no window to draw into");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(true));
    if (!r->Init(window))
        return nullptr;
    return r;
}

bool SdlRenderer::Init(SDL_Window* window) {
    if (!subsystems_.Ok())
        return false;
    if (!(window ? InitWindow(window) : InitHeadless()))
        return false;
    // Made only after the renderer exists, since the cache is given its raw pointer.
    sprites_ = std::make_unique<SpriteCache>(renderer_.get());
    // CanvasArea reads mapping_, so the mapping has to be set before the base clip is taken.
    mapping_ = CurrentMapping();
    clips_ = {CanvasArea()};
    return true;
}

bool SdlRenderer::InitHeadless() {
    // The software renderer draws directly into this surface, so it must live as long as the
    // renderer. It also lets SavePng write the frame without reading it back.
    target_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (target_)
        renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
    // Covers both failures: without a surface the renderer was never created and is still null.
    if (!renderer_) {
        Log::Error(std::string("headless renderer failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::InitWindow(SDL_Window* window) {
    window_ = window;
    renderer_.reset(SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // The accelerated renderer is optional. Only when the software one fails as well does set-up
    // fail.
    if (!renderer_) {
        Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "), using software");
        renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        Log::Error(std::string("window renderer failed: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    Log::Info(std::string("renderer: ") + (info.name ? info.name : "?"));
    return true;
}

SDL_Point SdlRenderer::OutputSize() const {
    // Headless output keeps this reference size.
    SDL_Point size{kCanvasW, kCanvasH};
    // Not SDL_GetRendererOutputSize: while the frame texture is the target it reports the
    // texture's size, which lags behind a resized window.
    if (!IsHeadless())
        SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
    return size;
}

CanvasMapping SdlRenderer::CurrentMapping() const {
    if (IsHeadless())
        return {};
    auto [w, h] = OutputSize();
    return CanvasMapping::Fit(kCanvasSize, {static_cast<float>(w), static_cast<float>(h)});
}

// Rounds the left and right edges and subtracts, rather than rounding the width. With x 10.4 and
// width 100.4 the edges become 10 and 111, so the width is 101; rounding the width alone would
// give 100 and stop a pixel short of the right edge. Top and bottom work the same way.
SDL_Rect SdlRenderer::CanvasArea() const {
    Rect px = mapping_.ToPixels(Rect{0, 0, kCanvasSize.x, kCanvasSize.y});
    int x = static_cast<int>(std::lround(px.x)), y = static_cast<int>(std::lround(px.y));
    return {x, y, static_cast<int>(std::lround(px.x + px.w)) - x,
            static_cast<int>(std::lround(px.y + px.h)) - y};
}

Vec2 SdlRenderer::WindowToCanvas(Vec2 windowPixel) const {
    if (IsHeadless())
        return windowPixel;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    auto [ow, oh] = OutputSize();
    // Mouse positions are in window points; high-DPI outputs have more pixels per point.
    Vec2 pixel{ww > 0 ? windowPixel.x * ow / ww : windowPixel.x,
               wh > 0 ? windowPixel.y * oh / wh : windowPixel.y};
    // Uses a fresh mapping instead of mapping_, so a resize since the last frame is already taken
    // into account.
    return CurrentMapping().ToCanvas(pixel);
}

// Resets the per-frame state, makes the target match the output, then paints the letterbox and the
// canvas background over it. The mapping comes first because CanvasArea depends on it.
void SdlRenderer::BeginFrame() {
    mapping_ = CurrentMapping();
    drawCalls_ = 0;
    sprites_->NextFrame();
    shownInLayers_ = 0;
    drawnArea_ = 0;
    SDL_Renderer* r = renderer_.get();
    if (!IsHeadless()) {
        auto [w, h] = OutputSize();
        int tw = 0, th = 0;
        if (frame_)
            SDL_QueryTexture(frame_.get(), nullptr, nullptr, &tw, &th);
        // Made anew whenever the output size changes, because Present copies it without scaling.
        // The sides are kept at one pixel or more, as SDL refuses an empty texture.
        if (SDL_RenderTargetSupported(r) && (!frame_ || tw != w || th != h)) {
            frame_.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           std::max(w, 1), std::max(h, 1)));
        }
        // With no frame texture this passes null, which selects the window itself as the target.
        SDL_SetRenderTarget(r, frame_.get());
        SDL_SetRenderDrawColor(r, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_RenderClear(r);
    }
    SDL_Rect area = CanvasArea();
    // Both stacks start with one base entry. Pushes and pops while drawing must balance, which
    // EndFrame checks.
    clips_ = {area};
    alphas_ = {1.0f};
    SetClip(area);
    // Blending is off so the clear colour replaces what is there instead of mixing with it.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clearColor_.R8(), clearColor_.G8(), clearColor_.B8(), 255);
    SDL_RenderFillRect(r, &area);
}

void SdlRenderer::RenderFrame(Engine& engine) {
    // Set only while the frame is drawn; Assets prefers this engine over the current one.
    engine_ = &engine;
    ++framesRendered_;
    BeginFrame();
    WalkCanvases(engine);
    EndFrame();
    engine_ = nullptr;
    // SavePng, CaptureScreen and ReadPixel refuse to work until this is set.
    drawn_ = true;
    drawnFrame_ = engine.Time().frame;
}

void SdlRenderer::DrawComponents(GameObject& obj, bool post, RenderContext& ctx) {
    // A component that throws while drawing loses its own drawing, not the frame.
    const auto& components = obj.Components();
    // Goes by index and reads the size again on each pass, because a component's drawing code
    // could change the list and upset iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsDestroyed() || !c->IsActiveAndEnabled())
            continue;
        try {
            post ? c->OnRenderPost(ctx) : c->OnRender(ctx);
        } catch (const std::exception& e) {
            Log::Exception(e, "drawing " + obj.Path());
        }
    }
}

void SdlRenderer::WalkCanvases(Engine& engine) {
    // An object that DrawLayer handles returns false and its components are not drawn here.
    // Turning cachedLayers_ off or referenceShapes_ on sends every object down the direct path.
    auto enter = [this](GameObject& o) {
        if (cachedLayers_ && !referenceShapes_ && IsCachedLayer(o) && DrawLayer(o))
            return false;
        DrawComponents(o, false, *this);
        return true;
    };
    auto leave = [this](GameObject& o) { DrawComponents(o, true, *this); };
    for (Canvas* canvas : DrawOrder::Canvases(engine))
        DrawOrder::Visit(*canvas, enter, leave);
}

void SdlRenderer::EndFrame() {
    // The totals are copied out here, since BeginFrame resets the running counters. The shown
    // count adds what cached layers stand for to the calls really made.
    drawCallsLastFrame_ = drawCalls_;
    shownLastFrame_ = drawCalls_ + shownInLayers_;
    drawnAreaLastFrame_ = drawnArea_;
    DropUnusedLayers();
    if (clips_.size() != 1 || alphas_.size() != 1)
        ReportOnce("unbalanced", "renderer: a component left clip or alpha pushes unpopped");
    // Cuts leftover pushes off and keeps the base entry, so one unbalanced component cannot clip
    // or fade later drawing.
    clips_.resize(1);
    alphas_.resize(1);
    SetClip(clips_[0]);
    scratch_.EndFrame();
    // SDL may hold draw commands in a batch. Flushing puts them into the target now, which matters
    // because SavePng reads the headless surface directly, without going through the renderer.
    SDL_RenderFlush(renderer_.get());
}

void SdlRenderer::Present() {
    if (IsHeadless())
        return;
    SDL_Renderer* r = renderer_.get();
    if (frame_) {
        // The target has the output's size, so this is an unscaled copy.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_RenderCopy(r, frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(r);
    // Made the target again so that reads after presenting still find the drawn frame, as the
    // window's back buffer is not dependable after a present.
    if (frame_)
        SDL_SetRenderTarget(r, frame_.get());
}

// Copies only the canvas part of the output, without the letterbox, at output size rather than
// reference size. Returns null on failure.
SurfacePtr SdlRenderer::ReadFrame(Uint32 format) {
    SDL_Rect area = CanvasArea();
    SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(area.w, 1), std::max(area.h, 1), 32, format));
    if (!out)
        return nullptr;
    if (SDL_RenderReadPixels(renderer_.get(), &area, format, out->pixels, out->pitch) != 0) {
        Log::Error(std::string("reading the frame back failed: ") + SDL_GetError());
        return nullptr;
    }
    return out;
}

TextureId SdlRenderer::CaptureScreen() {
    if (!drawn_) {
        Log::Error("screen capture before the first frame");
        return 0;
    }
    // Read straight into the texture's own pixels: no second full-frame copy on the way.
    const SDL_Rect area = CanvasArea();
    TexturePtr texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, std::max(area.w, 1),
                                         std::max(area.h, 1)));
    void* pixels = nullptr;
    int pitch = 0;
    // A null texture stops the test before the lock is tried.
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
        Log::Error(std::string("screen capture texture failed: ") + SDL_GetError());
        return 0;
    }
    const bool read =
        SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    // Unlocked before the result is checked, so the failure path does not leave with the texture
    // still locked.
    SDL_UnlockTexture(texture.get());
    if (!read) {
        Log::Error(std::string("reading the frame back failed: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return captures_.Add(std::move(texture));
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
    if (!drawn_) {
        Log::Error("screenshot " + file.string() + ": no frame has been drawn");
        return false;
    }
    // The code is not examined: if the folder cannot be made, the write below fails and is logged.
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (IsHeadless() && target_->w == kCanvasW && target_->h == kCanvasH) {
        // The headless frame is the reference size already: written where it is.
        std::string error;
        if (FramePng::SaveInPlace(*target_, file.string(), error))
            return true;
        Log::Error("screenshot " + file.string() + " failed: " + error);
        return false;
    }
    // Read in the byte order the PNG writer takes as it is, so it makes no converted copy.
    SurfacePtr pixels = ReadFrame(kPngFormat);
    if (!pixels)
        return false;
    if (pixels->w != kCanvasW || pixels->h != kCanvasH) {
        // Window frames are read at window size and resampled to the reference size.
        SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, kPngFormat));
        // A canvas area of 540 x 960, for example, is stretched to 1080 x 1920, so a screenshot
        // has the same size whatever the window.
        if (!canvas || SDL_SoftStretchLinear(pixels.get(), nullptr, canvas.get(), nullptr) != 0) {
            Log::Error(std::string("screenshot resampling failed: ") + SDL_GetError());
            return false;
        }
        pixels = std::move(canvas);
    }
    if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        Log::Error("screenshot " + file.string() + " failed: " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Color> SdlRenderer::ReadPixel(Vec2 canvasPixel) {
    // The upper bounds are exclusive: x 1079.5 is accepted and 1080 is not.
    if (!drawn_ || canvasPixel.x < 0 || canvasPixel.y < 0 || canvasPixel.x >= kCanvasSize.x ||
        canvasPixel.y >= kCanvasSize.y)
        return std::nullopt;
    Vec2 p = mapping_.ToPixels(canvasPixel);
    SDL_Rect one{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
    Uint32 argb = 0;
    if (SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0)
        return std::nullopt;
    // The packed value has alpha in the top byte, then red, green and blue. 0xFF804020 gives red
    // 128/255, green 64/255, blue 32/255 and alpha 1.
    return Color{((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
                 (argb & 0xFF) / 255.0f, ((argb >> 24) & 0xFF) / 255.0f};
}

// Outside a frame this falls back to the current engine, and to null when there is none, so
// callers must check.
const Resources* SdlRenderer::Assets() const {
    if (engine_)
        return &engine_->Assets();
    return Engine::HasCurrent() ? &Engine::Current().Assets() : nullptr;
}

// Fonts are set up on first use, so a renderer that draws no text does not search for them. The
// asset root is settled by that first call. The FontSet is made first because the TextRenderer is
// handed a reference to it.
TextRenderer& SdlRenderer::Text() {
    if (!text_) {
        const Resources* assets = Assets();
        auto root = assets ? assets->Root() : Resources::DefaultRoot();
        fonts_ = std::make_unique<FontSet>(FontSet::DefaultSearchDirs(root));
        text_ = std::make_unique<TextRenderer>(renderer_.get(), *fonts_);
    }
    return *text_;
}

void SdlRenderer::ReportOnce(const std::string& what, const std::string& message) {
    // Only the first insert of a key succeeds, so later messages under the same key are dropped
    // even if their text differs.
    if (reported_.insert(what).second)
        Log::Error(message);
}

}  // namespace engine
