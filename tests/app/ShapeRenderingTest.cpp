// Rounded rectangles and circles are copied from cached disc textures instead of being filled
// as triangle fans; every screen must look the same either way.

#include <SDL2/SDL.h>

#include <string>

#include "engine/sdl/SdlRenderer.h"
#include "testkit/FrameDifference.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

using Difference = testkit::FrameDifference;

class ShapeRendering : public testkit::TestGame {
protected:
    // The same frame drawn both ways (nothing steps between the two).
    Difference DrawBothWays() {
        auto* renderer = dynamic_cast<engine::SdlRenderer*>(Runner().EnsureRenderer());
        EXPECT_NE(renderer, nullptr);
        if (!renderer)
            return {255, 1};
        renderer->SetReferenceShapes(true);
        Runner().RenderFrame();
        engine::SurfacePtr fans = renderer->ReadFrame();
        renderer->SetReferenceShapes(false);
        Runner().RenderFrame();
        engine::SurfacePtr copies = renderer->ReadFrame();
        EXPECT_TRUE(fans && copies);
        if (!fans || !copies)
            return {255, 1};
        return testkit::CompareFrames(fans.get(), copies.get());
    }

    void ExpectAlike(const std::string& screen) {
        const Difference d = DrawBothWays();
        // Only the rims differ: the copies are anti-aliased, the fans are not.
        EXPECT_LT(d.meanChannel, 1.0) << screen;
        EXPECT_LT(d.farShare, 0.005) << screen;
    }
};

TEST_F(ShapeRendering, EveryScreenLooksTheSameWithCopiedShapes) {
    ASSERT_GE(StepUntilStartButton(), 0);
    ExpectAlike("loading");
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    ExpectAlike("stage with the consent notice");
    SendOk({{"cmd", "click"}, {"name", "okButton"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    ExpectAlike("stage");
    SendOk({{"cmd", "click"}, {"name", "stageListOpenBtn"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    ExpectAlike("level list");
    SendOk({{"cmd", "click"}, {"name", "stageListCloseBtn"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    SendOk({{"cmd", "click"}, {"name", "btnSettings"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    ExpectAlike("settings");
}

TEST_F(ShapeRendering, TheReferenceWayIsReallyTheOtherWay) {
    // Without this the comparison above could compare a frame with itself.
    ASSERT_GE(StepUntilStartButton(), 0);
    EXPECT_GT(DrawBothWays().meanChannel, 0.0);
}

}  // namespace
