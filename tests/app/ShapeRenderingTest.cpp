// Rounded rectangles and circles are copied from cached disc textures instead of being filled
// as triangle fans; every screen must look the same either way.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/sdl/SdlRenderer.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

struct Difference {
    double meanChannel = 0;  // mean absolute difference per colour channel, 0-255
    double farShare = 0;     // share of pixels with a channel more than 64 apart
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    const int w = a->w, h = a->h;
    long long total = 0, far = 0;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                const int diff = std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) -
                                          static_cast<int>((rb[x] >> shift) & 0xFF));
                total += diff;
                worst = std::max(worst, diff);
            }
            far += worst > 64;
        }
    }
    const double pixels = static_cast<double>(w) * h;
    d.meanChannel = static_cast<double>(total) / (pixels * 3);
    d.farShare = static_cast<double>(far) / pixels;
    return d;
}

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
        return Compare(fans.get(), copies.get());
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
