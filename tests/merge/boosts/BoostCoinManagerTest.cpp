/*
 * Runs the coin boost component in a real engine and checks its timer, its saved times and the
 * start and finish events it sends. Tests seed the store first, create the component and clear the
 * event list, so that only events from the calls under test are counted. Init() loads a saved run,
 * and engine steps make the time run down.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "merge/MergeModelFixture.h"
#include "merge/boosts/MergeGameBoostCoinManager.h"
#include "merge/model/MergeGameEventKind.h"

namespace {

using qb::MergeGameBoostCoinManager;

class BoostCoinManagerTest : public MergeModelTest {
protected:
    MergeGameBoostCoinManager* Make() {
        engine::GameObject* object = engine_.CreateObject("MergeGameBoostCoinManager");
        return object->AddComponent<MergeGameBoostCoinManager>();
    }
    // The comparison adds 1 for a match and 0 otherwise.
    int Count(const char* name) const {
        int n = 0;
        for (const qb::GameEvent& e : bus_)
            n += e.Name == name;
        return n;
    }
    // Steps at 60 frames a second and drops a part frame: 20 seconds are 1200 steps.
    void StepSeconds(float seconds) {
        for (int i = 0, frames = static_cast<int>(seconds * 60); i < frames; ++i)
            engine_.Step(1.0f / 60.0f);
    }
};

// Two activations from idle make one run of their summed time with one start; it runs out once,
// with one finish, and the store is zeroed at that moment.
TEST_F(BoostCoinManagerTest, StackedRunsStartOnceAndFinishOnceSavingZero) {
    MergeGameBoostCoinManager* boost = Make();
    bus_.clear();
    boost->ActivateBoostCoin(30);
    boost->ActivateBoostCoin(30);
    EXPECT_EQ(Count(qb::MergeGameEventKind::BOOST_COIN_START), 1);
    EXPECT_FLOAT_EQ(boost->GetTime(), 60);
    EXPECT_FLOAT_EQ(boost->GetMaxTime(), 60);
    EXPECT_EQ(boost->GetTimeText(), "01m 00s");
    StepSeconds(20);
    EXPECT_EQ(boost->GetTimeText(), "00m 40s");
    EXPECT_TRUE(boost->IsActive());
    // 40 seconds are left, so this overruns the end by 5 and would show a second finish.
    StepSeconds(45);
    EXPECT_FALSE(boost->IsActive());
    EXPECT_EQ(boost->GetTimeText(), "");
    EXPECT_EQ(Count(qb::MergeGameEventKind::BOOST_COIN_FINISH), 1);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(Store().Load<float>(MergeGameBoostCoinManager::SaveKey, -1), 0.0f);
    // After a run it waits to offer itself again.
    EXPECT_TRUE(boost->IsPopOffWait());
}

// The time left survives a restart: saved on quit, loaded and announced by the next start.
TEST_F(BoostCoinManagerTest, TheTimeLeftIsLoadedAndAnnouncedAtTheNextStart) {
    Store().Save(MergeGameBoostCoinManager::SaveKey, 125.0f);
    Store().Save(MergeGameBoostCoinManager::SaveKeyMax, 630.0f);
    MergeGameBoostCoinManager* boost = Make();
    bus_.clear();
    boost->Init();
    EXPECT_FLOAT_EQ(boost->GetTime(), 125);
    // The gauge is measured against the saved full length, not the 125 seconds left.
    EXPECT_FLOAT_EQ(boost->Fill(), 125.0f / 630.0f);
    EXPECT_EQ(Count(qb::MergeGameEventKind::BOOST_COIN_START), 1);
}

TEST_F(BoostCoinManagerTest, SavedTimesTheGameDidNotWriteReadAsNone) {
    // A text under the time's key and a negative maximum must both load as no time, and no start
    // may be announced.
    Store().Save<std::string>(MergeGameBoostCoinManager::SaveKey, "soon");
    Store().Save(MergeGameBoostCoinManager::SaveKeyMax, -5.0f);
    MergeGameBoostCoinManager* boost = Make();
    bus_.clear();
    boost->Init();
    EXPECT_FALSE(boost->IsActive());
    EXPECT_EQ(boost->GetMaxTime(), 0.0f);
    EXPECT_EQ(Count(qb::MergeGameEventKind::BOOST_COIN_START), 0);
    EXPECT_TRUE(LoggedError("MERGE_GAME_BOOST_COIN_TIME_MAX held"));
}

TEST_F(BoostCoinManagerTest, SwitchedOffItNeitherLoadsNorActivates) {
    Store().Save(MergeGameBoostCoinManager::SaveKey, 125.0f);
    qb::MergeGameConstant::MergeBoostCoinEnable() = false;
    MergeGameBoostCoinManager* boost = Make();
    boost->Init();
    boost->ActivateBoostCoin(60);
    EXPECT_FALSE(boost->IsActive());
    // The switch is shared state that outlives this test, so it goes back on for the tests that
    // follow.
    qb::MergeGameConstant::MergeBoostCoinEnable() = true;
}

}  // namespace
