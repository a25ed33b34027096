/*
 * Checks the boost model against the authored boost rows: buying, the value a purchase gives,
 * saving, loading and the reset when the stage rises. The fixture puts a merge model and a boost
 * model in the registry, and the boost model shares its item table with the tests, so expected
 * values are read from the rows themselves. A purchase goes in through AddBoost, shows up in
 * Bought, in GetMergeBoostValue and on the event bus, and reaches the store at Save. The last test
 * leaves the models out and feeds hand-written JSON to the row reader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "merge/MergeModelFixture.h"
#include "merge/boosts/MergeBoostData.h"
#include "merge/boosts/MergeBoostRules.h"
#include "merge/boosts/ModelMergeGameBoost.h"
#include "merge/houses/MergeHouseRules.h"
#include "merge/model/MergeGameEventKind.h"

namespace {

using qb::MergeBoostItems;
using qb::ModelMergeGameBoost;
using Kind = qb::MergeBoostKind;
using Obj = qb::MergeBoostObjectKind;

// Both models are given to the registry before a test body runs, because the tests also go through
// static calls such as StageLv, which take no model. The item table is held by shared pointer, so
// the fixture, boost_ and any second model built in a test read the same rows.
class BoostModelTest : public MergeModelTest {
protected:
    BoostModelTest() {
        merge_ = std::make_shared<qb::ModelMergeGame>(Content());
        items_ = std::make_shared<MergeBoostItems>(MergeBoostItems::Load(engine_.Assets()));
        boost_ = std::make_shared<ModelMergeGameBoost>(items_);
        qb::ModelRegistryConfig config;
        config.scriptableSavables = {merge_, boost_};
        // Configure has to come before GetModel, since it hands the registry the two model objects
        // that the tests keep pointers to.
        qb::Models::Configure(std::move(config));
        qb::Models::GetModel<ModelMergeGameBoost>();
    }

    // The first authored row of a kind (and object kind, when given).
    int FirstRow(Kind kind, std::optional<Obj> obj = std::nullopt) const {
        // Rows are tried in list order, so the lowest matching one wins. The tests use the
        // returned Id as an index into the same list, which works because Id equals position
        // there.
        for (const qb::MergeBoostItem& item : items_->MergeBoostItemList)
            if (item.mergeBoostKind == kind && (!obj || item.mergeBoostObjectKind == *obj))
                return item.Id;
        // ASSERT macros return void and cannot be used in a function that returns int, so the miss
        // is recorded as a failure and -1 goes back to the caller.
        ADD_FAILURE() << "no authored row of kind " << static_cast<int>(kind);
        return -1;
    }

    std::shared_ptr<qb::ModelMergeGame> merge_;
    std::shared_ptr<MergeBoostItems> items_;
    std::shared_ptr<ModelMergeGameBoost> boost_;
};

TEST_F(BoostModelTest, TheAuthoredRowsReadWholeAndNumberedWithAKindSettingEach) {
    const auto& rows = boost_->GetMergeBoostItems();
    // Without this stop, an empty table would skip the loop below and its row checks would pass
    // without looking at anything.
    ASSERT_GE(rows.size(), 10u);
    EXPECT_FALSE(LoggedError("MergeBoost"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Id, static_cast<int>(i));
        EXPECT_GT(rows[i].Cost, 0);
        EXPECT_GT(rows[i].Power, 0);
        const qb::MergeBoostKindSetting* setting =
            boost_->GetMergeBoostKindSetting(rows[i].mergeBoostKind);
        // This must end the test on null, as the next line reads through the pointer.
        ASSERT_NE(setting, nullptr);
        EXPECT_FALSE(setting->KindName.empty());
        // A pop boost of level 5 with the experts' extra level would pop beyond the pictures.
        if (rows[i].mergeBoostKind == Kind::FieldObjectPopMulti) {
            EXPECT_LT(rows[i].Level, 5);
        }
    }
    // Every kind is on sale, the coin boost among them.
    for (Kind k : {Kind::BatchMulti, Kind::ObjectMergeMulti, Kind::ObjectDuplicate, Kind::GoldUp,
                   Kind::FieldObjectPopMulti})
        EXPECT_GE(FirstRow(k), 0);
}

// What the player paid for takes effect: a bought GoldUp row raises the house payout, asked
// the way the house asks (level -1, no object kind).
TEST_F(BoostModelTest, ABoughtGoldUpRaisesTheHousePayout) {
    const int gold = FirstRow(Kind::GoldUp);
    // The payout without a boost is taken before the purchase, since AddBoost changes what the
    // third argument evaluates to.
    const double before = qb::MergeHouseRules::Payout(
        3, 1, boost_->GetMergeBoostValue(Kind::GoldUp, -1, std::string()), 0, 9999);
    boost_->AddBoost(gold);
    const int value = boost_->GetMergeBoostValue(Kind::GoldUp, -1, std::string());
    EXPECT_EQ(value, items_->MergeBoostItemList[gold].Power);
    const double after = qb::MergeHouseRules::Payout(3, 1, value, 0, 9999);
    // Power acts as a percentage on top of the base: a value of 20 would turn a payout of 50 into
    // 50 * 120 / 100 = 60. The tolerance scales with the result, so large payouts do not fail on
    // rounding.
    EXPECT_NEAR(after, before * (100.0 + value) / 100.0, 1e-6 * after);
    EXPECT_GT(after, before);
}

TEST_F(BoostModelTest, KindStringsFollowTheCurrentStagesPopKinds) {
    const std::vector<std::string>& kinds = merge_->GetLvSetting().popKinds;
    // kinds[3] is read below, so a stage with fewer than four pop kinds has to stop here.
    ASSERT_GE(kinds.size(), 4u);
    // The position in popKinds decides the object kind: index 0 gives Object1 and index 3 gives
    // Object4. A string that is not in the list gives Other.
    EXPECT_EQ(boost_->GetKind(kinds[0]), Obj::Object1);
    EXPECT_EQ(boost_->GetKind(kinds[3]), Obj::Object4);
    EXPECT_EQ(boost_->GetKind("Castle"), Obj::Other);
    // A bought first-kind merge boost answers the first kind by its string.
    const int row = FirstRow(Kind::ObjectMergeMulti, Obj::Object1);
    boost_->AddBoost(row);
    const qb::MergeBoostItem& item = items_->MergeBoostItemList[row];
    EXPECT_EQ(boost_->GetMergeBoostValue(Kind::ObjectMergeMulti, item.Level, kinds[0]), item.Power);
    // The bought row is limited to Object1, so the same kind and level asked with a string that
    // maps to Other finds nothing and gives 0.
    EXPECT_EQ(boost_->GetMergeBoostValue(Kind::ObjectMergeMulti, item.Level, "Castle"), 0);
}

TEST_F(BoostModelTest, APurchaseIsAnnouncedAndKeptThroughASave) {
    // Events left from the set-up are dropped, so that the count of two below stands for the two
    // purchases alone.
    bus_.clear();
    boost_->AddBoost(2);
    boost_->AddBoost(5);
    ASSERT_EQ(bus_.size(), 2u);
    EXPECT_EQ(bus_[0].Name, qb::MergeGameEventKind::BOOST);
    EXPECT_EQ((*bus_[1].SpecificGameParams)["boost_id"], 5);
    // Bought, but not saved until the save pass.
    EXPECT_FALSE(Store().KeyExists(ModelMergeGameBoost::SAVE_KEY));
    boost_->Save();
    // A second model over the same rows starts with no purchases, so what it holds after Load can
    // only have come from the store.
    ModelMergeGameBoost again(items_);
    again.Load();
    EXPECT_EQ(again.Bought(), (std::set<int>{2, 5}));
}

TEST_F(BoostModelTest, ANumberNoRowHasIsRefusedOrDroppedFromTheSave) {
    bus_.clear();
    boost_->AddBoost(-1);
    // The size is the first number past the last row, so this and -1 test both edges of the valid
    // range 0 to size - 1.
    boost_->AddBoost(static_cast<int>(items_->MergeBoostItemList.size()));
    EXPECT_TRUE(boost_->Bought().empty());
    EXPECT_TRUE(bus_.empty());
    EXPECT_TRUE(LoggedError("no boost row has ID"));

    // The save is written by hand with two valid numbers and two that match no row. Load keeps 1
    // and 4 and drops 999 and -3 one by one, without giving up the whole list.
    Store().Save<nlohmann::json>(ModelMergeGameBoost::SAVE_KEY, nlohmann::json{1, 999, -3, 4});
    ModelMergeGameBoost some(items_);
    some.Load();
    EXPECT_EQ(some.Bought(), (std::set<int>{1, 4}));
    EXPECT_TRUE(LoggedError("holds ID 999"));

    // These braces build a JSON object with the key "a", not an array. A save of the wrong shape
    // leaves the model with nothing bought.
    Store().Save<nlohmann::json>(ModelMergeGameBoost::SAVE_KEY, nlohmann::json{{"a", 1}});
    ModelMergeGameBoost none(items_);
    none.Load();
    EXPECT_TRUE(none.Bought().empty());
}

// The stage's level-up empties the bought boosts at once (saved), and the prices of the next
// stage are a hundred times higher.
TEST_F(BoostModelTest, AStageLevelUpEmptiesTheBoostsAndRaisesThePrices) {
    boost_->AddBoost(0);
    boost_->AddBoost(3);
    boost_->Save();
    const qb::MergeBoostItem& first = items_->MergeBoostItemList[0];
    EXPECT_EQ(ModelMergeGameBoost::StageLv(), 1);
    // At stage 1 the price is the authored cost itself, so a row costing 50 sells for 50 here and
    // for 5000 at stage 2.
    EXPECT_DOUBLE_EQ(qb::MergeBoostRules::Price(first, ModelMergeGameBoost::StageLv()), first.Cost);
    // Only the merge model is called; the boost model has to drop its purchases in response.
    merge_->StageLvUp();
    EXPECT_TRUE(boost_->Bought().empty());
    // The fallback {9} differs from the expected empty list, so a missing key cannot pass for a
    // saved empty one.
    EXPECT_EQ(Store().Load<std::vector<int>>(ModelMergeGameBoost::SAVE_KEY, {9}),
              std::vector<int>{});
    EXPECT_EQ(ModelMergeGameBoost::StageLv(), 2);
    EXPECT_DOUBLE_EQ(qb::MergeBoostRules::Price(first, ModelMergeGameBoost::StageLv()),
                     first.Cost * 100.0);
}

TEST(MergeBoostItemsTest, RowsThatDoNotReadAreLeftOutAndNamed) {
    // The first and last rows are good. Each of the six between has one thing wrong: kind 9,
    // object kind 5, a negative cost, level 7, a kind given as text, and an entry that is no
    // object at all.
    const nlohmann::json items = {{"MergeBoostItemList",
                                   {
                                       {{"MergeBoostKind", 1},
                                        {"MergeBoostObjectKind", 10},
                                        {"Cost", 50},
                                        {"Power", 10},
                                        {"Level", 1}},
                                       {{"MergeBoostKind", 9},
                                        {"MergeBoostObjectKind", 10},
                                        {"Cost", 50},
                                        {"Power", 10},
                                        {"Level", 1}},
                                       {{"MergeBoostKind", 1},
                                        {"MergeBoostObjectKind", 5},
                                        {"Cost", 50},
                                        {"Power", 10},
                                        {"Level", 1}},
                                       {{"MergeBoostKind", 1},
                                        {"MergeBoostObjectKind", 10},
                                        {"Cost", -1},
                                        {"Power", 10},
                                        {"Level", 1}},
                                       {{"MergeBoostKind", 1},
                                        {"MergeBoostObjectKind", 10},
                                        {"Cost", 5},
                                        {"Power", 10},
                                        {"Level", 7}},
                                       {{"MergeBoostKind", "1"},
                                        {"MergeBoostObjectKind", 10},
                                        {"Cost", 5},
                                        {"Power", 10},
                                        {"Level", 1}},
                                       "row",
                                       {{"MergeBoostKind", 3},
                                        {"MergeBoostObjectKind", 0},
                                        {"Cost", 70},
                                        {"Power", 20},
                                        {"Level", 0}},
                                   }}};
    // One good setting, then one with kind 12 and one whose name is a number, which adds two
    // errors to the six from the rows.
    const nlohmann::json kinds = {
        {"MergeBoostSetting",
         {{{"MergeBoostKind", 3}, {"KindName", "k"}, {"KindSprite", "s"}},
          {{"MergeBoostKind", 12}, {"KindName", "k"}, {"KindSprite", "s"}},
          {{"MergeBoostKind", 1}, {"KindName", 4}, {"KindSprite", "s"}}}}};
    std::vector<std::string> errors;
    const MergeBoostItems read = MergeBoostItems::FromJson(items, kinds, "data/", errors);
    ASSERT_EQ(read.MergeBoostItemList.size(), 2u);
    // Ids count the rows that were kept: the last row stands eighth in the source but becomes Id
    // 1, so Id still matches its position in the list.
    EXPECT_EQ(read.MergeBoostItemList[1].Id, 1);
    EXPECT_EQ(read.MergeBoostItemList[1].Cost, 70);
    EXPECT_EQ(read.MergeBoostSetting.size(), 1u);
    EXPECT_EQ(errors.size(), 8u);
    for (const std::string& e : errors)
        EXPECT_NE(e.find("data/MergeBoost"), std::string::npos) << e;

    errors.clear();
    // An array and a null stand in place of the two objects. Each gives one error and an empty
    // result, not an exception.
    const MergeBoostItems empty =
        MergeBoostItems::FromJson(nlohmann::json::array(), nlohmann::json(), "data/", errors);
    EXPECT_TRUE(empty.MergeBoostItemList.empty());
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
