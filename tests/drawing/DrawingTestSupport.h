#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/GameStores.h"
#include "drawing/DrawResult.h"
#include "drawing/ImageSetModel.h"
#include "drawing/LineDrawer.h"
#include "engine/Engine.h"
#include "engine/observable/Subscription.h"
#include "engine/ui/EventSystem.h"
#include "platform/Stores.h"

namespace drawingtest {

constexpr float kFrame = 1.0f / 60.0f;

// Canvas points of a picture-local point (the frame's top-left is at (60, 400)).
inline engine::Vec2 OnCanvas(engine::Vec2 local) {
    return {local.x + 60.0f, local.y + 400.0f};
}

// A polyline sampled every `step` pixels along its length, as a finger would draw it.
std::vector<engine::Vec2> Sampled(const std::vector<engine::Vec2>& line, float step);

// Whether a picture-local point is over one of the stage's answer rectangles.
bool InAnswerArea(const qb::ImageSetModel& stage, engine::Vec2 local);

// The stage's answer line (sampled every 8 px) moved 300 px, in the first direction that keeps
// it inside the picture and off the answer area; empty when none does.
std::vector<engine::Vec2> AnswerLineMovedOffArea(const qb::ImageSetModel& stage);

// A headless engine over in-memory stores, with pointer helpers that go through the real event
// system and a recorder of the line drawer's results.
class PointerTest : public ::testing::Test {
protected:
    PointerTest() { qb::GameStores::Set(stores_.get()); }
    ~PointerTest() override { results_.Dispose(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(kFrame);
    }
    void Pointer(engine::PointerPhase phase, engine::Vec2 at) {
        engine.Events().QueuePointer({phase, at, 0});
        Step();
    }
    // Down at the first point, a move per further point, up at the last; then the frame that
    // publishes the result.
    void Stroke(const std::vector<engine::Vec2>& points) {
        Pointer(engine::PointerPhase::Down, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            Pointer(engine::PointerPhase::Move, points[i]);
        Pointer(engine::PointerPhase::Up, points.back());
        Step();
    }
    void Record(qb::LineDrawer& drawer) {
        results_ =
            drawer.OnDrawEnd().Subscribe([this](const qb::DrawResult& r) { results.push_back(r); });
    }

    std::vector<qb::DrawResult> results;
    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine;

private:
    engine::Subscription results_;
};

}  // namespace drawingtest
