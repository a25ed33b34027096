/*
 * Checks the fill and the stripe scroll of a progress bar whose picture is a RawImage. The fixture
 * builds both components on one object and sets the speed to zero, so the stripes move only in the
 * test that sets a speed. Fill shows in the local x scale and the UV width together, while
 * scrolling touches the UV x alone.
 */
#include <cmath>
#include <limits>

#include "PromotionFixture.h"
#include "engine/ui/RawImage.h"
#include "ui/AnimatedProgressbar.h"
#include "ui/Example.h"

namespace qb::promotest {
namespace {

class AnimatedProgressbarTest : public PromotionFixture {
protected:
    AnimatedProgressbarTest() {
        engine::GameObject* bar = MakeCanvas()->CreateChild("barUI");
        raw_ = bar->AddComponent<engine::RawImage>();
        raw_->uvRect = {0.0f, 0.0f, 4.0f, 1.0f};  // four stripe repeats across the full bar
        progress_ = bar->AddComponent<AnimatedProgressbar>();
        progress_->m_barUI = raw_;
        progress_->m_speed = 0.0f;
    }

    engine::RawImage* raw_ = nullptr;
    AnimatedProgressbar* progress_ = nullptr;
};

TEST_F(AnimatedProgressbarTest, FillIsClampedAndScalesTheBarAndItsUvWindowAlike) {
    struct Case {
        float value;
        float fill;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The clamp works on both sides, 1.5 giving 1 and -0.5 giving 0, and NaN, which fails every
    // ordered comparison, must also end at 0.
    for (Case c : {Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}, Case{0.25f, 0.25f}, Case{0.0f, 0.0f},
                   Case{1.0f, 1.0f}, Case{nan, 0.0f}}) {
        SCOPED_TRACE(c.value);
        progress_->SetFillAmount(c.value);
        EXPECT_FLOAT_EQ(progress_->FillAmount(), c.fill);
        EXPECT_FLOAT_EQ(raw_->Transform().localScale.x, c.fill);
        // Always a fraction of the authored width, however often it was filled before.
        EXPECT_FLOAT_EQ(raw_->uvRect.w, 4.0f * c.fill);
        EXPECT_FLOAT_EQ(raw_->Transform().localScale.y, 1.0f);
    }
    EXPECT_FLOAT_EQ(progress_->m_initUvRectWidth, 4.0f);
}

TEST_F(AnimatedProgressbarTest, TheStripesScrollLeftBySpeedEachFrame) {
    progress_->m_speed = 0.1f;
    raw_->uvRect.x = 0.55f;
    Step();
    // One frame takes the whole speed off x: 0.55 - 0.1 = 0.45.
    EXPECT_NEAR(raw_->uvRect.x, 0.45f, 1e-5f);
    // Five more frames reach 0.45 - 0.5 = -0.05, which wraps to 0.95.
    Step(5);
    // Past the picture's left edge it wraps: the same look one whole repeat further on.
    EXPECT_NEAR(raw_->uvRect.x, 0.95f, 1e-5f);
    EXPECT_FLOAT_EQ(raw_->uvRect.w, 4.0f);  // scrolling leaves the fill alone
}

TEST_F(AnimatedProgressbarTest, WithoutABarNothingBreaks) {
    progress_->m_barUI = nullptr;
    progress_->SetFillAmount(0.5f);
    EXPECT_FLOAT_EQ(progress_->FillAmount(), 0.5f);
    Step();
}

TEST_F(AnimatedProgressbarTest, TheExampleDrivesTheBarUpToFull) {
    progress_->SetFillAmount(0.5f);
    auto* example = raw_->Object().AddComponent<Example>();
    example->m_progressbar = progress_;
    example->m_speed = 0.2f;
    Step();
    EXPECT_NEAR(progress_->FillAmount(), 0.7f, 1e-5f);
    // Unclamped, five more steps of 0.2 would reach 1.7, so the fill has to stop at 1.
    Step(5);
    EXPECT_FLOAT_EQ(progress_->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(raw_->uvRect.w, 4.0f);
}

}  // namespace
}  // namespace qb::promotest
