/*
 * Checks the safe-area fit on three levels: the offset arithmetic alone, the device reading's own
 * validation, and the component moving a real rectangle. The fixture installs its own device, and
 * a test sets a reading, adds a SafeArea and steps the engine, since the fit happens when the
 * component starts. Later readings are picked up on the next frame, or by calling Adjust. Offsets
 * are in canvas units with y pointing up, while screen rectangles measure y downwards from the
 * top.
 */
#include <string>

#include "KitTestSupport.h"
#include "engine/Rect.h"
#include "platform/SafeAreaProvider.h"
#include "ui/MergeGameSafeArea.h"
#include "ui/SafeArea.h"

namespace qb::kittest {
namespace {

using Insets = platform::SafeAreaProvider::Insets;

// A device reading of our own, installed for the test and removed afterwards.
class SafeAreaTest : public KitTest {
protected:
    // Installed before a test adds a SafeArea, so the very first fit already reads device_.
    SafeAreaTest() { platform::SafeAreaProvider::Install(&device_); }

    void SetDevice(engine::Vec2 screen, Insets insets) {
        // A refused reading would leave the old one in place and make the test check the wrong
        // case, so it is reported together with the device's error text.
        std::string error;
        ASSERT_TRUE(device_.Set(screen, insets, error)) << error;
    }
    // A stretched child of a screen root, fitted when it starts.
    SafeArea* AddArea(bool bannerAdjust = false) {
        engine::GameObject* o = MakeCanvas()->CreateChild("SafeArea");
        o->Transform().Stretch();
        return o->AddComponent<SafeArea>(bannerAdjust);
    }

