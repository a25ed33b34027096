/*
 * Drives the hold-to-repeat buttons by calling their pointer handlers directly, without the event
 * system, and lets time pass by stepping the engine one frame at a time. The fixture gives every
 * button a first wait of 0.5 s and a repeat of 0.2 s and counts clicks per button, so a test
 * presses, steps and compares counts. Which button is held is state shared between the buttons. A
 * frame must pass between two presses, because a second one in the same frame is ignored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "ads/AdCallBacks.h"
#include "engine/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "merge/board/LongTapButton.h"
#include "merge/board/LongTapMergeButton.h"
#include "merge/model/MergeGameConstant.h"

namespace qb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LongTapButtonTest : public ::testing::Test {
protected:
    LongTapButton* Add(const char* name = "button") {
        auto* button = engine_.CreateObject(name)->AddComponent<LongTapButton>();
        button->InitWaitTime = 0.5f;
        button->SetIntervalTime(0.2f);
        // Counts are keyed by the button's address, so two buttons in one test are told apart.
        button->onClick.AddListener([this, button] { ++clicks_[button]; });
        return button;
    }
    void Down(LongTapButton* b) { b->OnPointerDown(data_); }
    void Up(LongTapButton* b) { b->OnPointerUp(data_); }
    void Hold(float seconds) {
        // The small slack absorbs rounding in the summed frame times: 0.3 s is 18 frames, and
        // without it a sum just under 0.3 could add a nineteenth.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            engine_.Step(kFrame);
    }
    // A button that never clicked has no entry yet, and the lookup creates it as 0.
    int Clicks(LongTapButton* b) { return clicks_[b]; }

    engine::Engine engine_;
    engine::PointerEventData data_;
    std::map<LongTapButton*, int> clicks_;
};

TEST_F(LongTapButtonTest, AShortPressIsOneClickOnRelease) {
    LongTapButton* button = Add();
    engine_.Step(kFrame);
    Down(button);
    Hold(0.3f);
    EXPECT_EQ(Clicks(button), 0);
    Up(button);
    EXPECT_EQ(Clicks(button), 1);
}

// Held for the first wait and 2.2 intervals: three clicks, none more on release.
TEST_F(LongTapButtonTest, AHoldRepeatsAfterTheFirstWaitAndNotOnRelease) {
    LongTapButton* button = Add();
    engine_.Step(kFrame);
    Down(button);
    // These 0.94 s cover clicks at 0.5, 0.7 and 0.9 s; the next would be due at 1.1 s.
    Hold(0.5f + 2.2f * 0.2f);
    EXPECT_EQ(Clicks(button), 3);
    Up(button);
    EXPECT_EQ(Clicks(button), 3);
}

TEST_F(LongTapButtonTest, ADragStopsTheRepeatsAndCancelsTheTap) {
    LongTapButton* button = Add();
    engine_.Step(kFrame);
    Down(button);
    Hold(0.2f);
    button->OnDrag(data_);
    Hold(1.0f);
    Up(button);
    EXPECT_EQ(Clicks(button), 0);
}

TEST_F(LongTapButtonTest, OneButtonIsHeldAtATimeAndAPressASecondTimeInAFrameIsIgnored) {
    LongTapButton* first = Add("first");
    LongTapButton* second = Add("second");
    engine_.Step(kFrame);
    Down(first);
    Down(second);  // another is held
    EXPECT_EQ(LongTapButton::ActiveButton(), first);
    EXPECT_FALSE(second->IsHeld());
    Up(first);
    Down(second);  // the same frame as the first press
    EXPECT_FALSE(second->IsHeld());
    engine_.Step(kFrame);
    Down(second);
    EXPECT_TRUE(second->IsHeld());
    EXPECT_EQ(LongTapButton::ActiveButton(), second);
}

// After each interruption the finger stays down for another second, well past the first wait, and
// then lifts, so both a late repeat and a release click would show.
TEST_F(LongTapButtonTest, AnAdAboutToShowOrAPauseEndsTheHold) {
    struct Case {
        const char* name;
        std::function<void(engine::Engine&)> interrupt;
    };
    const Case cases[] = {
        {"rewarded", [](engine::Engine&) { AdCallBacks::Rewarded::OnPreShow().Emit(); }},
        {"interstitial", [](engine::Engine&) { AdCallBacks::Interstitial::OnPreShow().Emit(); }},
        {"pause", [](engine::Engine& e) { e.SendApplicationPause(true); }},
        {"focus", [](engine::Engine& e) { e.SendApplicationFocus(false); }},
    };
    LongTapButton* button = Add();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.Step(kFrame);
        // One button serves all the cases and its count carries over, so each case compares with
        // its own start.
        const int before = Clicks(button);
        Down(button);
        Hold(0.2f);
        c.interrupt(engine_);
        EXPECT_EQ(LongTapButton::ActiveButton(), nullptr);
        Hold(1.0f);
        Up(button);
        EXPECT_EQ(Clicks(button), before) << "no click after the interruption";
    }
}

// The debug speed fires five extra clicks a frame of holding.
TEST_F(LongTapButtonTest, TheDebugSpeedFiresFiveMoreAFrame) {
    MergeGameConstant::IsDebugSpeed() = true;
    LongTapButton* button = Add();
    engine_.Step(kFrame);
    Down(button);
    engine_.Step(kFrame);
    EXPECT_EQ(Clicks(button), 6);
}

TEST(LongTapMergeButton, TheIntervalShrinksWithAutomationButNotBelowAHundredth) {
    engine::Engine engine;
    auto* button = engine.CreateObject("cell")->AddComponent<LongTapMergeButton>();
    button->SetIntervalTime(0.5f);
    EXPECT_FLOAT_EQ(button->IntervalTime(), 0.5f);
    // The power is a percentage taken off the base: 20 leaves 0.5 * 0.8 = 0.4, while 100 and 150
    // would give zero or less and stop at 0.01.
    for (auto [power, expected] : {std::pair{20.0f, 0.4f}, {100.0f, 0.01f}, {150.0f, 0.01f}}) {
        button->automationPower = [power = power] { return power; };
        EXPECT_FLOAT_EQ(button->IntervalTime(), expected) << power;
    }
}

}  // namespace
}  // namespace qb
