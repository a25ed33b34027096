/*
 * Checks in the running game that the room button appears once 30 stages are cleared. The count is
 * saved first and the next stage set up after it, because that set-up is what refreshes the
 * button.
 */
#include "core/prefs/ClearedStageLevel.h"
#include "drawing/StageManager.h"
#include "testkit/TestGame.h"

namespace {

// The room button on the real stage screen, refreshed by the stage flow at each set-up.
class RoomButtonGameTest : public testkit::TestGame {
protected:
    // A button that is not found counts as not active.
    bool ButtonActive() {
        auto reply = SendOk({{"cmd", "find"}, {"name", "roomOpenBtn"}});
        return !reply["objects"].empty() && reply["objects"][0]["active"] == true;
    }
    void SetUpStageAt(int cleared) {
        qb::ClearedStageLevel::SetValue(cleared);
        qb::StageManager* manager = qb::StageManager::Singleton();
        ASSERT_NE(manager, nullptr);
        manager->InitNext();
        SendOk({{"cmd", "step"}, {"frames", 2}});
    }
};

TEST_F(RoomButtonGameTest, HiddenAtTwentyNineClearedAndShownAtThirty) {
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_FALSE(ButtonActive()) << "a fresh install has cleared nothing";
    SetUpStageAt(29);
    EXPECT_FALSE(ButtonActive()) << "30 < 31";
    SetUpStageAt(30);
    EXPECT_TRUE(ButtonActive());
}

}  // namespace
