/*
 * Drives the city shop's rows through their buy buttons and checks what the rows, the wallet and
 * the event bus hold afterwards. The fixture registers one city model and one coin wallet over an
 * in-memory store, and Build wires the row components by hand, so a test sets its starting levels,
 * builds, and then presses. A purchase changes the model and the wallet at once, while the row's
 * level and pips catch up only as frames are stepped, so a check made after a press depends on how
 * many frames have run. The last test calls the text helpers with no fixture at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/KeyTextLocalizer.h"
#include "merge/city/MargeGameCityShop.h"
#include "merge/city/MergeGameCityBankInfo.h"
#include "merge/city/MergeGameCityItem.h"
#include "merge/city/ModelMergeGameCity.h"
#include "merge/model/MergeGameEventKind.h"
#include "platform/Stores.h"

namespace {

using qb::ModelMergeGameCity;
using Kind = qb::MergeCityKind;

constexpr float kFrame = 1.0f / 60.0f;

// The city shop over five plain rows (labels, a grey cover, twenty pips, a button), on a
// canvas of its own with the city and the double wallet in the registry.
class CityShopTest : public ::testing::Test {
protected:
    // The members declared further down are already initialised when this body runs, so the store,
    // city and wallet can be handed over here. The store is set before the registry is configured.
    CityShopTest() {
        qb::GameStores::Set(stores_.get());
        qb::ModelRegistryConfig config;
        config.scriptableSavables = {city_, coins_};
        qb::Models::Configure(std::move(config));
        qb::Models::GetModel<ModelMergeGameCity>();
        // Copies the parameters of each level-up event, so a test can read them after the event
        // itself is gone. Events with other names are ignored.
        busId_ = qb::GameEvents::OnEvent().Connect([this](const qb::GameEvent& e) {
            if (e.Name == qb::MergeGameEventKind::CITY_LVUP)
                lvups_.push_back(*e.SpecificGameParams);
        });
    }
    // The handler captures this fixture, so it has to leave the bus before the members it writes
    // to are destroyed.
    ~CityShopTest() override { qb::GameEvents::OnEvent().Disconnect(busId_); }

    // Call it after setting the levels the rows should open with, and before Row or bank_ is used,
    // as both depend on pointers filled in here.
    void Build() {
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine_, "city", 10);
        engine::GameObject* holder = canvas->Object().CreateChild("shop");
        shop_ = holder->AddComponent<qb::MargeGameCityShop>();
        for (int i = 0; i < ModelMergeGameCity::KindCount; ++i) {
            engine::GameObject* row = holder->CreateChild("row_" + std::to_string(i));
            auto* item = row->AddComponent<qb::MergeGameCityItem>();
            item->localizeKey = "merge_city_bank";
            item->_titleText = engine::UiFactory::CreateText(row, "title", "");
            item->_levelText = engine::UiFactory::CreateText(row, "level", "");
            item->_bodyText = engine::UiFactory::CreateText(row, "body", "");
            item->_costText = engine::UiFactory::CreateText(row, "cost", "");
            item->_maxText = engine::UiFactory::CreateText(row, "max", "");
            item->_grayImage = row->CreateChild("gray");
            item->_button = engine::UiFactory::CreateButton(row, "buy", "");
            // Pips count from 0, so pip k stands for level k + 1: reaching level 8 lights
            // lvImages[7].
            for (int k = 0; k < ModelMergeGameCity::MaxLv; ++k)
                item->lvImages.push_back(
                    engine::UiFactory::CreateImage(row, "pip_" + std::to_string(k)));
            if (i == static_cast<int>(Kind::Bank)) {
                bank_ = row->AddComponent<qb::MergeGameCityBankInfo>();
                // Both payout lines get the same child names under one row, so the tests reach
                // them through these pointers and not by name.
                for (auto* line : {&bank_->now, &bank_->next}) {
                    line->coin = engine::UiFactory::CreateText(row, "coin", "");
                    line->cash = engine::UiFactory::CreateText(row, "cash", "");
                }
                bank_->_nextObj = row->CreateChild("next");
            }
            // Rows go in by rising kind value, which is what lets Row use the kind as an index.
            shop_->_contentsList.push_back(item);
        }
        // One frame runs before a test reads anything from the new rows.
        Step();
    }
    // The parameters a bank payout text was given (its chance, its amount).
    static std::vector<std::string> Odds(const engine::Text* text) {
        // Compares the parameters given to the localizer instead of the finished sentence, so the
        // wording of a translation doesn't matter. A text without a localizer gives an empty list,
        // which then fails the caller's comparison.
        const auto* keyed = text->Object().GetComponent<qb::KeyTextLocalizer>();
        if (!keyed)
            return {};
        EXPECT_EQ(keyed->Key(), qb::MergeGameCityBankInfo::kOddsKey);
        return keyed->parameters;
    }
    static std::vector<std::string> CoinOdds(int lv) {
        // Uses the game's own formatting for the expected values, so these checks are about which
        // level's payout is shown, not about how its digits are written.
        return {qb::PowerText(ModelMergeGameCity::BankAt(lv).coinPar),
                qb::WalletView::GetString(ModelMergeGameCity::BankAt(lv).coin)};
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    qb::MergeGameCityItem& Row(Kind k) { return *shop_->_contentsList[static_cast<int>(k)]; }
    double Coins() { return coins_->GetCount(qb::CurrencyKindDouble::MergeCoin); }

    // Declared first and therefore destroyed last, after the engine and this fixture's hold on the
    // models.
    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_{
        engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    std::shared_ptr<ModelMergeGameCity> city_ = std::make_shared<ModelMergeGameCity>();
    std::shared_ptr<qb::ModelWalletDouble> coins_ = std::make_shared<qb::ModelWalletDouble>();
    // Null until Build has run.
    qb::MargeGameCityShop* shop_ = nullptr;
    qb::MergeGameCityBankInfo* bank_ = nullptr;
    std::vector<qb::GameParams> lvups_;
    engine::Signal<const qb::GameEvent&>::Id busId_ = 0;
};

TEST_F(CityShopTest, ANewPlayerSeesEveryRowAtLevelOneCostingOneHundredAndGrey) {
    Build();
    for (int i = 0; i < ModelMergeGameCity::KindCount; ++i) {
        qb::MergeGameCityItem& row = Row(static_cast<Kind>(i));
        EXPECT_EQ(row._costText->text, "100") << i;
        EXPECT_TRUE(row.IsGray()) << i;
        EXPECT_EQ(row.LitPips(), 0) << i;
        EXPECT_EQ(row.ShownLevel(), 0);
        // The model counts from 0, yet the text a new player reads is expected to contain a 1.
        EXPECT_NE(row._levelText->text.find('1'), std::string::npos) << row._levelText->text;
    }
    // Coins arriving while the tab shows refresh the rows.
    coins_->Add(qb::CurrencyKindDouble::MergeCoin, 100);
    // No frame is stepped after the coins are added, so the covers have to lift within the Add
    // call itself.
    for (int i = 0; i < ModelMergeGameCity::KindCount; ++i)
        EXPECT_FALSE(Row(static_cast<Kind>(i)).IsGray()) << i;
}

TEST_F(CityShopTest, ExactlyTheCostBuysLeavesNothingAndEveryRowTurnsGrey) {
    Build();
    coins_->Add(qb::CurrencyKindDouble::MergeCoin, 100);
    Row(Kind::Warehouse)._button->onClick.Invoke();
    EXPECT_EQ(city_->GetLv(Kind::Warehouse), 1);
    EXPECT_EQ(Coins(), 0.0);
    ASSERT_EQ(lvups_.size(), 1u);
    // The event carries the kind as its number and the level reached, here 1, not the level left
    // behind.
    EXPECT_EQ(lvups_[0]["city_kind"], static_cast<int>(Kind::Warehouse));
    EXPECT_EQ(lvups_[0]["city_level"], 1);
    // The label has moved on to the price of going from level 1 to level 2.
    EXPECT_EQ(Row(Kind::Warehouse)._costText->text, "200");
    for (int i = 0; i < ModelMergeGameCity::KindCount; ++i)
        EXPECT_TRUE(Row(static_cast<Kind>(i)).IsGray()) << i;
    // Another tap with nothing to pay with does nothing.
    Row(Kind::Warehouse)._button->onClick.Invoke();
    EXPECT_EQ(city_->GetLv(Kind::Warehouse), 1);
    EXPECT_EQ(lvups_.size(), 1u);
}

TEST_F(CityShopTest, BuyingFromLevelSevenLightsPipSevenAndTheTitleFollowsHalfASecondLater) {
    city_->SetLv(Kind::Automation, 7);
    Build();
    EXPECT_EQ(Row(Kind::Automation).LitPips(), 7);
    // Exactly the price of leaving level 7, so the wallet must end at zero.
    coins_->Add(qb::CurrencyKindDouble::MergeCoin, 354000000.0);
    Row(Kind::Automation)._button->onClick.Invoke();
    EXPECT_EQ(city_->GetLv(Kind::Automation), 8);
    EXPECT_EQ(Coins(), 0.0);
    // The model already says 8, but the row still shows 7 because no frame has passed since the
    // press.
    EXPECT_EQ(Row(Kind::Automation).ShownLevel(), 7) << "the title waits";
    EXPECT_FALSE(Row(Kind::Automation).lvImages[7]->Object().ActiveSelf());
    // About 24 frames. The cast drops any fraction, so the checkpoints at roughly 0.4 and 0.6
    // seconds stay well clear of the half second being tested.
    Step(static_cast<int>(0.4f / kFrame));
    EXPECT_TRUE(Row(Kind::Automation).lvImages[7]->Object().ActiveSelf()) << "pip 7 lit";
    EXPECT_EQ(Row(Kind::Automation).ShownLevel(), 7);
    Step(static_cast<int>(0.2f / kFrame));
    EXPECT_EQ(Row(Kind::Automation).ShownLevel(), 8);
    EXPECT_EQ(Row(Kind::Automation).LitPips(), 8);
    // The table is indexed by the level a building has now: entry 8 is the price of going from 8
    // to 9.
    EXPECT_EQ(Row(Kind::Automation)._costText->text,
              qb::WalletView::GetString(ModelMergeGameCity::CostTable(Kind::Automation)[8]));
}

TEST_F(CityShopTest, AtTheTopARowShowsTheMaxTextStaysGreyAndSellsNothing) {
    city_->SetLv(Kind::Bank, ModelMergeGameCity::MaxLv);
    // Far more than any price in the table, so the grey cover and the refused sale can come only
    // from the level.
    coins_->Add(qb::CurrencyKindDouble::MergeCoin, 1e300);
    Build();
    qb::MergeGameCityItem& bank = Row(Kind::Bank);
    EXPECT_TRUE(bank.IsGray());
    EXPECT_TRUE(bank._maxText->Object().ActiveSelf());
    EXPECT_FALSE(bank._costText->Object().ActiveSelf());
    EXPECT_EQ(bank.LitPips(), ModelMergeGameCity::MaxLv);
    bank._button->onClick.Invoke();
    EXPECT_EQ(city_->GetLv(Kind::Bank), ModelMergeGameCity::MaxLv);
    EXPECT_TRUE(lvups_.empty());
    EXPECT_EQ(Coins(), 1e300);
}

// The bank row reads what a level-up pays now and at the next level; a purchase moves both on
// once the title has caught up, and at the top the next line goes.
TEST_F(CityShopTest, TheBankRowShowsItsPayoutsNowAndAtTheNextLevel) {
    city_->SetLv(Kind::Bank, 9);
    Build();
    ASSERT_EQ(bank_->ShownLevel(), 9);
    EXPECT_EQ(Odds(bank_->now.coin), CoinOdds(9));
    // Chance first, then amount: level 9 pays 1 with chance 5, and level 10 pays 2 with chance 6.
    EXPECT_EQ(Odds(bank_->now.cash), (std::vector<std::string>{"5", "1"}));
    EXPECT_EQ(Odds(bank_->next.coin), CoinOdds(10));
    EXPECT_EQ(Odds(bank_->next.cash), (std::vector<std::string>{"6", "2"}));
    EXPECT_TRUE(bank_->_nextObj->ActiveSelf());

    coins_->Add(qb::CurrencyKindDouble::MergeCoin, ModelMergeGameCity::CostTable(Kind::Bank)[9]);
    Row(Kind::Bank)._button->onClick.Invoke();
    // About 42 frames, enough to get past the half second the row waits before it shows the new
    // level.
    Step(static_cast<int>(0.7f / kFrame));
    EXPECT_EQ(bank_->ShownLevel(), 10);
    EXPECT_EQ(Odds(bank_->now.coin), CoinOdds(10));
    EXPECT_EQ(Odds(bank_->next.coin), CoinOdds(11));

    // Level 20 is the top: the payouts of 20, and no next line.
    bank_->Show(ModelMergeGameCity::MaxLv);
    // Show is called directly here, which reaches the top level without buying the ten levels in
    // between.
    EXPECT_EQ(Odds(bank_->now.coin), CoinOdds(ModelMergeGameCity::MaxLv));
    EXPECT_EQ(Odds(bank_->now.cash), (std::vector<std::string>{"10", "2"}));
    EXPECT_FALSE(bank_->_nextObj->ActiveSelf());
    // Levels outside the tables read as their nearest end.
    EXPECT_EQ(ModelMergeGameCity::BankAt(-3).coin, ModelMergeGameCity::BankAt(0).coin);
    // Level 99 reads as level 20, just as -3 reads as level 0 above.
    EXPECT_EQ(ModelMergeGameCity::BankAt(99).cashPar, ModelMergeGameCity::BankAt(20).cashPar);
}

TEST(CityTexts, TheBankRowReadsItsPayoutsAndPowersShowTheirDecimal) {
    // Whole powers lose their decimal, so 13.0 reads "13" while 1.3 keeps its one digit.
    EXPECT_EQ(qb::PowerText(0.0f), "0");
    EXPECT_EQ(qb::PowerText(13.0f), "13");
    EXPECT_EQ(qb::PowerText(1.3f), "1.3");
    EXPECT_EQ(qb::PowerText(13.5f), "13.5");
    EXPECT_EQ(qb::CityBodyKey(Kind::Automation), "merge_game_city_message1");
    EXPECT_EQ(qb::CityBodyKey(Kind::Marketing), "merge_game_city_message5");
    ModelMergeGameCity city;
    city.SetLv(Kind::Bank, 12);
    // The bank's text takes four parameters: its power, the coin amount, then the cash chance and
    // the cash amount.
    const auto p = qb::CityBodyParameters(city, Kind::Bank);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0], "12");
    // The coin payout is 635000000 at level 8 and grows fifty times with each level, so level 12
    // has four factors of 50.
    EXPECT_EQ(p[1], qb::WalletView::GetString(635000000.0 * 50 * 50 * 50 * 50));
    EXPECT_EQ(p[2], "6");
    EXPECT_EQ(p[3], "2");
    city.SetLv(Kind::Warehouse, 2);
    // The warehouse text takes its power alone, and level 2 gives 1.3.
    EXPECT_EQ(qb::CityBodyParameters(city, Kind::Warehouse), (std::vector<std::string>{"1.3"}));
}

}  // namespace
