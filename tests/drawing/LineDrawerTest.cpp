#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "drawing/LayerNo.h"
#include "drawing/LineDrawer.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace drawingtest {
namespace {

// A 400 x 400 surface at (100, 100) with one answer rect at (200, 200, 100, 50) inside it.
class LineDrawerTest : public PointerTest {
protected:
    LineDrawerTest() {
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, "Canvas");
        engine::Image* surface =
            engine::UiFactory::CreateImage(&canvas->Object(), "surface", engine::Color{1, 1, 1, 0});
        Place(surface->Object(), {100, 100, 400, 400});
        surface->Object().SetLayer(qb::LayerNo::DRAWABLE);
        engine::Image* area =
            engine::UiFactory::CreateImage(&surface->Object(), "area", engine::Color{0, 0, 0, 0});
        Place(area->Object(), {100, 100, 100, 50});
        area->Object().SetLayer(qb::LayerNo::CORRECT_AREA);
        engine::GameObject* lineObject = surface->Object().CreateChild("line");
        lineObject->Transform().Stretch();
        line = lineObject->AddComponent<engine::LineRenderer>();
        drawer = surface->Object().AddComponent<qb::LineDrawer>();
        drawer->_lineRenderer = line;
        Record(*drawer);
        Step();
    }
    static void Place(engine::GameObject& o, engine::Rect r) {
        auto& t = o.Transform();
        t.SetAnchors({0, 0}, {0, 0});
        t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.w, r.h};
    }

    engine::LineRenderer* line = nullptr;
    qb::LineDrawer* drawer = nullptr;
};

TEST_F(LineDrawerTest, TapInsideTheSurfaceGivesTwoSamplesAndNoSize) {
    Pointer(engine::PointerPhase::Down, {150, 150});
    Pointer(engine::PointerPhase::Up, {150, 150});
    EXPECT_TRUE(results.empty()) << "the result comes one frame after the finger lifts";
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (qb::DrawResult{2, 0, 0.0f, 0.0f, 0.0f}));
}

TEST_F(LineDrawerTest, TapOnTheAnswerAreaCountsDownAndUp) {
    Stroke({{250, 220}});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].TotalCount, 2);
    EXPECT_EQ(results[0].CorrectCount, 2);
}

TEST_F(LineDrawerTest, StrokeMeasuresLengthBoxAndAnswerAreaEvents) {
    // Press outside the area, then four drag samples over it (the first move passes the drag
    // threshold), release on the last.
    Stroke({{150, 225}, {210, 225}, {240, 225}, {270, 245}, {290, 245}});
    ASSERT_EQ(results.size(), 1u);
    const qb::DrawResult& r = results[0];
    EXPECT_EQ(r.TotalCount, 6);    // down, four drags, up
    EXPECT_EQ(r.CorrectCount, 5);  // four drags and the up over the area
    EXPECT_NEAR(r.Distance, 60 + 30 + std::sqrt(30.0f * 30 + 20 * 20) + 20, 1e-3);
    EXPECT_FLOAT_EQ(r.RectWidth, 140);
    EXPECT_FLOAT_EQ(r.RectHeight, 20);
    EXPECT_TRUE(line->points.empty()) << "the drawn stroke vanishes when the finger lifts";
}

TEST_F(LineDrawerTest, LineFollowsTheFingerInTheLineObjectsFrame) {
    Pointer(engine::PointerPhase::Down, {150, 150});
    Pointer(engine::PointerPhase::Move, {200, 180});
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_EQ(line->points[1], (engine::Vec2{100, 80}));
    EXPECT_EQ(line->ScreenPoints()[1], (engine::Vec2{200, 180}));
}

TEST_F(LineDrawerTest, DragOutsideTheSurfaceIsIgnoredAndALiftOutsideIsNotASample) {
    // Out of the surface at x 600 and 700; lifted at (260, 40), above the surface: neither the
    // drags outside nor the lift are samples.
    Stroke({{150, 150}, {200, 150}, {600, 150}, {700, 150}, {260, 40}});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].TotalCount, 2);  // the down and the one drag inside
    EXPECT_FLOAT_EQ(results[0].Distance, 50);
    EXPECT_FLOAT_EQ(results[0].RectWidth, 50);
    EXPECT_FALSE(drawer->IsIn());
}

TEST_F(LineDrawerTest, EveryStrokeStartsFreshAndGetsItsOwnResult) {
    Stroke({{150, 150}, {300, 150}});
    Stroke({{250, 220}});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FLOAT_EQ(results[0].Distance, 150);
    EXPECT_EQ(results[1].TotalCount, 2);
    EXPECT_FLOAT_EQ(results[1].Distance, 0);
}

TEST_F(LineDrawerTest, NoVibrationWhileTheRemoteSwitchIsOff) {
    Stroke({{150, 150}, {200, 150}, {250, 150}, {300, 150}});
    EXPECT_EQ(drawer->VibrationCount(), 0);
}

TEST_F(LineDrawerTest, ASecondDrawerRemovesItself) {
    engine::GameObject* other = engine.CreateObject("other");
    other->AddComponent<qb::LineDrawer>();
    // The duplicate asks for its object's destruction as it wakes; the engine frees the object
    // at the end of the frame, so `other` is read only before the step.
    EXPECT_TRUE(other->IsDestroyed());
    Step();
    EXPECT_EQ(engine.FindByName("other"), nullptr);
    EXPECT_EQ(qb::LineDrawer::Singleton(), drawer);
}

}  // namespace
}  // namespace drawingtest
