// Sprites hinted ahead are rasterised on the worker, so the frame that first draws them only
// makes a texture; what it shows must not differ from a sprite rasterised at the draw.

#include <SDL2/SDL_image.h>

#include "engine/Log.h"
#include "engine/sdl/RenderFixture.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/SpritePrefetcher.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpritePrefetch.h"

namespace engine::test {
namespace {

// 200 x 100: left half red, right half blue.
constexpr const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
    "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
    "<rect x='100' y='0' width='100' height='100' fill='#0000ff'/></svg>";

// SetUp ties the renderer to the engine because the hints are static calls that name no renderer.
class RenderPrefetch : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        WriteAsset("sprites/halves.svg", kHalves);
        // One flat opaque green has no edges to blur, so resampling it to 64 x 32 leaves a colour
        // that can be compared exactly.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF00FF00);
        IMG_SavePNG(s, (root_ / "sprites" / "green.png").string().c_str());
        SDL_FreeSurface(s);
        engine_->SetRenderer(renderer_.get());
    }
    void TearDown() override {
        // The engine holds a bare pointer, so it is cleared before the base TearDown and cannot be
        // left pointing at a renderer that is gone.
        engine_->SetRenderer(nullptr);
        RenderFixture::TearDown();
    }
    const SpriteCache& Cache() { return static_cast<SdlRenderer&>(*renderer_).Sprites(); }
    // Without this wait the draw could arrive before its pixels are ready, and the counts would
    // vary from run to run.
    void WaitForWorker() {
        if (SpritePrefetcher* worker = Cache().Prefetcher())
            worker->WaitIdle();
    }
};

TEST_F(RenderPrefetch, AHintedSpriteIsDrawnFromPixelsMadeAhead) {
    struct Case {
        const char* name;
        SpriteDraw draw;
        Vec2 inside;  // a pixel showing `colour`
        Rgba colour;
        Vec2 outside;  // a pixel of the box left empty (aspect kept), or {-1, -1}
    };
    // The svg is 2:1. Stretched to 400 x 100, its blue half starts at x = 200. Kept in aspect in a
    // 100 x 200 box it becomes 100 x 50, centred over y 75 to 125, so (25, 100) is red and (25,
    // 10) lies above the picture.
    const Case cases[] = {
        {"svg stretched",
         {.sprite = "sprites/halves", .dst = {0, 0, 400, 100}},
         {390, 50},
         kBlue,
         {-1, -1}},
        {"svg keeping its aspect",
         {.sprite = "sprites/halves", .dst = {0, 0, 100, 200}, .preserveAspect = true},
         {25, 100},
         kRed,
         {25, 10}},
        {"png resampled",
         {.sprite = "sprites/green", .dst = {0, 0, 64, 32}},
         {60, 30},
         (Rgba{0, 255, 0, 255}),
         {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's canvas must go first, or it would be drawn again; the first pass finds
        // none. Setting canvases_ to 0 lets the next pass find its canvas as canvas0 again.
        if (GameObject* old = engine_->FindByName("canvas0"))
            engine_->Destroy(old);
        engine_->Step(0.0f);
        canvases_ = 0;
        // The cache lives on between cases, so counts are compared with their values just before
        // the hint.
        const std::size_t rastersBefore = Cache().RasterCount();
        const std::size_t aheadBefore = Cache().PrefetchedCount();
        SpritePrefetch::Sprite(c.draw.sprite, {c.draw.dst.w, c.draw.dst.h}, c.draw.preserveAspect);
        WaitForWorker();
        const SpriteDraw d = c.draw;
        AddCanvas([d](RenderContext& ctx) { ctx.DrawSprite(d); });
        Render();
        EXPECT_EQ(Cache().RasterCount(), rastersBefore);  // nothing rasterised in the frame
        EXPECT_EQ(Cache().PrefetchedCount(), aheadBefore + 1);
        EXPECT_EQ(Pixel(c.inside.x, c.inside.y), c.colour);
        if (c.outside.x >= 0) {
            EXPECT_EQ(Pixel(c.outside.x, c.outside.y), kWhite);
        }
    }
}

// Both sizes are 2:1, so only the size sets hint and draw apart. The draw rasterises for itself,
// which gives one raster and no prefetched picture used.
TEST_F(RenderPrefetch, AHintForAnotherSizeIsNotUsedAndTheDrawStillShows) {
    SpritePrefetch::Sprite("sprites/halves", {300, 150});
    WaitForWorker();
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawSprite({.sprite = "sprites/halves", .dst = {0, 0, 400, 200}});
    });
    Render();
    EXPECT_EQ(Cache().RasterCount(), 1u);
    EXPECT_EQ(Cache().PrefetchedCount(), 0u);
    EXPECT_EQ(Pixel(390, 190), kBlue);
}

