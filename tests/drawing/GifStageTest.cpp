/*
 * Plays a whole stage through the game's command interface and checks the animated after-picture
 * with the remote switch on and off. With it on, solving the stage makes the animation fetch its
 * GIF through the shared loader, and two screenshots a quarter of a second apart must differ where
 * the animation lies and match elsewhere. With it off, no animation object exists and the loader's
 * URL stays empty. The remote values come from each fixture's Remote override.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>

#include "StageFlowFixture.h"
#include "drawing/GifAnimation.h"
#include "drawing/GifLoader.h"
#include "drawing/StageManager.h"
#include "engine/Engine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VideoPlayer.h"
#include "testkit/TempDirectory.h"

namespace drawingtest {
namespace {

// Lets unique_ptr release surfaces through SDL. unique_ptr does not call it for a null pointer, so
// an empty Picture is fine.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A screenshot as RGBA; empty when it does not load.
Picture Load(const std::filesystem::path& png) {
    Picture loaded(IMG_Load(png.c_str()));
    EXPECT_TRUE(loaded) << IMG_GetError();
    if (!loaded)
        return nullptr;
    // Converts to four bytes a pixel whatever format the PNG had, which Differences relies on when
    // it reads pixels as 32-bit values. The result is a new surface; the loaded one is freed on
    // return.
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// How many pixels of `area` (canvas pixels; screenshots are of the 1080 x 1920 canvas) differ.
int Differences(const SDL_Surface& a, const SDL_Surface& b, const engine::Rect& area) {
    // Counts over half-open ranges, so an area with x 700 and w 260 covers columns 700 to 959. The
    // area must lie within both pictures, since the loops do not clip it.
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
        // The pitch is in bytes and the pointer steps in 32-bit values, hence the division: a
        // pitch of 4320 moves 1080 pixels a row. Each surface uses its own pitch.
        const auto* ra = static_cast<const std::uint32_t*>(a.pixels) + y * a.pitch / 4;
        const auto* rb = static_cast<const std::uint32_t*>(b.pixels) + y * b.pitch / 4;
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x)
            n += ra[x] != rb[x];
    }
    return n;
}

// The game with the after-animations switched on and every level on the swing stage, whose
// after-picture is animated.
class AnimatedStageTest : public StageFlowTest {
protected:
    static constexpr int kSwingStage = 6;

    nlohmann::json Remote() const override {
        return {{"HintAnimationDelay", 0},
                {"IsGifAniAfterActive", true},
                {"StageIdList", std::to_string(kSwingStage)}};
    }
    // True includes inactive objects, which is needed because the animation's object stays
    // inactive until the stage is solved.
    qb::GifAnimation* Animation() { return Engine().FindObjectOfType<qb::GifAnimation>(true); }
    Picture Shot(const char* name) {
        const std::filesystem::path file = shots_.Path() / name;
        SendOk({{"cmd", "screenshot"}, {"file", file.string()}});
        return Load(file);
    }

    testkit::TempDirectory shots_;
};

TEST_F(AnimatedStageTest, ASolvedAnimatedStageLoopsItsFramesOnScreen) {
    Enter();
    ASSERT_NE(qb::GifLoader::Singleton(), nullptr) << "a start-up object of the stage scene";
    ASSERT_EQ(Manager().stageId, kSwingStage);
    qb::GifAnimation* animation = Animation();
    ASSERT_NE(animation, nullptr) << "the stage's after-animation is made with the level";
    EXPECT_FALSE(Active(qb::GifAnimation::kAfterObject)) << "and waits for the solved picture";
    // No clip yet: the GIF is loaded only once the stage is solved.
    EXPECT_EQ(animation->Clip(), nullptr);

    Solve();
    StepSeconds(3.0f);  // the confetti is over
    ASSERT_TRUE(Active(qb::GifAnimation::kAfterObject));
    ASSERT_NE(animation->Clip(), nullptr) << "its GIF came through the game's loader";
    EXPECT_EQ(qb::GifLoader::Singleton()->Url(), "gifanimation/006_After.gif");
    EXPECT_GE(animation->Clip()->frames.size(), 8u);

    const engine::Rect moving = animation->Frames()->Object().Transform().ScreenRect();
    const engine::Rect sky{700, 420, 260, 160};  // the sun's corner of the picture stays still
    ASSERT_LT(sky.x + sky.w, 1020.0f);
    // The patch has to lie wholly right of the animation or wholly above it. If the two
    // overlapped, the zero difference expected below would mean nothing.
    ASSERT_TRUE(sky.x > moving.x + moving.w || sky.y + sky.h < moving.y);
    // Read before the first screenshot, so that the player's frame index and the pixels are
    // compared over the same quarter second.
    const int firstFrame = animation->Player()->FrameIndex();
    Picture before = Shot("before.png");
    StepSeconds(0.25f);
    Picture after = Shot("after.png");
    ASSERT_TRUE(before && after);
    EXPECT_NE(animation->Player()->FrameIndex(), firstFrame);
    EXPECT_GT(Differences(*before, *after, moving), 1000) << "the swing moved on screen";
    EXPECT_EQ(Differences(*before, *after, sky), 0);
}

// With the switch at its default the same stage shows only its still after-picture.
class StillStageTest : public StageFlowTest {
protected:
    nlohmann::json Remote() const override {
        // IsGifAniAfterActive is left out on purpose, so the game's own default decides.
        return {{"HintAnimationDelay", 0}, {"StageIdList", "6"}};
    }
};

TEST_F(StillStageTest, AnAnimatedStageStaysStillWhileTheSwitchIsOff) {
    Enter();
    ASSERT_EQ(Manager().stageId, 6);
    ASSERT_NE(qb::GifLoader::Singleton(), nullptr);
    Solve();
    StepSeconds(0.5f);
    EXPECT_TRUE(Active("imgAfter"));
    // The search includes inactive objects, so this shows that the animation was never made, not
    // merely hidden.
    EXPECT_EQ(Engine().FindObjectOfType<qb::GifAnimation>(true), nullptr);
    EXPECT_EQ(qb::GifLoader::Singleton()->Url(), "") << "nothing was loaded";
}

}  // namespace
}  // namespace drawingtest
