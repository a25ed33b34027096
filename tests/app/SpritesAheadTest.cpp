// The stage hints what it will show next: its icons while its first frames are set up, the
// solved picture and the next level's pictures while a level is played. They are rasterised
// on the renderer's workers, not in the frames that first show them.

#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/SpritePrefetcher.h"
#include "testkit/TestGame.h"

namespace {

class SpritesAhead : public testkit::TestGame {};

TEST_F(SpritesAhead, TheStageFindsItsSpritesMadeAndHoldsTheNextPictures) {
    ASSERT_GE(StepUntilStartButton(), 0);
    // A window's renderer exists from the start; headless, it is made on the first frame.
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(Runner().EnsureRenderer());
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"frames", 2}});  // its first frames are set up, none drawn
    engine::SpritePrefetcher* workers = renderer->Sprites().Prefetcher();
    ASSERT_NE(workers, nullptr);  // the stage asked for something
    workers->WaitIdle();
    Runner().RenderFrame();
    const engine::SpriteCache& sprites = renderer->Sprites();
    // Most of the stage's first frame came from pixels made ahead (a few are drawn at a size
    // no hint knew: a pulse's first size).
    EXPECT_GT(sprites.PrefetchedCount(), sprites.RasterCount());
    // The solved picture and the next level's two are made, waiting to be drawn: three
    // pictures of the stage's picture box (wider than 500 pixels).
    EXPECT_GE(workers->HeldBytes(), 3u * 500u * 500u * 4u);
}

}  // namespace