// Subtree returns the number of hints it made: one for the hidden image, none for the image
// without a sprite. No raster after activation means the size worked out while the object was
// inactive equals the size drawn.
TEST_F(RenderPrefetch, HintsFromASubtreeIncludeInactiveImages) {
    GameObject* screen = engine_->CreateObject("screen");
    screen->AddComponent<Canvas>();
    GameObject* hidden = screen->CreateChild("hidden");
    hidden->Transform().Place({0, 0}, {200, 100}, {400, 200});
    hidden->AddComponent<Image>()->sprite = "sprites/halves";
    hidden->SetActive(false);
    screen->CreateChild("plain")->AddComponent<Image>();  // a colour, nothing to rasterise
    EXPECT_EQ(SpritePrefetch::Subtree(*screen), 1);
    WaitForWorker();
    hidden->SetActive(true);
    Render();
    EXPECT_EQ(Cache().RasterCount(), 0u);
    EXPECT_EQ(Cache().PrefetchedCount(), 1u);
}

// Each bad sprite is met three times, by one hint and two frames, yet adds a single error. The
// total of two also shows that the hint with the empty box logs nothing.
TEST_F(RenderPrefetch, BadHintsAreReportedOnceAndDrawNothing) {
    WriteAsset("sprites/broken.svg", "<svg this is not");
    const auto errorsBefore = Log::ErrorCount();
    SpritePrefetch::Sprite("sprites/missing", {100, 100});
    SpritePrefetch::Sprite("sprites/broken", {100, 100});
    SpritePrefetch::Sprite("sprites/halves", {0, -5});  // an empty box asks for nothing
    WaitForWorker();
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawSprite({.sprite = "sprites/missing", .dst = {0, 0, 100, 100}});
        ctx.DrawSprite({.sprite = "sprites/broken", .dst = {100, 0, 100, 100}});
    });
    Render();
    Render();
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 2);
    EXPECT_EQ(InkedPixels({0, 0, 200, 100}, 5), 0);
}

TEST(SpritePrefetcher, HoldsFinishedPixelsWithinItsBudgetAndStopsWithWorkQueued) {
    const auto root =
        std::filesystem::temp_directory_path() / ("qb_prefetcher_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const auto file = root / "halves.svg";
    std::ofstream(file) << kHalves;
    {
        // Room for one 100 x 100 picture (40,000 bytes) but not two; one worker, so the
        // jobs finish in the order asked.
        SpritePrefetcher worker(60000, 512, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(worker.Request({"k" + std::to_string(i), file, 100, 100, false}));
        // The key is refused whether its job is still queued or already finished, so the result
        // does not depend on the worker's speed.
        EXPECT_FALSE(worker.Request({"k2", file, 100, 100, false}));  // already asked for
        worker.WaitIdle();
        EXPECT_LE(worker.HeldBytes(), 60000u);
        EXPECT_EQ(worker.Take("k0"), nullptr);  // pushed out by newer ones
        // Take hands the surface over to the caller, so its bytes no longer count as held. With k0
        // and k1 already pushed out, that leaves 0.
        SurfacePtr newest = worker.Take("k2");
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(newest->w, 100);
        EXPECT_EQ(worker.HeldBytes(), 0u);
        EXPECT_EQ(worker.Take("never asked"), nullptr);
        // Destroyed with work still queued: it stops without finishing it.
        for (int i = 0; i < 200; ++i)
            worker.Request({"q" + std::to_string(i), file, 800, 400, false});
    }
    // The worker's scope has closed by now, so no job can still be reading the svg when its
    // directory is removed.
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::test
