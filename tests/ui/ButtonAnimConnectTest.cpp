/*
 * Drives a button with simulated pointer phases and reads back which triggers its animators
 * received. The fixture gives the component one animator in its single slot and one in its list,
 * and the tests compare the two so that a relay to just one of them shows up. Pressing sends
 * Pressed, while leaving or lifting sends Normal and starts a countdown that delays the next
 * press. The tests therefore depend on how many frames pass between pointer events.
 */
#include <string>

#include "WidgetKitFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "ui/ButtonAnimConnect.h"

namespace qb::kittest {
namespace {

// A 200 x 200 button in the middle of the canvas whose press states drive two animators.
class ButtonAnimConnectTest : public WidgetKitTest {
protected:
    // The button spans 100 units each way from its centre at kOn, so x runs from 440 to 640 and
    // kOff at 100 lies well outside.
    static constexpr engine::Vec2 kOn{540, 960};
    static constexpr engine::Vec2 kOff{100, 100};

    ButtonAnimConnectTest() {
        engine::Image* face =
            engine::UiFactory::CreateImage(Canvas(), "button", {}, {}, {200, 200});
        face->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
        connect_ = face->Object().AddComponent<ButtonAnimConnect>();
        connect_->_buttonAnimator = MakeAnimator(&face->Object());
        connect_->_buttonAnimators.push_back(MakeAnimator(face->Object().CreateChild("shine")));
        Step();
    }

    static engine::Animator* MakeAnimator(engine::GameObject* on) {
        auto* animator = on->AddComponent<engine::Animator>();
        for (const char* state : {ButtonAnimConnect::kNormal, ButtonAnimConnect::kPressed}) {
            animator->AddState(state, engine::AnimationClip().SetLength(0.1f));
            // State and trigger share one name, so the trigger names that Last() returns can be
            // compared with the state names directly.
            animator->AddTrigger(state, state);
        }
        return animator;
    }
    // The last trigger both animators got; empty when none, or when they disagree.
    std::string Last() const {
        const auto& a = connect_->_buttonAnimator->LastTriggers();
        const auto& b = connect_->_buttonAnimators[0]->LastTriggers();
        // Checking for empty first matters, because back() on an empty list is undefined.
        if (a.empty() || b.empty() || a.back() != b.back())
            return {};
        return a.back();
    }
    // Counts the single animator alone; Last() is what covers the agreement with the listed one.
    std::size_t Count() const { return connect_->_buttonAnimator->LastTriggers().size(); }

    ButtonAnimConnect* connect_ = nullptr;
};

TEST_F(ButtonAnimConnectTest, PressAndReleaseRelayPressedThenNormal) {
    Pointer(engine::PointerPhase::Down, kOn);
    EXPECT_EQ(Last(), "Pressed");
    EXPECT_TRUE(connect_->isDown);
    Pointer(engine::PointerPhase::Up, kOn);
    Step();  // the lift is seen by the frame after the release
    EXPECT_EQ(Last(), "Normal");
    EXPECT_FALSE(connect_->isDown);
    // The countdown starts at upInterval on the release and has lost at most a few frames by now,
    // so it lies above zero and no higher than upInterval.
    EXPECT_GT(connect_->upTime, 0.0f);
    EXPECT_LE(connect_->upTime, connect_->upInterval);
}

TEST_F(ButtonAnimConnectTest, SlidingBackSoonAfterLeavingWaitsOutTheUpTime) {
    Pointer(engine::PointerPhase::Down, kOn);
    Pointer(engine::PointerPhase::Move, kOff);
    EXPECT_EQ(Last(), "Normal");
    Pointer(engine::PointerPhase::Move, kOn);
    EXPECT_EQ(Last(), "Normal");
    // The press is now pending: the pointer is back on the button, but Normal is still the last
    // trigger until the wait runs out.
    EXPECT_GT(connect_->downTime, 0.0f);
    const std::size_t before = Count();
    // The wait is bracketed: after 0.3 s nothing new has been sent, and after 0.6 s in total
    // exactly one Pressed has.
    StepSeconds(0.3f);
    EXPECT_EQ(Count(), before);
    StepSeconds(0.3f);
    EXPECT_EQ(Last(), "Pressed");
    EXPECT_EQ(Count(), before + 1);
    Step(30);
    EXPECT_EQ(Count(), before + 1);  // once, not every frame after
}

TEST_F(ButtonAnimConnectTest, SlidingBackAfterTheUpTimePressesAtOnce) {
    Pointer(engine::PointerPhase::Down, kOn);
    Pointer(engine::PointerPhase::Move, kOff);
    StepSeconds(connect_->upInterval + 0.1f);
    // The countdown stops at exactly zero instead of running negative, so the exact comparison
    // holds.
    EXPECT_EQ(connect_->upTime, 0.0f);
    Pointer(engine::PointerPhase::Move, kOn);
    EXPECT_EQ(Last(), "Pressed");
}

TEST_F(ButtonAnimConnectTest, ReleasedOutsideGoesBackToNormal) {
    Pointer(engine::PointerPhase::Down, kOn);
    Pointer(engine::PointerPhase::Move, kOff);
    Pointer(engine::PointerPhase::Up, kOff);
    Step();
    EXPECT_FALSE(connect_->isDown);
    EXPECT_EQ(Last(), "Normal");
    // Without a press, passing over the button presses nothing.
    Pointer(engine::PointerPhase::Move, kOn);
    StepSeconds(1.0f);
    EXPECT_EQ(Last(), "Normal");
}

// A strip behind the button that takes over drags, as a scroll view does.
class DragStrip : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override { ++begun; }
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    int begun = 0;
};

TEST_F(ButtonAnimConnectTest, ADragTakingThePointerKeepsThePressUntilTheLift) {
    auto* strip = Canvas()->AddComponent<DragStrip>();
    Pointer(engine::PointerPhase::Down, kOn);
    // Forty units sideways is enough to begin a drag yet still within the button's 100 unit half
    // width, so the press cannot end by leaving.
    Pointer(engine::PointerPhase::Move, kOn + engine::Vec2{40, 0});
    // Without this the test could pass with no drag at all, as the press would simply have
    // continued.
    ASSERT_EQ(strip->begun, 1);
    Step(5);
    EXPECT_TRUE(connect_->isDown);
    EXPECT_EQ(Last(), "Pressed");
    Pointer(engine::PointerPhase::Up, kOn + engine::Vec2{40, 0});
    Step();
    EXPECT_FALSE(connect_->isDown);
    EXPECT_EQ(Last(), "Normal");
}

TEST_F(ButtonAnimConnectTest, WithoutAnimationAPressTriggersNothing) {
    connect_->isAnim = false;
    Pointer(engine::PointerPhase::Down, kOn);
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(connect_->isDown);
}

}  // namespace
}  // namespace qb::kittest
