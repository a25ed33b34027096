/*
 * Checks that a panel is kept within the screen, with each axis free to move or held. A test adds
 * a panel at an authored position, steps the engine, and reads where the panel ended up. Later
 * changes to its container, size, scale or position are followed by another step, which places the
 * panel again starting from the authored position.
 */
#include <cmath>

#include "KitTestSupport.h"
#include "engine/Rect.h"
#include "ui/ScreenRangeView.h"

namespace qb::kittest {
namespace {

// A 400 x 300 panel placed by its top-left corner inside a full-screen container.
class ScreenRangeViewTest : public KitTest {
protected:
    // With anchors and pivot at zero inside a stretched container, anchoredPosition is also the
    // panel's place on the screen while the container has not moved. The view's fields are set
    // before the first Step, which does the placing.
    ScreenRangeView* AddPanel(engine::Vec2 defaultPosition, bool moveInX = true,
                              bool moveInY = true) {
        container_ = MakeCanvas()->CreateChild("container");
        container_->Transform().Stretch();
        engine::GameObject* panel = container_->CreateChild("panel");
        panel->Transform().SetAnchors({0, 0}, {0, 0});
        panel->Transform().pivot = {0, 0};
        panel->Transform().sizeDelta = {400, 300};
        auto* view = panel->AddComponent<ScreenRangeView>();
        view->defaultLocalPosition = defaultPosition;
        view->moveInX = moveInX;
        view->moveInY = moveInY;
        return view;
    }
    static engine::Vec2 At(const ScreenRangeView* view) {
        return view->Object().Transform().anchoredPosition;
    }

    // The container of the latest panel. Tests shift it to move the panel on screen without
    // touching the panel itself, and reach the canvas through its parent.
    engine::GameObject* container_ = nullptr;
};

TEST_F(ScreenRangeViewTest, MovesAPanelOffTheScreenBackIn) {
    struct Case {
        const char* name;
        engine::Vec2 start;
        bool moveInX, moveInY;
        engine::Vec2 placed;
    };
    // The screen is 1080 x 1920, so a 400 x 300 panel fits up to x = 1080 - 400 = 680 and y = 1920
    // - 300 = 1620. A start of {900, 1800} is pulled back to those limits, except on an axis that
    // is held.
    const Case cases[] = {
        {"inside stays", {100, 100}, true, true, {100, 100}},
        {"off right and bottom", {900, 1800}, true, true, {680, 1620}},
        {"off left and top", {-50, -20}, true, true, {0, 0}},
        {"x held", {900, 1800}, false, true, {900, 1620}},
        {"y held", {900, 1800}, true, false, {680, 1800}},
        {"touching the edges stays", {680, 1620}, true, true, {680, 1620}},
    };
    for (const Case& c : cases) {
        ScreenRangeView* view = AddPanel(c.start, c.moveInX, c.moveInY);
        Step();
        EXPECT_NEAR(At(view).x, c.placed.x, 1e-2) << c.name;
        EXPECT_NEAR(At(view).y, c.placed.y, 1e-2) << c.name;
        // The container's parent is the canvas, so the whole screen of this case goes before the
        // next one is built.
        Engine().Destroy(container_->Parent());
        Step();
    }
}

TEST_F(ScreenRangeViewTest, FitsAgainWhenItsScreenPlaceChanges) {
    ScreenRangeView* view = AddPanel({600, 100});
    Step();
    EXPECT_NEAR(At(view).x, 600, 1e-2);
    // The container slides right: the panel would end at 1300, so it comes back in.
    container_->Transform().anchoredPosition.x = 300;
    Step();
    // The panel would end at 300 + 600 + 400 = 1300, which is 220 too far, so its local x becomes
    // 600 - 220 = 380.
    EXPECT_NEAR(At(view).x, 380, 1e-2);
    EXPECT_NEAR(view->Object().Transform().ScreenRect().Max().x, 1080, 1e-2);
    // Back again: placed at its authored position, which fits.
    container_->Transform().anchoredPosition.x = 0;
    Step();
    EXPECT_NEAR(At(view).x, 600, 1e-2);
}

TEST_F(ScreenRangeViewTest, FitsAgainWhenItGrowsOrIsScaled) {
    ScreenRangeView* view = AddPanel({600, 1500});
    Step();
    EXPECT_NEAR(At(view).x, 600, 1e-2);
    view->Object().Transform().sizeDelta.x = 600;  // now ends at 1200
    Step();
    // 600 + 600 = 1200 is 120 past the right edge, so x goes back to 480.
    EXPECT_NEAR(At(view).x, 480, 1e-2);
    view->Object().Transform().sizeDelta.x = 400;
    view->Object().Transform().localScale = {1.5f, 1.5f};  // 450 tall from 1500 ends at 1950
    Step();
    // The scaled height counts: 1500 + 450 = 1950 is 30 past the bottom, which gives 1470.
    EXPECT_NEAR(At(view).y, 1470, 1e-2);
}

TEST_F(ScreenRangeViewTest, LeavesAMoveBelowTheToleranceAlone) {
    ScreenRangeView* view = AddPanel({100, 100});
    Step();
    // One float step off: rounding, not a move, so the panel is not placed again.
    const float nudged = std::nextafter(100.0f, 200.0f);
    view->Object().Transform().anchoredPosition.x = nudged;
    Step();
    // Compared exactly, because a new placement would write 100 back and a tolerance would hide
    // that.
    EXPECT_EQ(At(view).x, nudged);
    view->Object().Transform().anchoredPosition.x = 150;  // a real move: placed again
    Step();
    // At 150 the panel would still fit on the screen, yet it returns to 100: a move leads back to
    // the authored position, not just to the nearest place that fits.
    EXPECT_FLOAT_EQ(At(view).x, 100);
}

}  // namespace
}  // namespace qb::kittest
