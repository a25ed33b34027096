#include <SDL2/SDL_image.h>

#include "engine/Log.h"
#include "engine/sdl/RenderFixture.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

// 200 x 100: left half red, right half blue.
constexpr const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
    "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
    "<rect x='100' y='0' width='100' height='100' fill='#0000ff'/></svg>";

class RenderSprite : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        WriteAsset("sprites/halves.svg", kHalves);
    }
    const SpriteCache& Cache() { return static_cast<SdlRenderer&>(*renderer_).Sprites(); }
    void DrawOnce(SpriteDraw d) {
        AddCanvas([d](RenderContext& ctx) { ctx.DrawSprite(d); });
        Render();
    }
};

TEST_F(RenderSprite, SvgIsRasterisedAtItsShownSizeAndCached) {
    DrawOnce({.sprite = "sprites/halves", .dst = {100, 100, 400, 200}});
    EXPECT_EQ(Pixel(101, 101), kRed);
    EXPECT_EQ(Pixel(299, 299), kRed);
    EXPECT_EQ(Pixel(301, 101), kBlue);
    EXPECT_EQ(Pixel(499, 299), kBlue);
    EXPECT_EQ(Pixel(500, 200), kWhite);
    EXPECT_EQ(Pixel(300, 300), kWhite);
    EXPECT_EQ(Cache().TextureBytes(), 400u * 200u * 4u);  // one texture of exactly 400 x 200
    Render();
    EXPECT_EQ(Cache().RasterCount(), 1u);
}

TEST_F(RenderSprite, AResizingSpriteIsDrawnFromAMadeSizeUntilItHoldsStill) {
    float side = 100;
    AddCanvas([&side](RenderContext& ctx) {
        ctx.DrawSprite({.sprite = "sprites/halves", .dst = {0, 0, 2 * side, side}});
        // The same sprite at another, steady size in the same first frame.
        ctx.DrawSprite({.sprite = "sprites/halves", .dst = {0, 500, 300, 150}});
    });
    Render();
    EXPECT_EQ(Cache().RasterCount(), 2u);  // both steady sizes are made exactly
    for (int i = 1; i <= 10; ++i) {        // a pulse: a new size every frame
        side = 100.0f + 2.0f * i;
        Render();
    }
    EXPECT_EQ(Cache().RasterCount(), 2u);
    EXPECT_EQ(Cache().StandInCount(), 10u);
    // The stand-in (the nearer 200 x 100) is scaled to the box of the frame.
    EXPECT_EQ(Pixel(2 * side - 2, side / 2), kBlue);
    EXPECT_EQ(Pixel(2 * side + 2, side / 2), kWhite);
    Render();  // held still: made at its size now
    EXPECT_EQ(Cache().RasterCount(), 3u);
    EXPECT_EQ(Cache().StandInCount(), 10u);
}

TEST_F(RenderSprite, StretchedAndAspectPreservingBoxes) {
    struct Case {
        bool preserve;
        Vec2 inside;   // a pixel that must be drawn
        Vec2 outside;  // a pixel inside dst that must stay empty
    };
    // dst 100 x 200 for a 2:1 image: stretched fills it; preserved is 100 x 50, centred.
    for (const Case& c : {Case{false, {25, 10}, {-1, -1}}, Case{true, {25, 100}, {25, 10}}}) {
        SCOPED_TRACE(c.preserve ? "preserveAspect" : "stretch");
        engine_->Destroy(engine_->FindByName("canvas0"));
        engine_->Step(0.0f);
        canvases_ = 0;
        DrawOnce(
            {.sprite = "sprites/halves", .dst = {0, 0, 100, 200}, .preserveAspect = c.preserve});
        EXPECT_EQ(Pixel(c.inside.x, c.inside.y), kRed);
        if (c.outside.x >= 0) {
            EXPECT_EQ(Pixel(c.outside.x, c.outside.y), kWhite);
        }
    }
}

TEST_F(RenderSprite, MissingSpriteLogsOnceAndDrawsNothing) {
    auto errorsBefore = Log::ErrorCount();
    DrawOnce({.sprite = "sprites/nope", .dst = {0, 0, 100, 100}});
    Render();
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
    auto lines = Log::Recent();
    EXPECT_NE(lines.back().text.find("sprites/nope"), std::string::npos);
    EXPECT_EQ(InkedPixels({0, 0, 100, 100}, 5), 0);
}

TEST_F(RenderSprite, BrokenFilesLogAndDrawNothing) {
    WriteAsset("sprites/broken.png", "not a png at all");
    WriteAsset("sprites/empty.svg", "");
    auto errorsBefore = Log::ErrorCount();
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawSprite({.sprite = "sprites/broken", .dst = {0, 0, 100, 100}});
        ctx.DrawSprite({.sprite = "sprites/empty", .dst = {100, 0, 100, 100}});
    });
    Render();
    Render();
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 2);
    EXPECT_EQ(InkedPixels({0, 0, 200, 100}, 5), 0);
}

TEST_F(RenderSprite, PngIsResampledOnceToTheShownSize) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF00FF00);
    auto file = root_ / "sprites" / "green.png";
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
    DrawOnce({.sprite = "sprites/green", .dst = {10, 10, 64, 32}});
    EXPECT_EQ(Pixel(12, 12), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(73, 41), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(74, 20), kWhite);
    EXPECT_EQ(Cache().TextureBytes(), 64u * 32u * 4u);
}

