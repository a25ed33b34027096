/*
 * Tests the line renderer and the particle burst by building a tiny scene in an Engine, advancing
 * it in fixed steps and reading back either the component's own state or the draw calls it makes.
 * Drawing goes through RecordingContext, which keeps polylines, circles and sprites in call order;
 * it is not cleared, so comparing two moments takes a fresh context for each. PlaceTopLeft gives
 * objects a layout whose canvas coordinates can be worked out by hand, and MakeBurst builds on it.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/render/RenderContext.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::LineRenderer;
using engine::ParticleBurst;
using engine::ParticleShape;
using engine::Vec2;

constexpr float kStep = 1.0f / 60.0f;

// Records what components draw.
class RecordingContext : public engine::RenderContext {
public:
    struct Polyline {
        std::vector<Vec2> points;
        float width;
        Color color;
    };
    struct Circle {
        Vec2 center;
        float radius;
        Color color;
    };
    struct Sprite {
        std::string sprite;
        engine::Rect dst;
        Color tint;
        float rotation;
    };
    std::vector<Polyline> polylines;
    std::vector<Circle> circles;
    std::vector<Sprite> sprites;

    void DrawSprite(const engine::SpriteDraw& d) override {
        sprites.push_back({std::string(d.sprite), d.dst, d.tint, d.rotation});
    }
    void DrawText(const engine::TextDraw&) override {}
    Vec2 MeasureText(std::string_view, float, bool, float) override { return {}; }
    void DrawPolyline(std::span<const Vec2> points, float width, Color color) override {
        // A span does not own its points; copying them into a vector keeps the record valid after
        // the caller's buffer is gone.
        polylines.push_back({{points.begin(), points.end()}, width, color});
    }
    void DrawCircle(Vec2 center, float radius, Color color) override {
        circles.push_back({center, radius, color});
    }
    void DrawGeometry(engine::TextureId, std::span<const engine::GeometryVertex>,
                      std::span<const int>) override {}
    void PushClip(const engine::Rect&) override {}
    void PopClip() override {}
    void PushAlpha(float) override {}
    void PopAlpha() override {}
};

// Top-left anchored, top-left pivoted rectangle: its local origin sits at `position`.
void PlaceTopLeft(GameObject* o, Vec2 position, Vec2 size, Vec2 scale = {1, 1}) {
    auto& t = o->Transform();
    t.SetAnchors({0, 0}, {0, 0});
    t.pivot = {0, 0};
    t.anchoredPosition = position;
    t.sizeDelta = size;
    t.localScale = scale;
}

void StepSeconds(Engine& e, float seconds) {
    // Summing floats can leave t just under the target and add one more step, so the simulated
    // time may overshoot by about a frame. Callers leave a margin for that.
    for (float t = 0; t < seconds; t += kStep)
        e.Step(kStep);
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(LineRendererTest, ScreenPointsFollowAMovedAndScaledParent) {
    Engine e;
    GameObject* parent = e.CreateObject("board");
    PlaceTopLeft(parent, {100, 200}, {400, 400}, {2, 2});
    GameObject* lineObject = parent->CreateChild("line");
    PlaceTopLeft(lineObject, {10, 20}, {100, 50});
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->width = 8;
    line->color = Color::Hex(0x336699);
    line->SetPoints({{0, 0}, {5, 5}, {100, 50}});

    // local -> parent: (10, 20) + p; parent -> canvas: (100, 200) + 2 * q
    const Vec2 expected[] = {{120, 240}, {130, 250}, {320, 340}};
    std::vector<Vec2> screen = line->ScreenPoints();
    ASSERT_EQ(screen.size(), 3u);
    for (int i = 0; i < 3; ++i)
        ExpectNear(screen[i], expected[i]);

    RecordingContext ctx;
    line->OnRender(ctx);
    ASSERT_EQ(ctx.polylines.size(), 1u);
    EXPECT_EQ(ctx.polylines[0].points, screen);
    EXPECT_FLOAT_EQ(ctx.polylines[0].width, 16.0f);
    EXPECT_EQ(ctx.polylines[0].color, Color::Hex(0x336699));

    // Moving the parent moves the line without touching its points.
    parent->Transform().anchoredPosition = {0, 0};
    // The point (5, 5) becomes (15, 25) in the parent, and with the parent at the origin its scale
    // of 2 gives (30, 50).
    ExpectNear(line->ScreenPoints()[1], {30, 50});
}

TEST(LineRendererTest, EditingPointsAndDrawingNothingWhenEmpty) {
    Engine e;
    auto* line = e.CreateObject("line")->AddComponent<LineRenderer>();
    line->AddPoint({1, 2});
    line->AddPoint({3, 4});
    EXPECT_EQ(line->PointCount(), 2u);
    line->Clear();
    EXPECT_EQ(line->PointCount(), 0u);

    RecordingContext ctx;
    line->OnRender(ctx);
    EXPECT_TRUE(ctx.polylines.empty());
}

TEST(LineRendererTest, NonUniformScaleUsesTheMeanForWidth) {
    Engine e;
    GameObject* o = e.CreateObject("line");
    PlaceTopLeft(o, {0, 0}, {10, 10}, {1, 3});
    auto* line = o->AddComponent<LineRenderer>();
    line->width = 10;
    // Scales 1 and 3 average to 2, so a width of 10 becomes 20. A geometric mean would give about
    // 17.3 and fail.
    EXPECT_FLOAT_EQ(line->ScreenWidth(), 20.0f);
}

class ParticleBurstTest : public ::testing::Test {
protected:
    // The rectangle spans (500, 900) to (580, 940), so its centre is (540, 920). Tests that need
    // one known lifetime set both limits to the same value.
    ParticleBurst* MakeBurst(Engine& e) {
        GameObject* o = e.CreateObject("burst");
        PlaceTopLeft(o, {500, 900}, {80, 40});
        auto* burst = o->AddComponent<ParticleBurst>();
        burst->lifetimeMin = 0.5f;
        burst->lifetimeMax = 1.0f;
        return burst;
    }
};

TEST_F(ParticleBurstTest, EmittedParticlesStartAtTheRectCentreAndAllDieByTheMaxLifetime) {
    Engine e;
    ParticleBurst* burst = MakeBurst(e);
    burst->Emit(50);
    ASSERT_EQ(burst->AliveCount(), 50u);
    for (const auto& p : burst->Particles())
        ExpectNear(p.position, {540, 920});

    StepSeconds(e, 0.4f);  // shorter than any lifetime
    EXPECT_EQ(burst->AliveCount(), 50u);
    // The 0.4 seconds already simulated count too: 0.4 + 0.65 = 1.05, beyond the 1.0 maximum.
    StepSeconds(e, 0.65f);  // past the longest
    EXPECT_EQ(burst->AliveCount(), 0u);
}

TEST_F(ParticleBurstTest, EmitAtAPointAndRespectTheCap) {
    Engine e;
    ParticleBurst* burst = MakeBurst(e);
    burst->maxParticles = 30;
    burst->Emit(20, {10, 20});
    // Just 10 of these 20 fit under the cap of 30. The surplus is dropped and the older particles
    // are kept, which is why the front one is still at (10, 20).
    burst->Emit(20);
    burst->Emit(-5);
    EXPECT_EQ(burst->AliveCount(), 30u);
    ExpectNear(burst->Particles().front().position, {10, 20});
}

TEST_F(ParticleBurstTest, SpeedAngleAndGravityShapeTheFlight) {
    Engine e;
    ParticleBurst* burst = MakeBurst(e);
    burst->lifetimeMin = burst->lifetimeMax = 5.0f;
    struct Case {
        // Angles are in degrees, with 0 pointing right. The y axis grows downward, so -90 flies up
        // to a negative y and positive gravity pulls towards a positive one.
        float speed, angle, gravity;
        Vec2 displacementAfterOneSecond;
    };
    // Semi-implicit Euler at 60 Hz falls 1000 * 61/120 = 508.3 px in one second.
    const Case cases[] = {
        {300, 0, 0, {300, 0}},
        {300, -90, 0, {0, -300}},
        {0, 0, 1000, {0, 508.33f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " angle " << c.angle);
        burst->Clear();
        burst->speedMin = burst->speedMax = c.speed;
        burst->angle = c.angle;
        // With no spread and equal speed limits the three particles follow the same path, so one
        // expected displacement fits them all.
        burst->spread = 0;
        burst->gravity = c.gravity;
        burst->Emit(3, {0, 0});
        // Counted steps instead of StepSeconds: one extra frame would move a 300 px/s particle by
        // 5 px, ten times the tolerance.
        for (int i = 0; i < 60; ++i)
            e.Step(kStep);
        for (const auto& p : burst->Particles()) {
            EXPECT_NEAR(p.position.x, c.displacementAfterOneSecond.x, 0.5f);
            EXPECT_NEAR(p.position.y, c.displacementAfterOneSecond.y, 0.5f);
        }
    }
}

TEST_F(ParticleBurstTest, ParticlesFadeOutTowardsTheEndOfLife) {
    Engine e;
    ParticleBurst* burst = MakeBurst(e);
    burst->lifetimeMin = burst->lifetimeMax = 1.0f;
    burst->fadeStart = 0.5f;
    burst->palette = {Color::Hex(0xFF0000, 0.8f)};
    burst->Emit(1);
    RecordingContext start;
    burst->OnRender(start);
    ASSERT_EQ(start.circles.size(), 1u);
    EXPECT_FLOAT_EQ(start.circles[0].color.a, 0.8f);

    for (int i = 0; i < 45; ++i)
        e.Step(kStep);  // three quarters of its life
    RecordingContext late;
    burst->OnRender(late);
    ASSERT_EQ(late.circles.size(), 1u);
    // 45 of 60 frames is 0.75 of the life, halfway through the fade that runs from 0.5 to 1.0, so
    // the palette's alpha of 0.8 is halved to 0.4.
    EXPECT_NEAR(late.circles[0].color.a, 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(late.circles[0].color.r, 1.0f);
}

TEST_F(ParticleBurstTest, ConfettiIsAPlainSpinningRectangle) {
    Engine e;
    ParticleBurst* burst = MakeBurst(e);
    burst->shapes = {ParticleShape::Confetti};
    // Equal limits remove the randomness: 360 degrees per second over 15 frames, a quarter of a
    // second, is a turn of 90 degrees.
    burst->spinMin = burst->spinMax = 360.0f;
    burst->sizeMin = burst->sizeMax = 20.0f;
    burst->Emit(1);
    RecordingContext before;
    burst->OnRender(before);
    for (int i = 0; i < 15; ++i)
        e.Step(kStep);
    RecordingContext after;
    burst->OnRender(after);

    ASSERT_EQ(before.sprites.size(), 1u);
    ASSERT_EQ(after.sprites.size(), 1u);
    EXPECT_TRUE(before.circles.empty());
    EXPECT_EQ(before.sprites[0].sprite, "");
    EXPECT_FLOAT_EQ(before.sprites[0].dst.w, 20.0f);
    // The size sets the width, and the height is half of it.
    EXPECT_FLOAT_EQ(before.sprites[0].dst.h, 10.0f);
    EXPECT_NEAR(after.sprites[0].rotation - before.sprites[0].rotation, 90.0f, 0.01f);
}

// Returns copies of the positions, since the engine that holds the particles ends with this
// function. The setup is the same on each call, so the seed is the one thing that differs.
std::vector<Vec2> BurstPositions(std::uint64_t seed) {
    Engine e(Engine::Config{.seed = seed});
    GameObject* o = e.CreateObject("burst");
    auto* burst = o->AddComponent<ParticleBurst>();
    burst->palette = {Color::White(), Color::Black()};
    burst->shapes = {ParticleShape::Circle, ParticleShape::Confetti};
    burst->Emit(20);
    for (int i = 0; i < 10; ++i)
        e.Step(kStep);
    std::vector<Vec2> out;
    for (const auto& p : burst->Particles())
        out.push_back(p.position);
    return out;
}

TEST_F(ParticleBurstTest, TheSameSeedReplaysTheSameBurst) {
    std::vector<Vec2> first = BurstPositions(7);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(BurstPositions(7), first);
    EXPECT_NE(BurstPositions(8), first);
}

TEST_F(ParticleBurstTest, PlayOnEnableEmitsOnEachEnableAndDisablingClears) {
    Engine e;
    ParticleBurst* burst = MakeBurst(e);
    burst->playOnEnable = true;  // set after AddComponent, as a scene builder would
    burst->emitCount = 12;
    // The flag takes effect when the step runs, not when AddComponent returns, so setting it in
    // between still yields a burst.
    e.Step(kStep);
    EXPECT_EQ(burst->AliveCount(), 12u);

    burst->Object().SetActive(false);
    // Disabling empties the burst right away, without waiting for a step.
    EXPECT_EQ(burst->AliveCount(), 0u);
    burst->Object().SetActive(true);
    e.Step(kStep);
    EXPECT_EQ(burst->AliveCount(), 12u);

    // With the flag off, disabling still clears the 12 particles and enabling emits no new ones.
    burst->playOnEnable = false;
    burst->SetEnabled(false);
    burst->SetEnabled(true);
    e.Step(kStep);
    EXPECT_EQ(burst->AliveCount(), 0u);
}

}  // namespace
