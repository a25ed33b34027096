/*
 * Checks, by reading pixels back, that rounded rectangles and circles cover the right area and
 * blend once, and that the cached discs behind such shapes have an exact soft rim. The shape tests
 * draw through a canvas callback, call Render and then sample the frame. The cache tests need no
 * engine: they run a software renderer over a surface of their own. There the surface is declared
 * first, then the renderer, then the cache, so that they are destroyed in the reverse order and
 * each outlives what depends on it.
 */
#include <algorithm>
#include <cmath>

#include "engine/sdl/DiscCache.h"
#include "engine/sdl/RenderFixture.h"

namespace engine::test {
namespace {

using RenderShapes = RenderFixture;

// Half-transparent blue over white, blended exactly once.
constexpr Rgba kHalfBlue{127, 127, 255, 255};

// The tolerance is inclusive and applies to each colour channel by itself; alpha is not compared.
bool Near(const Rgba& a, const Rgba& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// One blend at half alpha takes red and green from 255 to about 127; a second, where two pieces
// overlap, would take them to about 64, far outside the tolerance of 2. With a radius of 40 the
// corner centres lie 40 px in, so x = 140 and y = 140 are seams.
TEST_F(RenderShapes, TranslucentRoundedRectIsBlendedOnceEverywhere) {
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawSprite({.dst = {100, 100, 300, 200},
                        .tint = Color::Hex(0x0000FF).WithAlpha(0.5f),
                        .cornerRadius = 40});
    });
    Render();
    // Inside each band and on the seams between bands and corners.
    for (Vec2 p : {Vec2{250, 200},
                   {250, 110},
                   {250, 290},
                   {140, 120},
                   {360, 280},
                   {140, 200},
                   {139, 139},
                   {100.5f, 200}})
        EXPECT_TRUE(Near(Pixel(p.x, p.y), kHalfBlue, 2))
            << p.x << "," << p.y << " " << Pixel(p.x, p.y);
    // The centre of this pixel is 38.5 px from the corner's centre on both axes, about 54 px away,
    // so it lies outside the radius of 40.
    EXPECT_EQ(Pixel(101, 101), kWhite) << "the corner is cut";
    EXPECT_EQ(Pixel(398, 298), kWhite);
    EXPECT_EQ(Pixel(99, 200), kWhite) << "nothing outside the box";
    EXPECT_EQ(Pixel(250, 301), kWhite);
}

TEST_F(RenderShapes, OpaqueShapesMatchTheirFansInside) {
    const auto draw = [](RenderContext& ctx) {
        ctx.DrawSprite(
            {.dst = {50, 50, 200, 120}, .tint = Color::Hex(0xFF0000), .cornerRadius = 30});
        ctx.DrawCircle({400, 110}, 60, Color::Hex(0x0000FF));
    };
    AddCanvas(draw);
    // One canvas is rendered in both modes and held to the same fixed points, so a failure names
    // the mode that is wrong.
    for (bool reference : {true, false}) {
        renderer_->SetReferenceShapes(reference);
        Render();
        EXPECT_EQ(Pixel(150, 110), kRed) << reference;
        EXPECT_EQ(Pixel(52, 52), kWhite) << reference;
        EXPECT_EQ(Pixel(400, 110), kBlue) << reference;
        EXPECT_EQ(Pixel(400, 52), kBlue) << reference;   // 58 px above the centre
        EXPECT_EQ(Pixel(400, 48), kWhite) << reference;  // 62 px
        EXPECT_EQ(Pixel(356, 66), kWhite) << reference;  // 62 px out on the diagonal
    }
}

TEST_F(RenderShapes, ShapesBeyondTheCacheAreStillDrawn) {
    // The diameter comes to kMaxDiameter + 200, a size for which the cache returns null, so the
    // shapes have to be drawn without a disc.
    const float radius = DiscCache::kMaxDiameter * 0.5f + 100;
    AddCanvas([radius](RenderContext& ctx) {
        ctx.DrawCircle({540, 960}, radius, Color::Hex(0xFF0000));
        ctx.DrawSprite(
            {.dst = {0, 0, 1080, 1920}, .tint = Color::Hex(0x0000FF), .cornerRadius = radius});
    });
    Render();
    EXPECT_EQ(Pixel(540, 960), kBlue);
    EXPECT_EQ(Pixel(2, 2), kWhite);
}

TEST(DiscCacheTest, CoverageFallsAcrossTheRimAndTheBudgetEvicts) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    // The budget is 120,000 bytes at four bytes a pixel. Discs of 100, 99 and 98 take 117,620;
    // adding 97 would make 155,256, so the disc of 100 goes and 115,256 remain.
    DiscCache discs(renderer.get(), 3 * 100 * 100 * 4);
    EXPECT_EQ(discs.Get(0), nullptr);
    EXPECT_EQ(discs.Get(DiscCache::kMaxDiameter + 1), nullptr);
    SDL_Texture* first = discs.Get(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(discs.Get(100), first) << "made once";
    for (int d : {99, 98, 97})
        ASSERT_NE(discs.Get(d), nullptr);
    EXPECT_LE(discs.Bytes(), 3u * 100 * 100 * 4);
    EXPECT_EQ(discs.Count(), 3u) << "the least recently used disc went";
}

TEST(DiscCacheTest, EveryPixelHasTheCoverageOfItsDistanceToTheRim) {
    // The rows are filled in spans (clear, ramp, solid, ramp, clear); each pixel must still be
    // what the plain per-pixel formula gives, at the smallest and largest diameters too.
    constexpr int kSide = DiscCache::kMaxDiameter;
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    DiscCache discs(renderer.get(), 64u << 20);
    for (int d : {1, 2, 3, 4, 5, 17, 64, 101, 440, 1023, kSide}) {
        SDL_Texture* disc = discs.Get(d);
        ASSERT_NE(disc, nullptr) << d;
        SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_NONE);  // copy the texels as they are
        const SDL_Rect area{0, 0, d, d};
        ASSERT_EQ(SDL_RenderCopy(renderer.get(), disc, nullptr, &area), 0);
        // Draw calls may be queued, so they are flushed before the surface's memory is read
        // directly.
        SDL_RenderFlush(renderer.get());
        const float r = d * 0.5f;
        int wrong = 0;
        for (int y = 0; y < d; ++y) {
            // The pitch is in bytes and may exceed the row's pixels, so the row is found by bytes
            // before the cast.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(target->pixels) + y * target->pitch);
            for (int x = 0; x < d; ++x) {
                const float dx = x + 0.5f - r, dy = y + 0.5f - r;
                // Distance is measured from the pixel's centre. For diameter 2, r is 1 and each
                // centre is 0.707 away, giving a coverage of 0.793 and an alpha of 202. The colour
                // stays white even where alpha is 0.
                const float coverage =
                    std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                const Uint32 want =
                    (static_cast<Uint32>(std::lround(coverage * 255.0f)) << 24) | 0x00FFFFFFu;
                // The counter moves only on a mismatch, so all are counted but just the first
                // three of a diameter are printed.
                if (row[x] != want && wrong++ < 3)
                    ADD_FAILURE() << "diameter " << d << " at " << x << "," << y << ": " << std::hex
                                  << row[x] << " instead of " << want;
            }
        }
        EXPECT_EQ(wrong, 0) << "diameter " << d;
    }
}

}  // namespace
}  // namespace engine::test
