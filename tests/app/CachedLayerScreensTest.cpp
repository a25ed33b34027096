// The backdrops and pop-up cards are cached layers: copied from a texture while they hold
// still. Every screen must look the same as when they are drawn directly.

#include <SDL2/SDL.h>

#include <string>

#include "engine/sdl/SdlRenderer.h"
#include "testkit/FrameDifference.h"
#include "testkit/TestGame.h"

namespace {

class CachedLayerScreens : public testkit::TestGame {
protected:
    // The same frame (nothing steps between) drawn directly, then from the layers' textures.
    void ExpectAlike(const std::string& screen) {
        SCOPED_TRACE(screen);
        auto* renderer = dynamic_cast<engine::SdlRenderer*>(Runner().EnsureRenderer());
        ASSERT_NE(renderer, nullptr);
        renderer->SetCachedLayers(false);
        Runner().RenderFrame();
        engine::SurfacePtr direct = renderer->ReadFrame();
        renderer->SetCachedLayers(true);
        // First sight draws directly, the next frame fills the textures, the third copies.
        for (int i = 0; i < 3; ++i)
            Runner().RenderFrame();
        engine::SurfacePtr cached = renderer->ReadFrame();
        ASSERT_TRUE(direct && cached);
        // Copies really were made: the frame drew fewer calls than it shows.
        EXPECT_LT(renderer->DrawCallsLastFrame(), renderer->ShownObjectsLastFrame());
        const testkit::FrameDifference d = testkit::CompareFrames(direct.get(), cached.get());
        EXPECT_LT(d.meanChannel, 0.05);
        EXPECT_EQ(d.farShare, 0.0);
    }
};

TEST_F(CachedLayerScreens, EveryScreenLooksTheSameWithCachedLayers) {
    ASSERT_GE(StepUntilStartButton(), 0);
    ExpectAlike("loading");
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    SendOk({{"cmd", "click"}, {"name", "okButton"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    ExpectAlike("stage");
    SendOk({{"cmd", "click"}, {"name", "stageListOpenBtn"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    ExpectAlike("level list card (a scroll view under a mask)");
    SendOk({{"cmd", "click"}, {"name", "stageListCloseBtn"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    SendOk({{"cmd", "click"}, {"name", "openBtn"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    ExpectAlike("pen album card");
    SendOk({{"cmd", "click"}, {"name", "closeBtn"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    SendOk({{"cmd", "click"}, {"name", "btnSettings"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    ExpectAlike("settings card");
}

TEST_F(CachedLayerScreens, APressOnTheCardShowsAtOnce) {
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    SendOk({{"cmd", "click"}, {"name", "okButton"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    SendOk({{"cmd", "click"}, {"name", "btnSettings"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(Runner().EnsureRenderer());
    ASSERT_NE(renderer, nullptr);
    for (int i = 0; i < 3; ++i)
        Runner().RenderFrame();
    engine::SurfacePtr before = renderer->ReadFrame();
    // A switch on the card flips: the card must be drawn again at once, not copied stale.
    SendOk({{"cmd", "click"}, {"name", "SoundToggle"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    Runner().RenderFrame();
    engine::SurfacePtr after = renderer->ReadFrame();
    renderer->SetCachedLayers(false);
    Runner().RenderFrame();
    engine::SurfacePtr direct = renderer->ReadFrame();
    renderer->SetCachedLayers(true);
    ASSERT_TRUE(before && after && direct);
    EXPECT_GT(testkit::CompareFrames(before.get(), direct.get()).farShare, 0.0);
    const testkit::FrameDifference d = testkit::CompareFrames(after.get(), direct.get());
    EXPECT_LT(d.meanChannel, 0.05);
    EXPECT_EQ(d.farShare, 0.0);
}

}  // namespace
