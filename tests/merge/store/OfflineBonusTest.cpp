#include <gtest/gtest.h>

#include <memory>

#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletViewDouble.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/MergeModelFixture.h"
#include "merge/store/MergeStoreContents.h"
#include "merge/store/MergeStorePopUps.h"
#include "merge/store/MergeStoreRules.h"
#include "ui/IconEffect.h"
#include "ui/IconEffectManager.h"

namespace {

class OfflineBonusTest : public MergeModelTest {
protected:
    OfflineBonusTest() {
        qb::MergeGameConstant::MergeOfflineBonusEnable() = true;
        qb::ModelRegistryConfig config;
        config.scriptableSavables = {coins_};
        qb::Models::Configure(std::move(config));
    }
    ~OfflineBonusTest() override { qb::MergeGameConstant::MergeOfflineBonusEnable() = false; }

    double Coins() { return coins_->GetCount(qb::CurrencyKindDouble::MergeCoin); }

    std::shared_ptr<qb::ModelWalletDouble> coins_ = std::make_shared<qb::ModelWalletDouble>();
};

// Away 2 minutes: nothing (below 3); 45 minutes count as 30, and the labels read 30m / 30m; the
// amount never passes its cap of 20 x 100^stage.
TEST_F(OfflineBonusTest, TheAbsenceCountsFromThreeMinutesUpToHalfAnHour) {
    const struct {
        double away;
        int minutes;
        std::string label;
    } cases[] = {
        {2, 0, "0m / 30m"}, {3, 3, "3m / 30m"}, {17.5, 17, "17m / 30m"}, {45, 30, "30m / 30m"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        auto model = Loaded();
        model->ResetSaveCloseTime();
        model->SaveCloseTime();
        AdvanceMinutes(c.away);
        EXPECT_EQ(model->OfflineBonusTime(), c.minutes);
        EXPECT_EQ(model->EnableOfflineBonus(), c.minutes >= 3);
        EXPECT_EQ(qb::MergeStoreRules::OfflineTimeText(model->OfflineBonusTime()), c.label);
        const double coin = model->OfflineBonusCoin();
        if (c.minutes == 0) {
            EXPECT_EQ(coin, 0.0);
        } else {
            EXPECT_GT(coin, 0.0);
            EXPECT_LE(coin, 2000.0);
        }
    }
}

// The popup shows the amount through the formatter and pays it once: single on the close
// button, and nothing more for a second press.
TEST_F(OfflineBonusTest, ThePopupPaysItsBonusOnce) {
    engine::GameObject* holder = engine_.CreateObject("MARGE_GAME_OFFLINE_BONUS");
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameOfflineBonus>();
    popUp->_coinText = engine::UiFactory::CreateText(holder, "coinText", "", 40);
    popUp->_timeText = engine::UiFactory::CreateText(holder, "timeText", "", 40);
    popUp->SetOfflineBonus(1800, 30);
    EXPECT_EQ(popUp->_coinText->text, "1.8K");
    EXPECT_EQ(popUp->_timeText->text, "30m / 30m");
    popUp->Open();
    const double before = Coins();
    popUp->CoinGet(1);
    popUp->CoinGet(2);
    EXPECT_DOUBLE_EQ(Coins() - before, 1800.0);
    EXPECT_FALSE(holder->ActiveSelf());
    // Opened again with a new bonus, it pays that one, doubled.
    popUp->SetOfflineBonus(500, 10);
    popUp->Open();
    popUp->CoinGet(2);
    EXPECT_DOUBLE_EQ(Coins() - before, 2800.0);
}

// The bonus flies into the merge screen's coin counter: a flight with a counter set, none (and
// no crash) once the counter has gone; listeners an earlier user of the shared effect left on
// it hear nothing of this flight.
TEST_F(OfflineBonusTest, TheBonusFliesToTheCoinCounterWhileItIsThere) {
    qb::IconEffect* effect =
        qb::IconEffectManager::Create(engine_)->GetEffect(qb::IconEffectManager::kMergeCoin);
    ASSERT_NE(effect, nullptr);
    int stale = 0;
    effect->onValueChange.Connect([&stale](int) { ++stale; });
    engine::GameObject* counter = engine_.CreateObject("mergeCoinIcon");
    qb::SetRewardCounters(counter, nullptr);
    engine::GameObject* holder = engine_.CreateObject("MARGE_GAME_OFFLINE_BONUS");
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameOfflineBonus>();
    for (const bool counterThere : {true, false}) {
        SCOPED_TRACE(counterThere ? "counter there" : "counter gone");
        if (!counterThere) {
            engine_.Destroy(counter);
            engine_.Step(1.0f / 60);
        }
        const double before = Coins();
        popUp->SetOfflineBonus(600, 10);
        popUp->Open();
        popUp->CoinGet(1);
        EXPECT_DOUBLE_EQ(Coins() - before, 600.0) << "paid either way";
        engine_.Step(1.0f / 60);  // the first icon leaves in the next frame
        EXPECT_EQ(effect->IconsInFlight() > 0, counterThere);
        for (int i = 0; i < 120; ++i)
            engine_.Step(1.0f / 60);
        EXPECT_EQ(effect->IconsInFlight(), 0);
    }
    EXPECT_EQ(stale, 0);
    qb::SetRewardCounters(nullptr, nullptr);
}

// The counter the bonus lands on counts up with the icons: the old balance when the coins are
// paid, the landed part while they fly, the new balance when the last is in; the wallet's
// changes in between show once the count ends.
TEST_F(OfflineBonusTest, TheCoinCounterCountsUpAsTheBonusLands) {
    qb::IconEffect* effect =
        qb::IconEffectManager::Create(engine_)->GetEffect(qb::IconEffectManager::kMergeCoin);
    ASSERT_NE(effect, nullptr);
    coins_->Add(qb::CurrencyKindDouble::MergeCoin, 100);
    // The screen's pill: its icon (the counter the icons fly to) and its label. Another label
    // of the same coins elsewhere keeps following the wallet.
    engine::GameObject* pill = engine_.CreateObject("mergeCoin");
    engine::Text* label = engine::UiFactory::CreateText(pill, "amount", "", 40);
    label->Object().AddComponent<engine::Animator>();
    label->Object().AddComponent<qb::WalletViewDouble>(
        qb::CurrencyKindDouble::MergeCoin, label, label->Object().GetComponent<engine::Animator>());
    engine::Text* elsewhere =
        engine::UiFactory::CreateText(engine_.CreateObject("store"), "coins", "", 40);
    elsewhere->Object().AddComponent<engine::Animator>();
    elsewhere->Object().AddComponent<qb::WalletViewDouble>(
        qb::CurrencyKindDouble::MergeCoin, elsewhere,
        elsewhere->Object().GetComponent<engine::Animator>());
    qb::SetRewardCounters(pill->CreateChild("icon"), nullptr);
    engine_.Step(1.0f / 60);
    ASSERT_EQ(label->text, "100");

    engine::GameObject* holder = engine_.CreateObject("MARGE_GAME_OFFLINE_BONUS");
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameOfflineBonus>();
    popUp->SetOfflineBonus(600, 10);
    popUp->Open();
    popUp->CoinGet(1);
    EXPECT_DOUBLE_EQ(Coins(), 700.0) << "paid at once";
    EXPECT_EQ(label->text, "100") << "shown as the icons leave";
    EXPECT_EQ(elsewhere->text, "700") << "only the pill the icons fly to counts";
    coins_->Add(qb::CurrencyKindDouble::MergeCoin, 5);  // earned while they fly
    bool between = false;
    for (int i = 0; i < 120 && effect->IconsInFlight() + (i == 0 ? 1 : 0) > 0; ++i) {
        engine_.Step(1.0f / 60);
        between = between || (label->text != "100" && label->text != "705");
    }
    EXPECT_TRUE(between) << "no value between the old and the new balance was shown";
    EXPECT_EQ(effect->IconsInFlight(), 0);
    EXPECT_EQ(label->text, "705");
    coins_->Add(qb::CurrencyKindDouble::MergeCoin, 1);
    EXPECT_EQ(label->text, "706") << "following the wallet again";
    qb::SetRewardCounters(nullptr, nullptr);
}

}  // namespace
