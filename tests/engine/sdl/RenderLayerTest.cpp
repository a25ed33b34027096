// A cached layer must show exactly what its subtree would draw, be copied (one draw call)
// while nothing in it changes, and be drawn again as soon as something does.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/sdl/RenderFixture.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/CachedLayer.h"

namespace engine::test {
namespace {

// Largest difference of any colour channel between two frames of the same size.
int LargestDifference(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) -
                                                 static_cast<int>((rb[x] >> shift) & 0xFF)));
    }
    return worst;
}

class RenderLayer : public RenderFixture {
protected:
    SdlRenderer& Sdl() { return static_cast<SdlRenderer&>(*renderer_); }

    // A backdrop canvas (so the layer is blended over colour, not white) and, above it, a
    // canvas whose child `layer` is a cached layer drawing with `draw`.
    DrawProbe* AddLayer(std::function<void(RenderContext&)> draw) {
        AddCanvas([](RenderContext& ctx) {
            ctx.DrawSprite({.dst = {0, 0, 1080, 960}, .tint = Color::Hex(0x3366AA)});
            ctx.DrawSprite({.dst = {0, 960, 1080, 960}, .tint = Color::Hex(0xF0C040)});
        });
        GameObject* top = engine_->CreateObject("top");
        top->AddComponent<Canvas>()->sortOrder = 1;
        outer_ = top->AddComponent<DrawProbe>();
        GameObject* layer = top->CreateChild("layer");
        layer->AddComponent<CachedLayer>();
        auto* probe = layer->AddComponent<DrawProbe>();
        probe->draw = std::move(draw);
        return probe;
    }

    // The frame drawn with the layer cached (after it held still) against drawn directly.
    int CachedAgainstDirect() {
        Sdl().SetCachedLayers(false);
        Render();
        SurfacePtr direct = Sdl().ReadFrame();
        Sdl().SetCachedLayers(true);
        for (int i = 0; i < 3; ++i)
            Render();
        SurfacePtr cached = Sdl().ReadFrame();
        EXPECT_TRUE(direct && cached);
        return direct && cached ? LargestDifference(direct.get(), cached.get()) : 255;
    }

    DrawProbe* outer_ = nullptr;
};

TEST_F(RenderLayer, LooksTheSameAsDrawnDirectly) {
    const Vec2 line[] = {{100, 900}, {500, 1000}, {900, 880}, {960, 1200}};
    struct Case {
        const char* name;
        std::function<void(RenderContext&)> draw;
    };
    const Case cases[] = {
        {"opaque rounded card",
         [](RenderContext& ctx) {
             ctx.DrawSprite(
                 {.dst = {140, 400, 800, 1000}, .tint = Color::Hex(0xFFF8EE), .cornerRadius = 64});
         }},
        {"a backdrop covering the whole canvas (copied unblended)",
         [](RenderContext& ctx) {
             for (int i = 0; i < 8; ++i)
                 ctx.DrawSprite(
                     {.dst = {0, 240.0f * i, 1080, 241},
                      .tint = Color::Lerp(Color::Hex(0xFFF3E6), Color::Hex(0xF6D9C3), i / 7.0f)});
             ctx.DrawCircle({930, 420}, 170, Color::Hex(0xFFD8B8, 0.6f));
         }},
        {"translucent shapes over each other",
         [](RenderContext& ctx) {
             ctx.DrawSprite({.dst = {100, 700, 600, 500}, .tint = Color::Hex(0xE86F9A, 0.5f)});
             ctx.DrawSprite({.dst = {400, 900, 600, 500},
                             .tint = Color::Hex(0x4FA37F, 0.35f),
                             .cornerRadius = 40});
             ctx.DrawCircle({540, 960}, 210, Color::Hex(0xFFD66B, 0.6f));
         }},
        {"anti-aliased circles, a turned square and a translucent stroke",
         [&line](RenderContext& ctx) {
             ctx.DrawCircle({300, 300}, 120.5f, Color::Hex(0x4A3426));
             ctx.DrawSprite(
                 {.dst = {600, 200, 240, 240}, .tint = Color::Hex(0xC2557E), .rotation = 30.0f});
             ctx.DrawPolyline(line, 24.0f, Color::Hex(0xF08A5D, 0.85f));
         }},
        {"text with an outline",
         [](RenderContext& ctx) {
             ctx.DrawText({.text = "Settings",
                           .rect = {140, 880, 800, 200},
                           .fontSize = 110,
                           .color = Color::White(),
                           .bold = true,
                           .outline = Color::Hex(0x4A3426),
                           .outlineWidth = 6});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"canvas0", "top"})
            if (GameObject* o = engine_->FindByName(name))
                engine_->Destroy(o);
        engine_->Step(0.0f);
        canvases_ = 0;
        AddLayer(c.draw);
        // Rounding of the two blends may move a channel by a step or two, never more.
        EXPECT_LE(CachedAgainstDirect(), 3);
    }
}

