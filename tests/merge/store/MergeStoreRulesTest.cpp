#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "merge/MergeModelFixture.h"
#include "merge/store/MergeStoreContents.h"
#include "merge/store/MergeStorePopUps.h"
#include "merge/store/MergeStoreRules.h"

namespace {

using qb::MergeStoreRules;
using std::chrono::minutes;

class StoreRulesTest : public MergeModelTest {
protected:
    MergeStoreRules::TimePoint Now() const { return clock_->Now(); }
};

// Three ads within the window: the count reaches the maximum and no fourth is allowed; the
// label counts down hours and minutes to the window's end; once it has passed the next check
// shows 0 of 3 again.
TEST_F(StoreRulesTest, ThreeAdsFillTheWindowWhichEmptiesOnceItHasPassed) {
    MergeStoreRules::CashAdState state = MergeStoreRules::CheckAd(Now());
    EXPECT_EQ(state.adNum, 0);
    EXPECT_TRUE(MergeStoreRules::CanWatch(state));
    const auto start = Now();
    state = MergeStoreRules::RecordAd(Now());
    EXPECT_EQ(state.adNum, 1);
    EXPECT_EQ(state.lastTime, start);
    EXPECT_EQ(MergeStoreRules::AdTimeLeft(state, Now()), "03:11");
    AdvanceMinutes(50);
    state = MergeStoreRules::RecordAd(Now());
    EXPECT_EQ(state.lastTime, start);  // the window starts with its first ad only
    EXPECT_EQ(MergeStoreRules::AdTimeLeft(state, Now()), "02:21");
    AdvanceMinutes(60);
    state = MergeStoreRules::RecordAd(Now());
    EXPECT_EQ(state.adNum, 3);
    EXPECT_FALSE(MergeStoreRules::CanWatch(state));
    EXPECT_EQ(Store().Load<int>(MergeStoreRules::SAVE_KEY_NUM, -1), 3);

    AdvanceMinutes(80);  // 3 h 10 min after the first ad: still within the window
    state = MergeStoreRules::CheckAd(Now());
    EXPECT_EQ(state.adNum, 3);
    EXPECT_EQ(MergeStoreRules::AdTimeLeft(state, Now()), "00:01");
    AdvanceMinutes(1.5);  // past 3 h 11 min
    EXPECT_EQ(MergeStoreRules::AdTimeLeft(state, Now()), "");
    state = MergeStoreRules::CheckAd(Now());
    EXPECT_EQ(state.adNum, 0);
    EXPECT_TRUE(MergeStoreRules::CanWatch(state));
    // The next ad opens a new window from now.
    state = MergeStoreRules::RecordAd(Now());
    EXPECT_EQ(state.adNum, 1);
    EXPECT_EQ(state.lastTime, Now());
}

TEST_F(StoreRulesTest, AStoredCountOutOfRangeReadsAsTheNearestSoundOne) {
    Store().Save(MergeStoreRules::SAVE_KEY_TIME, Now());
    for (const auto& [stored, read] : {std::pair{7, 3}, {-2, 0}, {2, 2}}) {
        Store().Save(MergeStoreRules::SAVE_KEY_NUM, stored);
        EXPECT_EQ(MergeStoreRules::CheckAd(Now()).adNum, read) << stored;
    }
    EXPECT_TRUE(LoggedError("MARGE_GAME_CASH_AD_NUM held 7"));
    Store().Save<std::string>(MergeStoreRules::SAVE_KEY_NUM, "many");
    EXPECT_EQ(MergeStoreRules::CheckAd(Now()).adNum, 0);
}

TEST(MergeStoreRules, CoinPacksGrowWithTheStageWhileTheirCashPriceStays) {
    const struct {
        int base, stage;
        double coins;
    } cases[] = {{1000, 1, 1000.0}, {1000, 2, 100000.0}, {1000, 3, 1e7}, {6000, 0, 6000.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MergeStoreRules::PackCoins(c.base, c.stage), c.coins) << c.stage;
}

TEST(MergeStoreRules, CountdownAndOfflineLabels) {
    EXPECT_EQ(MergeStoreRules::ChestTimeText(300.0f), "05:00");
    EXPECT_EQ(MergeStoreRules::ChestTimeText(61.9f), "01:01");
    EXPECT_EQ(MergeStoreRules::ChestTimeText(-4.0f), "00:00");
    EXPECT_FLOAT_EQ(MergeStoreRules::ChestFill(150.0f, 300.0f), 0.5f);
    EXPECT_EQ(MergeStoreRules::ChestFill(-1.0f, 300.0f), 0.0f);
    EXPECT_EQ(MergeStoreRules::ChestFill(10.0f, 0.0f), 0.0f);
    EXPECT_EQ(MergeStoreRules::OfflineTimeText(12), "12m / 30m");
    EXPECT_EQ(MergeStoreRules::OfflineTimeText(30), "30m / 30m");
    EXPECT_FLOAT_EQ(MergeStoreRules::OfflineFill(15), 0.5f);
    EXPECT_FLOAT_EQ(MergeStoreRules::OfflineFill(45), 1.0f);
    EXPECT_EQ(MergeStoreRules::Format("{0} of {1}", {"2", "3"}), "2 of 3");
}

// A chest counts down frame by frame and reports running out once.
TEST(CashChestTimer, RunsOutOnceAtZero) {
    engine::Engine engine{engine::Engine::Config{.seed = 1}};
    engine::GameObject* object = engine.CreateObject("chest");
    auto* chest = object->AddComponent<qb::CashChest>();
    chest->maxTimer = 2.0f;
    chest->timer = 2.0f;
    int outs = 0;
    for (int frame = 0; frame < 200; ++frame)
        outs += chest->Tick(1.0f / 60.0f) ? 1 : 0;
    EXPECT_EQ(outs, 1);
    EXPECT_LE(chest->timer, 0.0f);
}

// The free ticket: from merge level 5, the second object level-up earns it; the stage's later
// level-ups earn nothing; the next stage counts again from zero.
TEST_F(StoreRulesTest, TheFreeTicketComesOncePerStageOnTheSecondLevelUpFromLevelFive) {
    auto model = Loaded();
    model->EndTutorial();  // the counter is saved with the board, once the tutorial is over
    model->Lv = 4;
    EXPECT_FALSE(qb::MergeGiftTicketFree::CountLevelUp(*model));
    EXPECT_EQ(model->GiftTicketLvupCount, 0);
    model->Lv = 5;
    EXPECT_FALSE(qb::MergeGiftTicketFree::CountLevelUp(*model));
    EXPECT_TRUE(qb::MergeGiftTicketFree::CountLevelUp(*model));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(qb::MergeGiftTicketFree::CountLevelUp(*model)) << i;
    EXPECT_EQ(model->GiftTicketLvupCount, 2);
    model->Save();
    // A relaunch keeps it earned.
    auto again = Loaded();
    EXPECT_TRUE(again->IsGiftTicketPopView());
    EXPECT_FALSE(qb::MergeGiftTicketFree::CountLevelUp(*again));
    // The next stage starts over.
    again->StageLvUp();
    EXPECT_EQ(again->GiftTicketLvupCount, 0);
    again->Lv = std::max(again->Lv, 5);
    EXPECT_FALSE(qb::MergeGiftTicketFree::CountLevelUp(*again));
    EXPECT_TRUE(qb::MergeGiftTicketFree::CountLevelUp(*again));
}

TEST_F(StoreRulesTest, NoFreeTicketWhileTheOfferIsSwitchedOff) {
    auto model = Loaded();
    model->Lv = 9;
    qb::MergeGameConstant::MergeEnableGiftTicket() = false;
    EXPECT_FALSE(qb::MergeGiftTicketFree::CountLevelUp(*model));
    EXPECT_FALSE(qb::MergeGiftTicketFree::CountLevelUp(*model));
    EXPECT_EQ(model->GiftTicketLvupCount, 0);
    qb::MergeGameConstant::MergeEnableGiftTicket() = true;
}

}  // namespace