TEST_F(RenderSprite, TintMultipliesTheImage) {
    DrawOnce({.sprite = "sprites/halves", .dst = {0, 0, 200, 100}, .tint = Color{1, 1, 1, 0.5f}});
    EXPECT_NEAR(Pixel(50, 50).g, 128, 2);  // red at half alpha over white
    EXPECT_EQ(Pixel(50, 50).r, 255);
}

TEST_F(RenderSprite, LinearFillsCutFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        Vec2 drawn, empty;
    };
    // 200 x 100 box at the origin, fill 0.25.
    const Case cases[] = {{FillMethod::Horizontal, 0, {40, 50}, {60, 50}},
                          {FillMethod::Horizontal, 1, {160, 50}, {140, 50}},
                          {FillMethod::Vertical, 0, {50, 90}, {50, 60}},
                          {FillMethod::Vertical, 1, {50, 10}, {50, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        for (bool plain : {false, true}) {
            SpriteDraw d{.sprite = plain ? "" : "sprites/halves",
                         .dst = {0, 0, 200, 100},
                         .tint = plain ? Color::Black() : Color::White(),
                         .fill = c.method,
                         .fillAmount = 0.25f,
                         .fillOrigin = c.origin};
            engine_->Destroy(engine_->FindByName("canvas0"));
            engine_->Step(0.0f);
            canvases_ = 0;
            DrawOnce(d);
            EXPECT_NE(Pixel(c.drawn.x, c.drawn.y), kWhite) << "plain " << plain;
            EXPECT_EQ(Pixel(c.empty.x, c.empty.y), kWhite) << "plain " << plain;
        }
    }
}

TEST_F(RenderSprite, RadialFillSweepsClockwiseFromTheTop) {
    // A quarter from the top: the top-right quadrant only.
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawSprite({.sprite = "sprites/halves",
                        .dst = {0, 0, 200, 200},
                        .fill = FillMethod::Radial360,
                        .fillAmount = 0.25f});
        ctx.DrawSprite({.dst = {300, 0, 200, 200},
                        .tint = Color::Black(),
                        .fill = FillMethod::Radial360,
                        .fillAmount = 0.75f,
                        .fillOrigin = 0});
    });
    Render();
    EXPECT_EQ(Pixel(150, 50), kBlue);  // the right half of the image is blue
    EXPECT_EQ(Pixel(50, 50), kWhite);
    EXPECT_EQ(Pixel(150, 150), kWhite);
    EXPECT_EQ(Pixel(450, 150), (Rgba{0, 0, 0, 255}));  // bottom-right: within 3/4
    EXPECT_EQ(Pixel(350, 150), (Rgba{0, 0, 0, 255}));  // bottom-left: within 3/4
    EXPECT_EQ(Pixel(350, 50), kWhite);                 // top-left: the missing quarter
}

TEST_F(RenderSprite, RadialFillReachesTheBoxsLastColumnAndRow) {
    // The sweep is drawn as triangles, whose rasteriser left out the box's bottom row: a ring
    // drawn that way came out cut flat there. Full and partly full sweeps alike reach every
    // edge of the box they cover.
    for (float amount : {1.0f, 0.8f}) {
        SCOPED_TRACE(amount);
        engine_->Destroy(engine_->FindByName("canvas0"));
        engine_->Step(0.0f);
        canvases_ = 0;
        DrawOnce({.sprite = "sprites/halves",
                  .dst = {0, 0, 200, 100},
                  .fill = FillMethod::Radial360,
                  .fillAmount = amount});
        EXPECT_EQ(Pixel(199, 50), kBlue);    // the right edge's middle
        EXPECT_EQ(Pixel(150, 99), kBlue);    // the bottom edge, right half
        EXPECT_EQ(Pixel(199, 99), kBlue);    // the bottom-right corner
        EXPECT_EQ(Pixel(200, 50), kWhite);   // nothing right of the box, and below it at most
        EXPECT_EQ(Pixel(150, 101), kWhite);  // the one row the sweep is grown by
    }
}

TEST_F(RenderSprite, RotationTurnsAboutThePivot) {
    // Half a turn about the left edge's middle: the image lands left of its box, mirrored.
    DrawOnce({.sprite = "sprites/halves",
              .dst = {400, 100, 200, 100},
              .rotation = 180,
              .pivot = {0, 0.5f}});
    EXPECT_EQ(Pixel(450, 150), kWhite);
    EXPECT_EQ(Pixel(350, 150), kRed);  // red was nearest the pivot and stays nearest
    EXPECT_EQ(Pixel(250, 150), kBlue);
}

TEST_F(RenderSprite, ImageWidgetDrawsItsSpriteInItsRect) {
    GameObject* canvas = engine_->CreateObject("ui");
    canvas->AddComponent<Canvas>();
    canvas->Transform().Stretch();
    GameObject* icon = canvas->CreateChild("icon");
    icon->Transform().SetAnchors({0, 0}, {0, 0});
    icon->Transform().pivot = {0, 0};
    icon->Transform().anchoredPosition = {40, 60};
    icon->Transform().sizeDelta = {200, 100};
    icon->AddComponent<Image>()->sprite = "sprites/halves";
    engine_->Step(0.0f);
    Render();
    EXPECT_EQ(Pixel(45, 65), kRed);
    EXPECT_EQ(Pixel(235, 155), kBlue);
    EXPECT_EQ(Pixel(245, 100), kWhite);
}

}  // namespace
}  // namespace engine::test
