/*
 * Drives a NetworkChecker through engine frames and watches whether its warning panel is active.
 * The fixture hands the checker a reachability service that the tests set by hand; a change shows
 * only once enough time has been stepped for the checker to look again. Other cases take that
 * service away, put a process-wide one in its place, or build the stage banner through its own
 * wiring.
 */
#include "PromotionFixture.h"
#include "app/wiring/NetworkWarningWiring.h"
#include "engine/ui/Text.h"
#include "platform/NetworkReachability.h"
#include "ui/NetworkChecker.h"

namespace qb::promotest {
namespace {

using State = platform::NetworkReachability::State;

class NetworkCheckerTest : public PromotionFixture {
protected:
    // All of this runs before the first Step, so the checker has its panel and service by the time
    // it starts.
    NetworkCheckerTest() {
        engine::GameObject* root = MakeCanvas();
        panel_ = root->CreateChild("worningPanel");
        checker_ = root->AddComponent<NetworkChecker>();
        checker_->_worningPanel = panel_;
        checker_->SetReachability(&reachability_);
    }

    platform::NetworkReachability reachability_;
    engine::GameObject* panel_ = nullptr;
    NetworkChecker* checker_ = nullptr;
};

TEST_F(NetworkCheckerTest, ThePanelFollowsReachability) {
    struct Case {
        State state;
        bool panel;
    };
    Step();
    EXPECT_FALSE(panel_->ActiveSelf());  // a desktop is online
    // NotReachable comes twice in a row to show that the panel follows the state and does not
    // toggle on each look.
    for (Case c :
         {Case{State::NotReachable, true}, Case{State::ReachableViaCarrierDataNetwork, false},
          Case{State::NotReachable, true}, Case{State::NotReachable, true},
          Case{State::ReachableViaLocalAreaNetwork, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        reachability_.Set(c.state);
        Step(2);  // two frames always hold a fixed step
        EXPECT_EQ(panel_->ActiveSelf(), c.panel);
    }
}

TEST_F(NetworkCheckerTest, ItAsksAtTheFixedStepNotEveryFrame) {
    Step();  // started: the first look is taken at once; 1/60 s of the next step has passed
    reachability_.Set(State::NotReachable);
    // The two short steps bracket the fixed step: 1/60 + 0.002 = 0.0187 s is too little and 0.0207
    // s is enough. Whole frames could not tell a fixed-step look from one made on the second
    // frame.
    Engine().Step(0.002f);  // 0.0187 s: short of a fixed step
    EXPECT_FALSE(panel_->ActiveSelf());
    Engine().Step(0.002f);  // 0.0207 s: a fixed step is due
    EXPECT_TRUE(panel_->ActiveSelf());
}

TEST_F(NetworkCheckerTest, AnOfflineStartShowsThePanelOnTheFirstFrame) {
    reachability_.Set(State::NotReachable);
    Step();
    EXPECT_TRUE(panel_->ActiveSelf());
}

TEST_F(NetworkCheckerTest, WithoutAReachabilityServiceTheDeviceCountsAsOnline) {
    checker_->SetReachability(nullptr);
    // Switched on by hand, so finding it off below proves that the checker acted.
    panel_->SetActive(true);
    Step(2);
    EXPECT_FALSE(panel_->ActiveSelf());
}

TEST_F(NetworkCheckerTest, TheInstalledServiceIsUsedAndForgottenWhenItGoes) {
    // With no service of its own, the checker falls back to the installed one.
    checker_->SetReachability(nullptr);
    {
        // Lives only to the end of this block. Its destruction has to clear the installed pointer,
        // or the steps after the block would ask a dead object.
        platform::NetworkReachability installed;
        platform::NetworkReachability::Install(&installed);
        installed.Set(State::NotReachable);
        Step(2);
        EXPECT_TRUE(panel_->ActiveSelf());
    }
    EXPECT_EQ(platform::NetworkReachability::Installed(), nullptr);
    Step(2);
    EXPECT_FALSE(panel_->ActiveSelf());
}

TEST_F(NetworkCheckerTest, TheStageBannerIsHiddenOnlineAndShowsItsWordsOffline) {
    platform::NetworkReachability device;
    // Uses its own device, so the fixture's reachability_ has no part in the result.
    NetworkChecker* banner = app::NetworkWarningWiring::Build(MakeCanvas("StageManager"), &device);
    engine::GameObject* panel = banner->_worningPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "worningPanel");
    Step(2);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    device.Set(State::NotReachable);
    Step(2);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    auto* words = panel->Find("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(words->text, "No connection");
}

}  // namespace
}  // namespace qb::promotest
