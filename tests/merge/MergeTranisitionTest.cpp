// The cloud between two stages: in from the left until it covers the screen, the next stage
// built behind it once, out to the right, gone.
#include <gtest/gtest.h>

#include "MergeScreenFixture.h"
#include "merge/MergeTranisition.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb::testing {
namespace {

class MergeTranisitionTest : public MergeScreenTest {
protected:
    MergeTranisitionTest() {
        engine::GameObject* holder = engine_.CreateObject("mergeTranisition");
        holder->Transform().Stretch();
        cloud_ = holder->CreateChild("cloud");
        transition_ = holder->AddComponent<MergeTranisition>();
        transition_->cloudRectTransform = cloud_;
        transition_->transitionSpeed = 2.0f;  // half a second each way
        transition_->onCovered = [this] { ++covered_; };
        holder->SetActive(false);
    }
    float CloudX() const { return cloud_->Transform().anchoredPosition.x; }

    engine::GameObject* cloud_ = nullptr;
    MergeTranisition* transition_ = nullptr;
    int covered_ = 0;
};

TEST_F(MergeTranisitionTest, CrossesTheScreenAndBuildsTheNextStageOnceBehindIt) {
    transition_->Run();
    EXPECT_TRUE(transition_->Object().ActiveSelf());
    EXPECT_EQ(transition_->state, MergeTranisition::State::MovingIn);
    // The cloud starts one screen and `space` to the left, sized to the screen.
    EXPECT_FLOAT_EQ(CloudX(), -1080.0f - 300.0f);
    EXPECT_FLOAT_EQ(cloud_->Transform().sizeDelta.x, 1080.0f);

    Step(15);  // a quarter second: half-way in, linearly
    EXPECT_NEAR(CloudX(), (-1380.0f) / 2, 30.0f);
    EXPECT_EQ(covered_, 0);
    Step(15);
    EXPECT_EQ(covered_, 1);
    EXPECT_EQ(transition_->state, MergeTranisition::State::MovingOut);
    Step(15);
    EXPECT_NEAR(CloudX(), 1380.0f / 2, 30.0f);
    Step(16);
    EXPECT_EQ(transition_->state, MergeTranisition::State::Done);
    EXPECT_FALSE(transition_->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(transition_->transitionProgress, 0.0f);
    EXPECT_EQ(covered_, 1);
}

TEST_F(MergeTranisitionTest, WithoutItsOwnActionTheControllerBuildsTheNextStage) {
    MergeGame* game = MakeGame();
    game->Open();
    game->_mergeTranisition = transition_;
    transition_->onCovered = {};
    game->StageLvUpTranisition();
    EXPECT_EQ(Model().StageLv, 1);
    Step(31);
    EXPECT_EQ(Model().StageLv, 2);
    EXPECT_EQ(Sent(MergeGameEventKind::STAGE_LV_UP), 1);
}

}  // namespace
}  // namespace qb::testing