    platform::SafeAreaProvider device_;
};

TEST(SafeAreaOffsets, FollowTheDeviceAndThePaddings) {
    struct Case {
        const char* name;
        SafeArea::Pads pads;
        engine::Vec2 screen;
        Insets insets;
        engine::Vec2 canvas;
        engine::Vec2 lowerLeft, upperRight;
    };
    const float sy = 1920.0f / 2000.0f;
    // Mind the order: pads are top, bottom, left, right, while insets are left, top, right,
    // bottom. On its side, the scales are 1920 / 2000 = 0.96 and 1080 / 1000 = 1.08, so the
    // offsets are 57.6 left, 21.6 bottom and -14.4 right. With pads, the top is (10 - 20) * 0.96 =
    // -9.6. On the half-size screen the scale is 2, and a 30-pixel bar becomes 60 units.
    const Case cases[] = {
        // A 40-pixel notch counts half at the top: -20 pixels, in canvas units.
        {"notch", {}, {1080, 2000}, {0, 40, 0, 0}, {1080, 1920}, {0, 0}, {0, -20 * sy}},
        {"no notch", {}, {1080, 1920}, {}, {1080, 1920}, {0, 0}, {0, 0}},
        // On its side: the left inset counts whole, the right one half; the bottom bar whole.
        {"landscape",
         {},
         {2000, 1000},
         {60, 0, 30, 20},
         {1920, 1080},
         {60 * 0.96f, 20 * 1.08f},
         {-15 * 0.96f, 0}},
        // Paddings add in canvas units before the scale, the top one against the notch.
        {"notch with pads",
         {10, 5, 3, 2},
         {1080, 2000},
         {0, 40, 0, 0},
         {1080, 1920},
         {3, 5 * sy},
         {2, (10 - 20) * sy}},
        {"half-size screen", {}, {540, 960}, {0, 0, 0, 30}, {1080, 1920}, {0, 60}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A new device for each case, so no reading carries over from the one before.
        platform::SafeAreaProvider device;
        std::string error;
        ASSERT_TRUE(device.Set(c.screen, c.insets, error)) << c.name << ": " << error;
        auto o = SafeArea::ComputeOffsets(c.pads, device.Safe(), c.screen, c.canvas);
        // Must hold before the lines below read through the optional.
        ASSERT_TRUE(o.has_value()) << c.name;
        EXPECT_NEAR(o->lowerLeft.x, c.lowerLeft.x, 1e-3) << c.name;
        EXPECT_NEAR(o->lowerLeft.y, c.lowerLeft.y, 1e-3) << c.name;
        EXPECT_NEAR(o->upperRight.x, c.upperRight.x, 1e-3) << c.name;
        EXPECT_NEAR(o->upperRight.y, c.upperRight.y, 1e-3) << c.name;
    }
}

// A zero canvas or screen width leaves no usable scale. The result is then an empty optional and
// not zero offsets, so a caller can tell "cannot fit" from "nothing to move".
TEST(SafeAreaOffsets, NoneWithoutASizeToScaleBy) {
    const platform::SafeAreaProvider::SafeRect safe{0, 0, 1080, 1920};
    EXPECT_FALSE(SafeArea::ComputeOffsets({}, safe, {1080, 1920}, {0, 1920}).has_value());
    EXPECT_FALSE(SafeArea::ComputeOffsets({}, safe, {0, 1920}, {1080, 1920}).has_value());
}

// Both pass their argument through, negative values included, so no scaling may be expected from
// them.
TEST(SafeAreaPixels, CalcPixelSizesReturnTheirArgument) {
    for (float v : {0.0f, 12.5f, -3.0f, 1920.0f}) {
        EXPECT_EQ(SafeArea::CalcPixelWidth(v), v);
        EXPECT_EQ(SafeArea::CalcPixelHeight(v), v);
    }
}

TEST(SafeAreaDevice, RefusesReadingsWithoutASafeArea) {
    struct Case {
        engine::Vec2 screen;
        Insets insets;
    };
    // The last two use up the screen exactly, 1000 + 920 = 1920 and 600 + 480 = 1080. An area of
    // zero size is therefore refused as well as a negative one.
    const Case bad[] = {
        {{0, 1920}, {}},
        {{1080, -5}, {}},
        {{1080, 1920}, {-1, 0, 0, 0}},
        {{1080, 1920}, {0, 1000, 0, 920}},
        {{1080, 1920}, {600, 0, 480, 0}},
    };
    for (const Case& c : bad) {
        platform::SafeAreaProvider device;
        std::string error;
        EXPECT_FALSE(device.Set(c.screen, c.insets, error));
        EXPECT_FALSE(error.empty());
        // A refused reading changes nothing: the default screen and insets remain, and the
        // revision stays at 0.
        EXPECT_EQ(device.ScreenSize(), engine::Vec2(1080, 1920));
        EXPECT_EQ(device.GetInsets(), Insets{});
        EXPECT_EQ(device.Revision(), 0u);
    }
}

TEST_F(SafeAreaTest, NotchMovesTheTopEdgeDownWhenStarted) {
    SetDevice({1080, 2000}, {0, 40, 0, 0});
    SafeArea* area = AddArea();
    Step();
    // The offset is negative because it points down from the top edge; the same 19.2 units appear
    // as a positive y in the screen rectangle.
    EXPECT_NEAR(area->AppliedOffsets().upperRight.y, -20 * 1920.0f / 2000.0f, 1e-3);
    const engine::Rect r = area->Transform().ScreenRect();
    EXPECT_NEAR(r.y, 19.2f, 1e-3);
    EXPECT_NEAR(r.h, 1920 - 19.2f, 1e-3);
    EXPECT_NEAR(r.x, 0, 1e-3);
    EXPECT_NEAR(r.w, 1080, 1e-3);
}

TEST_F(SafeAreaTest, WithoutAutoAdjustTheRectStaysUntilAsked) {
    SetDevice({1080, 1920}, {0, 0, 0, 100});
    SafeArea* area = AddArea();
    // Has to be set before the first Step, as that is when the fit would happen.
    area->isAutoAdjust = false;
    Step();
    EXPECT_NEAR(area->Transform().ScreenRect().h, 1920, 1e-3);
    // Adjust works even with the flag off. The bottom inset counts whole: 1920 - 100 = 1820.
    area->Adjust();
    EXPECT_NEAR(area->Transform().ScreenRect().h, 1820, 1e-3);
}

TEST_F(SafeAreaTest, FollowsANewDeviceReadingOnTheNextFrame) {
    SafeArea* area = AddArea();
    Step();
    EXPECT_NEAR(area->Transform().ScreenRect().x, 0, 1e-3);
    SetDevice({1080, 1920}, {80, 0, 0, 0});
    Step();
    EXPECT_NEAR(area->Transform().ScreenRect().x, 80, 1e-3);
    // Going back to the default reading has to be noticed just like a new inset.
    device_.Reset();
    Step();
    EXPECT_NEAR(area->Transform().ScreenRect().x, 0, 1e-3);
}

TEST_F(SafeAreaTest, ARootIsFittedAgainstTheReferenceCanvas) {
    SetDevice({540, 960}, {0, 20, 0, 0});
    engine::GameObject* root = MakeCanvas("Screen");
    SafeArea* area = root->AddComponent<SafeArea>(false);
    Step();
    // 20 pixels of a half-size screen are 40 canvas units; the top counts half.
    EXPECT_NEAR(area->Transform().ScreenRect().y, 20, 1e-3);
    // If Adjust started from the already fitted rectangle, this second call would push y on to 40.
    area->Adjust();  // fitting again does not compound
    EXPECT_NEAR(area->Transform().ScreenRect().y, 20, 1e-3);
}

TEST_F(SafeAreaTest, KeepsItsAnchorsAndPivot) {
    SetDevice({1080, 1920}, {100, 0, 0, 0});
    engine::GameObject* o = MakeCanvas()->CreateChild("Area");
    o->Transform().Stretch();
    // An off-centre pivot shows whether the fit takes it into account: a rectangle placed as if
    // the pivot were central would land elsewhere.
    o->Transform().pivot = {0, 1};
    SafeArea* area = o->AddComponent<SafeArea>(false);
    // There is no top inset here, so the pad alone moves the top edge: y is 30 and the height 1920
    // - 30 = 1890. The left inset takes 100 from the width, leaving 980.
    area->PadTop = -30;  // authored: 30 units below the top
    Step();
    const engine::Rect r = o->Transform().ScreenRect();
    EXPECT_EQ(o->Transform().anchorMin, engine::Vec2(0, 0));
    EXPECT_EQ(o->Transform().anchorMax, engine::Vec2(1, 1));
    EXPECT_NEAR(r.x, 100, 1e-3);
    EXPECT_NEAR(r.y, 30, 1e-3);
    EXPECT_NEAR(r.w, 980, 1e-3);
    EXPECT_NEAR(r.h, 1890, 1e-3);
}

TEST_F(SafeAreaTest, MergeGameSafeAreaFitsTheSameWay) {
    SetDevice({1080, 2000}, {0, 40, 0, 0});
    engine::GameObject* o = MakeCanvas()->CreateChild("MergeGameSafeArea");
    o->Transform().Stretch();
    // Kept as a plain SafeArea pointer; the fit must come out as for the base type, 40 / 2 * 0.96
    // = 19.2.
    SafeArea* area = o->AddComponent<MergeGameSafeArea>(false);
    Step();
    EXPECT_NEAR(area->Transform().ScreenRect().y, 19.2f, 1e-3);
}

}  // namespace
}  // namespace qb::kittest
