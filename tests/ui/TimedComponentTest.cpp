/*
 * Drives the timed components in simulated seconds and checks the state they leave in the engine.
 * The tests of waiting components fill in the fields, step to just short of the set time, then
 * just past it, and look at object state on both sides. The ticker tests listen on one static
 * signal shared by every ticker, so ticks arrive in a single list and are told apart by the id
 * pointer each carries.
 */
#include <vector>

#include "WidgetKitFixture.h"
#include "engine/Log.h"
#include "ui/IntValueScriptable.h"
#include "ui/TimeTicker.h"
#include "ui/WaitActive.h"
#include "ui/WaitDestory.h"

namespace qb::kittest {
namespace {

using TimedComponentTest = WidgetKitTest;

TEST_F(TimedComponentTest, WaitActiveShowsTheViewAfterItsTimeEachTimeItIsEnabled) {
    engine::GameObject* holder = engine_.CreateObject("closeDelay");
    engine::GameObject* view = engine_.CreateObject("closeButton");
    // The holder is inactive while the component is set up, so the wait first starts at the
    // activation below, with its time and view already filled in.
    holder->SetActive(false);
    auto* wait = holder->AddComponent<WaitActive>();
    wait->WaitTime = 1.0f;
    wait->_viewObject = view;
    for (int round = 0; round < 2; ++round) {
        holder->SetActive(true);
        // In round 1 the view is still active from round 0, so this also shows that enabling hides
        // it again before the new wait.
        EXPECT_FALSE(view->ActiveSelf()) << "round " << round;
        StepSeconds(0.9f);
        EXPECT_FALSE(view->ActiveSelf()) << "round " << round;
        // 0.9 s is short of the 1 s wait and 0.9 + 0.2 = 1.1 s is past it, which leaves several
        // frames of margin on either side.
        StepSeconds(0.2f);
        EXPECT_TRUE(view->ActiveSelf()) << "round " << round;
        holder->SetActive(false);
    }
}

TEST_F(TimedComponentTest, WaitActiveCanHideAfterItsTime) {
    engine::GameObject* view = engine_.CreateObject("hint");
    engine::GameObject* holder = engine_.CreateObject("hintTimer");
    holder->SetActive(false);
    auto* wait = holder->AddComponent<WaitActive>();
    wait->isActive = false;
    wait->WaitTime = 0.5f;
    wait->_viewObject = view;
    holder->SetActive(true);
    // Until the time is up the view is expected in the opposite state to isActive.
    EXPECT_TRUE(view->ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(view->ActiveSelf());
}

TEST_F(TimedComponentTest, WaitActiveDisabledEarlyStopsCountingAndMayHideItself) {
    struct Case {
        bool disableHide;
        bool objectActiveAfter;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        engine::GameObject* view = engine_.CreateObject("view");
        engine::GameObject* holder = engine_.CreateObject("holder");
        holder->SetActive(false);
        auto* wait = holder->AddComponent<WaitActive>();
        wait->WaitTime = 1.0f;
        wait->disableHide = c.disableHide;
        wait->_viewObject = view;
        holder->SetActive(true);
        StepSeconds(0.5f);
        // Disabled halfway, at 0.5 s of 1 s. The further second would bring the count to 1.5 s, so
        // a view still hidden shows that counting stopped.
        wait->SetEnabled(false);
        StepSeconds(1.0f);
        EXPECT_FALSE(view->ActiveSelf()) << "disableHide " << c.disableHide;
        EXPECT_FALSE(wait->IsWaiting());
        EXPECT_EQ(holder->ActiveSelf(), c.objectActiveAfter) << "disableHide " << c.disableHide;
    }
}

TEST_F(TimedComponentTest, WaitDestoryRemovesItsObjectAfterItsTime) {
    engine::GameObject* burst = engine_.CreateObject("burst");
    // The child has no timer of its own; it must go along with its parent.
    burst->CreateChild("spark");
    burst->AddComponent<WaitDestory>()->time = 0.5f;
    StepSeconds(0.4f);
    EXPECT_NE(engine_.FindByName("burst"), nullptr);
    StepSeconds(0.2f);
    EXPECT_EQ(engine_.FindByName("burst"), nullptr);
    EXPECT_EQ(engine_.FindByName("spark"), nullptr);
}

TEST_F(TimedComponentTest, WaitDestoryRemovesItsObjectAtOnceWhenDisabled) {
    struct Case {
        const char* how;
        bool deactivateObject;
    };
    for (Case c : {Case{"component disabled", false}, Case{"object deactivated", true}}) {
        engine::GameObject* label = engine_.CreateObject("plusTen");
        auto* wait = label->AddComponent<WaitDestory>();
        // Five seconds is far beyond the two frames stepped here, so only the disabling can remove
        // the object.
        wait->time = 5.0f;
        Step();
        if (c.deactivateObject)
            label->SetActive(false);
        else
            wait->SetEnabled(false);
        // The mark is checked before another frame runs; the lookup by name follows only after the
        // step.
        EXPECT_TRUE(label->IsDestroyed()) << c.how;
        Step();
        EXPECT_EQ(engine_.FindByName("plusTen"), nullptr) << c.how;
    }
}

// Ticks of every ticker, by id.
class TimeTickerTest : public WidgetKitTest {
protected:
    TimeTickerTest() {
        subscription_ =
            TimeTicker::OnTick().Connect([this](IntValueScriptable* id) { ticks_.push_back(id); });
    }
    // The signal is static and outlives the fixture, while its handler captures this.
    // Disconnecting here, before ticks_ is destroyed, keeps later ticks from reaching a dead
    // object.
    ~TimeTickerTest() override { TimeTicker::OnTick().Disconnect(subscription_); }

    TimeTicker* MakeTicker(float spanMs, IntValueScriptable* id) {
        auto* ticker = engine_.CreateObject("ticker")->AddComponent<TimeTicker>();
        ticker->_tickSpanMS = spanMs;
        ticker->_iD = id;
        return ticker;
    }

    engine::Signal<IntValueScriptable*>::Id subscription_ = 0;
    std::vector<IntValueScriptable*> ticks_;
};

TEST_F(TimeTickerTest, TicksEverySpanWithItsId) {
    IntValueScriptable id{7};
    TimeTicker* ticker = MakeTicker(1000.0f, &id);
    StepSeconds(2.5f);
    ASSERT_EQ(ticks_.size(), 2u);
    EXPECT_EQ(ticks_[0], &id);
    EXPECT_EQ(ticks_[0]->Value, 7);
    // The span is in milliseconds but _time is in seconds: 2.5 s less two 1 s spans leaves 0.5.
    EXPECT_NEAR(ticker->_time, 0.5f, 2 * kFrame);
}

TEST_F(TimeTickerTest, LongFramesCarryTheirRemainder) {
    IntValueScriptable id;
    TimeTicker* ticker = MakeTicker(1000.0f, &id);
    // 0.7, 1.4 -> tick (0.4), 1.1 -> tick (0.1), 0.8, 1.5 -> tick (0.5): a reset would give two.
    for (int i = 0; i < 5; ++i)
        engine_.Step(0.7f);
    EXPECT_EQ(ticks_.size(), 3u);
    EXPECT_NEAR(ticker->_time, 0.5f, 1e-4f);
}

TEST_F(TimeTickerTest, TwoTickersAreToldApartByTheirIds) {
    IntValueScriptable fast, slow;
    MakeTicker(250.0f, &fast);
    MakeTicker(1000.0f, &slow);
    // 1.05 s holds four 250 ms spans and one of 1000 ms; the extra 0.05 s absorbs frame rounding
    // and stays short of the fifth fast tick at 1.25 s.
    StepSeconds(1.05f);
    int fastTicks = 0, slowTicks = 0;
    for (IntValueScriptable* id : ticks_) {
        fastTicks += id == &fast;
        slowTicks += id == &slow;
    }
    EXPECT_EQ(fastTicks, 4);
    EXPECT_EQ(slowTicks, 1);
}

TEST_F(TimeTickerTest, ABadSpanOrNoIdIsReportedAndNeverTicks) {
    IntValueScriptable id;
    struct Case {
        float spanMs;
        IntValueScriptable* id;
    };
    for (Case c : {Case{0.0f, &id}, Case{-5.0f, &id}, Case{1000.0f, nullptr}}) {
        // The error count carries over between cases, so each takes its own baseline. Exactly one
        // more after two seconds means the fault is not reported again on every frame.
        const std::size_t errors = engine::Log::ErrorCount();
        MakeTicker(c.spanMs, c.id);
        StepSeconds(2.0f);
        EXPECT_TRUE(ticks_.empty()) << "span " << c.spanMs;
        EXPECT_EQ(engine::Log::ErrorCount(), errors + 1) << "span " << c.spanMs;
        for (engine::GameObject* root : engine_.Roots())
            if (root->Name() == "ticker")
                engine_.Destroy(root);
        Step();
    }
}

}  // namespace
}  // namespace qb::kittest