TEST_F(RenderLayer, AnUnchangedFrameIsOneCopyAndAChangeDrawsAgain) {
    Color face = Color::Hex(0xE86F9A);
    AddLayer([&face](RenderContext& ctx) {
        for (int i = 0; i < 20; ++i)
            ctx.DrawSprite({.dst = {100.0f + 40 * i, 500, 30, 30}, .tint = Color::Hex(0x222222)});
        ctx.DrawSprite({.dst = {100, 700, 400, 300}, .tint = face, .cornerRadius = 30});
    });
    const int backdropCalls = 2;
    Render();  // first sight: drawn directly
    EXPECT_EQ(renderer_->DrawCallsLastFrame(), backdropCalls + 21);
    Render();  // held still: drawn into the layer's texture, then copied
    Render();  // unchanged: only the copy
    EXPECT_EQ(renderer_->DrawCallsLastFrame(), backdropCalls + 1);
    EXPECT_EQ(renderer_->ShownObjectsLastFrame(), backdropCalls + 21);
    EXPECT_EQ(Pixel(300, 850), (Rgba{0xE8, 0x6F, 0x9A, 255}));

    face = Color::Hex(0x4FA37F);
    Render();  // the change shows at once, drawn directly
    EXPECT_EQ(Pixel(300, 850), (Rgba{0x4F, 0xA3, 0x7F, 255}));
    EXPECT_EQ(renderer_->DrawCallsLastFrame(), backdropCalls + 21);
    Render();
    Render();
    EXPECT_EQ(renderer_->DrawCallsLastFrame(), backdropCalls + 1);
    EXPECT_EQ(Pixel(300, 850), (Rgba{0x4F, 0xA3, 0x7F, 255}));
}

TEST_F(RenderLayer, AFadeAroundTheLayerLooksAsDrawnDirectlyAndTheCopyTakesTheClip) {
    AddLayer([](RenderContext& ctx) {
        ctx.DrawSprite(
            {.dst = {100, 400, 880, 1100}, .tint = Color::Hex(0xFFF8EE), .cornerRadius = 64});
        ctx.DrawText({.text = "Hello",
                      .rect = {100, 800, 880, 200},
                      .fontSize = 120,
                      .color = Color::Hex(0x4A3426)});
    });
    float alpha = 0.5f;
    outer_->draw = [&alpha](RenderContext& ctx) {
        ctx.PushAlpha(alpha);
        ctx.PushClip({0, 0, 1080, 900});
    };
    outer_->post = [](RenderContext& ctx) {
        ctx.PopClip();
        ctx.PopAlpha();
    };
    // Faded, the text shows the backdrop through the card as it does when drawn directly.
    EXPECT_LE(CachedAgainstDirect(), 3);
    alpha = 1.0f;
    EXPECT_LE(CachedAgainstDirect(), 3);
    EXPECT_EQ(renderer_->DrawCallsLastFrame(), 3);               // the backdrop's two and the copy
    EXPECT_EQ(Pixel(540, 1200), (Rgba{0xF0, 0xC0, 0x40, 255}));  // clipped away
}

TEST_F(RenderLayer, UnbalancedPushesInsideALayerAreReportedAndContained) {
    AddLayer([](RenderContext& ctx) {
        ctx.PushAlpha(0.5f);
        ctx.DrawSprite({.dst = {100, 100, 200, 200}, .tint = Color::Hex(0x000000)});
    });
    const auto errorsBefore = Log::ErrorCount();
    EXPECT_LE(CachedAgainstDirect(), 3);
    EXPECT_GT(Log::ErrorCount(), errorsBefore);
    const Rgba half = Pixel(200, 200);  // black at half over 0x3366AA
    EXPECT_NEAR(half.b, 0x55, 2);
}

}  // namespace
}  // namespace engine::test
