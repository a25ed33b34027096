#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drawing/StageExtras.h"
#include "engine/Vec2.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestGame.h"

namespace qb {
class StageManager;
}

namespace drawingtest {

// The whole game in-process on a fresh install, driven through the driver: the stage scene is
// entered with the start button and the consent notice is answered. Remote values come from a
// file the test writes (Remote()), ads from fast stand-in options.
class StageFlowTest : public testkit::TestGame {
protected:
    // Remote values of the run; the hint's idle shake is off unless a test sets a delay.
    virtual nlohmann::json Remote() const { return {{"HintAnimationDelay", 0}}; }
    // Ad stand-in options of the run.
    virtual std::string Ads() const { return "init_delay=0,latency=0,show_seconds=0.5"; }
    app::AppOptions Options() const override;

    // Enters the stage scene and closes the consent notice.
    void Enter();
    qb::StageManager& Manager();
    // The current stage's answer line on the canvas, sampled every 8 px.
    std::vector<engine::Vec2> AnswerStroke();
    nlohmann::json StrokeThrough(const std::vector<engine::Vec2>& points);
    void Solve() { StrokeThrough(AnswerStroke()); }
    // A short stroke in the picture's top-left corner: never an answer.
    void WrongStroke() { StrokeThrough({{90, 430}, {110, 430}, {130, 432}}); }
    void StepSeconds(float seconds);
    std::string Text(const char* name);
    bool Active(const char* name);
    int Coins();
    int ClearedLevel();
    // Solves and presses next, then waits for the next level to be set up.
    void SolveAndNext();

    testkit::TempDirectory remoteDir_;
};

}  // namespace drawingtest
