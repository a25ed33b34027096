/*
 * Checks the city model's price, power and payout tables, its purchases and its saved levels, with
 * no user interface involved. The fixture puts one city and one coin wallet in the registry over
 * an in-memory store, and tests set levels directly to reach a table entry without paying for the
 * way there. Purchases go through TryLevelUp, which takes coins from that wallet, and the save
 * tests read the same store back through a second model. Prices are indexed by the level a
 * building has now, payouts by the level it has reached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "merge/city/ModelMergeGameCity.h"
#include "platform/Stores.h"

namespace {

using qb::ModelMergeGameCity;
using Kind = qb::MergeCityKind;

// The order follows the kinds' numeric values, which is also the order of the saved level list.
constexpr Kind kKinds[] = {Kind::Automation, Kind::CityHall, Kind::Warehouse, Kind::Bank,
                           Kind::Marketing};

// Holds the store, engine, city and wallet that each test starts fresh with, plus the point in the
// shared log where the test began.
class CityTest : public ::testing::Test {
protected:
    CityTest() {
        qb::GameStores::Set(stores_.get());
        qb::ModelRegistryConfig config;
        config.scriptableSavables = {city_, coins_};
        qb::Models::Configure(std::move(config));
        qb::Models::GetModel<ModelMergeGameCity>();
    }
    // Clears the global pointer while the store still exists, since members are destroyed only
    // after this body has run.
    ~CityTest() override { qb::GameStores::Set(nullptr); }

    double Coins() { return coins_->GetCount(qb::CurrencyKindDouble::MergeCoin); }
    // Sets the balance by spending all of it and adding the new amount: going from 99 to 100 uses
    // 99, then adds 100. A failed ASSERT leaves only this helper, and the calling test carries on.
    void SetCoins(double v) {
        const double now = Coins();
        if (now > 0) {
            ASSERT_TRUE(coins_->TryUse(qb::CurrencyKindDouble::MergeCoin, now));
        }
        if (v > 0)
            coins_->Add(qb::CurrencyKindDouble::MergeCoin, v);
    }
    // A fresh model over the store as it is now, loaded.
    std::unique_ptr<ModelMergeGameCity> Reloaded() {
        // This model stays out of the registry, so city_ keeps its own levels and the two can be
        // compared.
        auto m = std::make_unique<ModelMergeGameCity>();
        m->Load();
        return m;
    }
    // Looks for an error line containing the text among those logged since this fixture was set
    // up.
    bool LoggedError(const std::string& text) const {
        for (const auto& line : engine::Log::Recent(logStart_))
            if (line.level == "error" && line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_{
        engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    std::shared_ptr<ModelMergeGameCity> city_ = std::make_shared<ModelMergeGameCity>();
    std::shared_ptr<qb::ModelWalletDouble> coins_ = std::make_shared<qb::ModelWalletDouble>();
    // One past the newest line already in the log, or 0 for an empty log, so errors left by
    // earlier tests are not counted. It is set before the constructor body runs, so anything
    // logged while the registry is configured does count.
    std::size_t logStart_ =
        engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index + 1;
};

TEST_F(CityTest, ANewPlayerHasEveryBuildingAtZeroCostingOneHundredWithNoPower) {
    for (Kind k : kKinds) {
        SCOPED_TRACE(static_cast<int>(k));
        EXPECT_EQ(city_->GetLv(k), 0);
        // Level 0 already has a price, that of the first level.
        EXPECT_EQ(city_->GetCost(k), 100.0);
        EXPECT_EQ(city_->GetPower(k), 0.0f);
    }
    EXPECT_EQ(city_->GetBankCoin(), 0.0);
    EXPECT_EQ(city_->GetBankCashPar(), 0);
    EXPECT_EQ(city_->GetBankCashPower(), 0);
}

// Costs at the corners and the seams of the table: the first two rows, the last written row,
// the first and last of the times-fifty rows, and no cost at the top.
TEST_F(CityTest, CostsAtTheTablesCorners) {
    struct Case {
        Kind kind;
        int lv;
        double cost;
    };
    // Each row gives the level held and the price of leaving it. Automation costs 354000000 at 7
    // and fifty times that, 17700000000, at 8; by 19 twelve factors of 50 have built up. Level 20
    // has nothing left to buy and answers -1.
    const Case cases[] = {
        {Kind::Automation, 1, 200},
        {Kind::Marketing, 2, 2000},
        {Kind::Automation, 2, 1000},
        {Kind::Warehouse, 3, 126000},
        {Kind::Bank, 3, 141000},
        {Kind::Marketing, 3, 157000},
        {Kind::CityHall, 5, 10000000},
        {Kind::Marketing, 6, 37000000},
        {Kind::Automation, 7, 354000000},
        {Kind::Marketing, 7, 771000000},
        {Kind::Automation, 8, 17700000000.0},
        {Kind::Bank, 8, 31750000000.0},
        {Kind::Automation, 19, 8.642578125e28},
        {Kind::Marketing, 19, 771e6 * std::pow(50.0, 12)},
        {Kind::Automation, 20, -1},
        {Kind::Bank, 20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.lv));
        city_->SetLv(c.kind, c.lv);
        EXPECT_DOUBLE_EQ(city_->GetCost(c.kind), c.cost);
    }
}

TEST_F(CityTest, EveryCostFromLevelEightOnIsTheLevelBeforeTimesFifty) {
    for (Kind k : kKinds) {
        const auto& t = ModelMergeGameCity::CostTable(k);
        // Stops below the top level, which has no next level to price.
        for (int lv = 8; lv < ModelMergeGameCity::MaxLv; ++lv) {
            SCOPED_TRACE(std::to_string(static_cast<int>(k)) + " at " + std::to_string(lv));
            EXPECT_DOUBLE_EQ(t[lv], t[lv - 1] * 50.0);
        }
        // Every step costs more than the one before.
        for (int lv = 1; lv < ModelMergeGameCity::MaxLv; ++lv)
            EXPECT_GT(t[lv], t[lv - 1]);
    }
}

TEST_F(CityTest, PowersAtTheTablesCorners) {
    struct Case {
        Kind kind;
        int lv;
        float power;
    };
    // The warehouse is the kind with fractional powers here, such as 1.3 at level 2, which is why
    // the comparison below is a float one.
    const Case cases[] = {
        {Kind::Automation, 1, 5},   {Kind::Automation, 19, 87},   {Kind::Automation, 20, 90},
        {Kind::CityHall, 1, 1},     {Kind::CityHall, 20, 25},     {Kind::Warehouse, 2, 1.3f},
        {Kind::Warehouse, 5, 3.3f}, {Kind::Warehouse, 20, 13.5f}, {Kind::Bank, 12, 12},
        {Kind::Bank, 20, 20},       {Kind::Marketing, 1, 1},      {Kind::Marketing, 20, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.lv));
        city_->SetLv(c.kind, c.lv);
        EXPECT_FLOAT_EQ(city_->GetPower(c.kind), c.power);
    }
}

TEST_F(CityTest, TheBankPaysByItsLevel) {
    struct Case {
        int lv;
        double coin;
        int cashPar;
        int cashPower;
    };
    // Columns are level, coin amount, cash chance and cash amount. The coins at 9 are 635000000
    // times 50, or 31750000000, the same as the bank's price at level 8; the cash amount goes from
    // 1 to 2 at level 10.
    const Case cases[] = {
        {1, 100, 1, 1},
        {6, 1000000, 4, 1},
        {7, 31000000, 4, 1},
        {8, 635000000, 4, 1},
        {9, 635000000.0 * 50, 5, 1},
        {10, 635000000.0 * 2500, 6, 2},
        {12, 635000000.0 * std::pow(50.0, 4), 6, 2},
        {20, 635000000.0 * std::pow(50.0, 12), 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        city_->SetLv(Kind::Bank, c.lv);
        EXPECT_DOUBLE_EQ(city_->GetBankCoin(), c.coin);
        EXPECT_EQ(city_->GetBankCashPar(), c.cashPar);
        EXPECT_EQ(city_->GetBankCashPower(), c.cashPower);
    }
    // From level 7 on the bank pays what its previous level cost.
    for (int lv = 8; lv <= ModelMergeGameCity::MaxLv; ++lv)
        EXPECT_DOUBLE_EQ(ModelMergeGameCity::BankCoinTable()[lv],
                         ModelMergeGameCity::CostTable(Kind::Bank)[lv - 1]);
}

TEST_F(CityTest, AValueOutsideTheBuildingsHasNoPowerAndNoCost) {
    // One past Marketing, whose value is 4. Together with -1 below, this tries both ends of the
    // range.
    const Kind outside = static_cast<Kind>(5);
    EXPECT_EQ(city_->GetPower(outside), 0.0f);
    EXPECT_EQ(city_->GetCost(outside), ModelMergeGameCity::NoCost);
    EXPECT_EQ(city_->GetPower(static_cast<Kind>(-1)), 0.0f);
}

TEST_F(CityTest, BuyingFromLevelSevenCostsItsPriceAndLeavesLevelEight) {
    city_->SetLv(Kind::Automation, 7);
    // Five coins over the price, so the remainder proves that exactly the price was taken.
    SetCoins(354000000.0 + 5);
    EXPECT_EQ(city_->TryLevelUp(Kind::Automation), 8);
    EXPECT_EQ(city_->GetLv(Kind::Automation), 8);
    EXPECT_DOUBLE_EQ(Coins(), 5.0);
    EXPECT_FLOAT_EQ(city_->GetPower(Kind::Automation), 38.0f);
}

TEST_F(CityTest, ExactlyTheCostBuysAndLeavesNothingWhileOneShortBuysNothing) {
    SetCoins(99);
    // A refused purchase returns -1 and must leave both the level and the coins as they were.
    EXPECT_EQ(city_->TryLevelUp(Kind::Bank), -1);
    EXPECT_EQ(city_->GetLv(Kind::Bank), 0);
    EXPECT_DOUBLE_EQ(Coins(), 99.0);
    EXPECT_FALSE(city_->IsBatch());

    SetCoins(100);
    // All five buildings still cost 100, so 100 coins make one affordable and the badge lights.
    // After the purchase the wallet is empty and it goes out.
    EXPECT_TRUE(city_->IsBatch());
    EXPECT_EQ(city_->TryLevelUp(Kind::Bank), 1);
    EXPECT_DOUBLE_EQ(Coins(), 0.0);
    EXPECT_FALSE(city_->IsBatch());
}

TEST_F(CityTest, TheTopLevelIsNeverSoldAndNoLongerCountsForTheBadge) {
    for (Kind k : kKinds)
        city_->SetLv(k, ModelMergeGameCity::MaxLv);
    // More than any price, so a refusal below can only be due to the top level.
    SetCoins(1e300);
    EXPECT_FALSE(city_->IsBatch());
    for (Kind k : kKinds) {
        EXPECT_EQ(city_->TryLevelUp(k), -1);
        EXPECT_EQ(city_->GetLv(k), ModelMergeGameCity::MaxLv);
    }
    EXPECT_DOUBLE_EQ(Coins(), 1e300);
    // One building below the top with its price at hand lights the badge again.
    city_->SetLv(Kind::Warehouse, 19);
    // This overload judges the amount passed in. The wallet still holds 1e300, so the false answer
    // shows that the argument decides, and the exact price is enough on the next line.
    EXPECT_FALSE(city_->IsBatch(ModelMergeGameCity::CostTable(Kind::Warehouse)[19] * 0.99));
    EXPECT_TRUE(city_->IsBatch(ModelMergeGameCity::CostTable(Kind::Warehouse)[19]));
}

TEST_F(CityTest, LevelsSurviveASaveAndAReload) {
    city_->SetLv(Kind::CityHall, 4);
    city_->SetLv(Kind::Marketing, 20);
    city_->Save();
    auto again = Reloaded();
    // Levels are stored by kind value: CityHall is entry 1 and Marketing entry 4, and buildings
    // that were not touched are saved as 0.
    EXPECT_EQ(again->Levels(), (std::vector<std::int32_t>{0, 4, 0, 0, 20}));
    EXPECT_EQ(again->SavedState()[ModelMergeGameCity::SAVE_KEY_LIST],
              nlohmann::json({0, 4, 0, 0, 20}));
}

TEST_F(CityTest, AStoredListTheGameDidNotWriteLoadsAsTheNearestSoundLevels) {
    struct Case {
        const char* stored;
        std::vector<std::int32_t> levels;
    };
    // A short list is filled up with zeros and a long one cut to five entries. Each level is
    // brought into 0 to 20, so -3 becomes 0 and 25 becomes 20. A value that isn't a list gives all
    // zeros.
    const Case cases[] = {
        {"[1,2,3]", {1, 2, 3, 0, 0}},          {"[1,2,3,4,5,6,7]", {1, 2, 3, 4, 5}},
        {"[-3,25,20,0,7]", {0, 20, 20, 0, 7}}, {"\"lots\"", {0, 0, 0, 0, 0}},
        {"{\"a\":1}", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Writes straight to the store, because a list saved through the model could not have
        // these shapes.
        stores_->Save().Save<nlohmann::json>(ModelMergeGameCity::SAVE_KEY_LIST,
                                             nlohmann::json::parse(c.stored));
        auto m = Reloaded();
        EXPECT_EQ(m->Levels(), c.levels);
        // The repair must not be silent: an error naming the save key is expected in the log.
        EXPECT_TRUE(LoggedError(ModelMergeGameCity::SAVE_KEY_LIST));
    }
}

}  // namespace
