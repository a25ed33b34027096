/*
 * Checks which objects a raycast finds under a point and in what order, front to back. The tests
 * build overlapping boxes, change one property such as sort order, sibling order, masking, layer
 * or scale, and compare the names from HitNames(). No frame is stepped here, so a change has to
 * show in the very next raycast.
 */
#include <gtest/gtest.h>

#include "engine/UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using engine::Rect;
using engine::Vec2;
using Names = std::vector<std::string>;

namespace uitest {
namespace {

class Raycast : public UiTest {};

// Two layers a game might number for itself.
constexpr int kDrawable = 8;
constexpr int kAnswers = 9;

TEST_F(Raycast, HigherSortOrderCanvasComesFirstWhateverTheCreationOrder) {
    auto* top = engine::UiFactory::CreateCanvas(engine, "Top", 10);
    auto* bottom = engine::UiFactory::CreateCanvas(engine, "Bottom", -5);
    Box(&top->Object(), "onTop", {0, 0, 200, 200});
    Box(&bottom->Object(), "below", {0, 0, 200, 200});
    Box(Root(), "middle", {0, 0, 200, 200});
    EXPECT_EQ(HitNames({100, 100}), (Names{"onTop", "middle", "below"}));
    // Changed on a live canvas: the order is taken from the current value, not from the one given
    // at creation.
    top->sortOrder = -10;
    EXPECT_EQ(HitNames({100, 100}), (Names{"middle", "below", "onTop"}));
}

TEST_F(Raycast, LaterSiblingsAndChildrenAreAboveEarlierOnes) {
    auto* a = Box(Root(), "a", {0, 0, 300, 300});
    Box(&a->Object(), "aChild", {0, 0, 100, 100});
    Box(Root(), "b", {50, 50, 300, 300});
    EXPECT_EQ(HitNames({75, 75}), (Names{"b", "aChild", "a"}));
    // The whole subtree moves with a, so aChild also passes in front of b.
    a->Object().SetAsLastSibling();
    EXPECT_EQ(HitNames({75, 75}), (Names{"aChild", "a", "b"}));
    EXPECT_EQ(HitNames({10, 10}), (Names{"aChild", "a"}));
    EXPECT_EQ(HitNames({320, 320}), (Names{"b"}));
}

TEST_F(Raycast, NonTargetsDisabledAndInactiveObjectsLetTheRayThrough) {
    Box(Root(), "under", {0, 0, 200, 200});
    Box(Root(), "notTarget", {0, 0, 200, 200})->raycastTarget = false;
    Box(Root(), "disabled", {0, 0, 200, 200})->SetEnabled(false);
    Box(Root(), "inactive", {0, 0, 200, 200})->Object().SetActive(false);
    // underHidden stays active itself; only its parent is switched off, and that is enough to take
    // it out.
    auto* hiddenParent = Box(Root(), "hiddenParent", {0, 0, 200, 200});
    Box(&hiddenParent->Object(), "underHidden", {0, 0, 200, 200});
    hiddenParent->Object().SetActive(false);
    auto* label = engine::UiFactory::CreateText(Root(), "label", "hello");  // texts default off
    // Stretched over its parent, so the label does lie under the point, and only its raycast
    // setting keeps it out of the hits.
    label->Transform().Stretch();
    auto* doomed = Box(Root(), "doomed", {0, 0, 200, 200});
    engine.Destroy(&doomed->Object());  // marked now, freed at the end of the frame
    EXPECT_EQ(HitNames({100, 100}), (Names{"under"}));
}

TEST_F(Raycast, CanvasGroupThatDoesNotBlockHidesItsWholeSubtree) {
    Box(Root(), "under", {0, 0, 200, 200});
    auto* panel = Box(Root(), "panel", {0, 0, 200, 200});
    Box(&panel->Object(), "child", {0, 0, 200, 200});
    auto* group = panel->Object().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames({100, 100}), (Names{"under"}));
    // A group that ignores its parents opts its subtree back in.
    auto* inner = Box(&panel->Object(), "inner", {0, 0, 200, 200});
    // Only ignoreParentGroups is set; the group's own blocksRaycasts keeps its default, which lets
    // inner be hit while panel and child are not.
    inner->Object().AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(HitNames({100, 100}), (Names{"inner", "under"}));
    group->blocksRaycasts = true;
    EXPECT_EQ(HitNames({100, 100}), (Names{"inner", "child", "panel", "under"}));
}

TEST_F(Raycast, RectMaskClipsDescendantsButNotWhatIsOutsideIt) {
    auto* viewport = Box(Root(), "viewport", {100, 100, 200, 200});
    viewport->Object().AddComponent<engine::RectMask>();
    // The offset of -100 cancels the viewport's 100, so the content covers (0, 0) to (600, 600) on
    // screen, while the mask lets through only (100, 100) to (300, 300).
    auto* content = Box(&viewport->Object(), "content", {-100, -100, 600, 600});
    Box(&content->Object(), "deep", {0, 0, 600, 600});
    // Covers the point in both checks and is not under the mask, so it shows that clipping is
    // limited to the viewport's descendants.
    Box(Root(), "sibling", {0, 0, 1080, 1920});
    EXPECT_EQ(HitNames({150, 150}), (Names{"sibling", "deep", "content", "viewport"}));
    // (50, 50) lies on the content but outside the mask.
    EXPECT_EQ(HitNames({50, 50}), (Names{"sibling"}));
    // A nested canvas drawn in its own turn is still inside the mask.
    auto* nested = Box(&content->Object(), "nestedCanvas", {0, 0, 600, 600});
    auto* nestedCanvas = nested->Object().AddComponent<engine::Canvas>();
    // Sort order 5 lifts this canvas above the fixture's canvas at 0, so it comes before sibling,
    // yet the mask above it in the hierarchy still applies.
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortOrder = 5;
    EXPECT_EQ(HitNames({50, 50}), (Names{"sibling"}));
    EXPECT_EQ(HitNames({150, 150}).front(), "nestedCanvas");
}

TEST_F(Raycast, LayerMaskKeepsOnlyHitsOnThoseLayers) {
    Box(Root(), "ui", {0, 0, 200, 200});
    auto* drawable = Box(Root(), "drawable", {0, 0, 200, 200});
    drawable->Object().SetLayer(kDrawable);
    auto* area = Box(Root(), "area", {0, 0, 200, 200});
    area->Object().SetLayer(kAnswers);
    const Vec2 p{100, 100};
    EXPECT_EQ(HitNames(p), (Names{"area", "drawable", "ui"}));
    // Mask() turns a layer number into a mask, and masks combine with |. The box named ui was
    // never given a layer, yet it matches Layers::UI, so that is where images from the factory
    // start.
    EXPECT_EQ(HitNames(p, engine::Layers::Mask(kDrawable)), (Names{"drawable"}));
    EXPECT_EQ(
        HitNames(p, engine::Layers::Mask(kAnswers) | engine::Layers::Mask(engine::Layers::UI)),
        (Names{"area", "ui"}));
    EXPECT_TRUE(HitNames(p, engine::Layers::Mask(engine::Layers::Default)).empty());
}

TEST_F(Raycast, ScaledParentsMoveTheHitArea) {
    auto* panel = Box(Root(), "panel", {0, 0, 400, 400});
    // The pivot is the top-left corner, so the panel shrinks towards (0, 0) and covers 200 x 200
    // on screen. The point (300, 300) is inside both unscaled rectangles but outside the scaled
    // ones.
    panel->Transform().localScale = {0.5f, 0.5f};
    Box(&panel->Object(), "child", {200, 200, 200, 200});  // on screen: (100,100)-(200,200)
    EXPECT_EQ(HitNames({150, 150}), (Names{"child", "panel"}));
    EXPECT_EQ(HitNames({300, 300}), Names{});
}

}  // namespace
}  // namespace uitest
