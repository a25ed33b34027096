/*
 * Checks the rules for the box row with plain data and no scene: which box the button creates,
 * which slot it takes, what a tap pops and how an ad box runs out. Rules that depend on chance are
 * split in two, with the decision tested on a given draw and the frequency tested over many draws
 * from a seeded generator. CreateBox reads the weights from a static pattern in MergeGameConstant,
 * which the fixture sets before each test. PlanOpen only describes a pop, and AfterPop then gives
 * the box that is left, or nothing when it was the last object.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "merge/boxes/MergeBoxRules.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergePowers.h"
#include "merge/model/ModelMergeLvSetting.h"
#include "merge/model/ModelMergeObjectDatas.h"

namespace qb {
namespace {

// popKinds and boxPopCount run side by side: a Shell box, at index 1, holds 3 objects. The first
// kind, Bag, is the main kind that the fallbacks and watched ad boxes use.
ModelMergeLvSetting Stage() {
    ModelMergeLvSetting s;
    s.Lv = "1";
    s.popKinds = {"Bag", "Shell", "Fishing", "Explore"};
    s.boxPopCount = {4, 3, 5, 2};
    return s;
}

MergeGameBoxData Box(const std::string& kind, int count) {
    MergeGameBoxData b;
    b.Kind = kind;
    b.Count = count;
    return b;
}

ModelObjectData KindSetting(const std::string& kind) {
    ModelObjectData d;
    d.Kind = kind;
    d.NeedCount = {20, 2, 2, 3, 3};
    // The loop includes both ends, so the list has six sprites, for levels 0 to 5. That makes 5
    // the highest level a pop of this kind can show.
    for (int lv = 0; lv <= 5; ++lv)
        d.ObjectSpriteList.push_back("sprites/merge/" + kind + "/" + std::to_string(lv));
    d.IsMergeObject = true;
    return d;
}

// Powers with chosen answers: pop boosts by level, the experts' extra level, the warehouse.
class ChosenPowers : public MergePowers {
public:
    std::map<int, int> popBoostByLv;
    int expertLvup = 0;
    float warehouse = 0.0f;

    int GetMergeBoostValue(MergeBoostKind kind, int level, const std::string&) const override {
        if (kind != MergeBoostKind::FieldObjectPopMulti)
            return 0;
        // The lookup uses find because operator[] would insert a missing level and cannot be
        // called in a const method. A level that was not chosen gives 0, meaning no boost.
        auto it = popBoostByLv.find(level);
        return it == popBoostByLv.end() ? 0 : it->second;
    }
    int GetExpertValue(MergeGameExpertPowerKind kind) const override {
        return kind == MergeGameExpertPowerKind::FieldObjectLvup ? expertLvup : 0;
    }
    float GetPower(MergeCityKind kind) const override {
        return kind == MergeCityKind::Warehouse ? warehouse : 0.0f;
    }
};

// GoogleTest builds a new fixture for each test, so the pattern, the generator and the log mark
// start afresh. Resetting the pattern matters because it is static and some tests replace it.
class MergeBoxRulesTest : public ::testing::Test {
protected:
    MergeBoxRulesTest() {
        MergeGameConstant::SetMergeBoxPattern(
            R"([{"Level":2,"Percent":"100,0,0,0"},{"Level":999,"Percent":"25,25,25,25"}])");
    }
    bool LoggedError(const std::string& text) const {
        // The search starts at logStart_, so an error logged by an earlier test cannot satisfy
        // this one.
        for (const auto& line : engine::Log::Recent(logStart_))
            if (line.level == "error" && line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    // The fixed seed gives the same draws on each run, so the frequency checks do not pass or fail
    // by luck.
    engine::Random rng_{7};
    ModelMergeLvSetting stage_ = Stage();
    // One past the newest line at set-up: if its index is 41, the search starts at 42. An empty
    // log has no last line to read, hence the 0.
    std::size_t logStart_ =
        engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index + 1;
};

TEST_F(MergeBoxRulesTest, AnAdBoxNeedsALevelAboveThreeNoOtherAdBoxAndADrawBelowFour) {
    struct Case {
        int currentLv;
        bool adPresent;
        int draw;
        bool ad;
    };
    // The pairs sit on the edges: level 3 fails where 4 passes, and draw 3 passes where 4 fails.
    // An ad box already present refuses even the lowest draw.
    for (const Case& c :
         {Case{3, false, 0, false}, Case{4, false, 0, true}, Case{4, false, 3, true},
          Case{4, false, 4, false}, Case{11, false, 2, true}, Case{4, true, 0, false},
          Case{11, true, 3, false}, Case{1, false, 0, false}}) {
        EXPECT_EQ(MergeBoxRules::IsAdBox(c.currentLv, c.adPresent, c.draw), c.ad)
            << "level " << c.currentLv << ", ad box present " << c.adPresent << ", draw " << c.draw;
    }
}

// Thousands of presses of the box button: never an ad box at level 3 or with one already in a
// slot, and about one in 25 at level 4 without one.
TEST_F(MergeBoxRulesTest, AdBoxesComeOnlyAboveLevelThreeAndNeverTwo) {
    constexpr int kPresses = 5000;
    int adAtFour = 0;
    for (int i = 0; i < kPresses; ++i) {
        EXPECT_FALSE(MergeBoxRules::CreateBox(3, false, stage_, rng_).IsAd);
        EXPECT_FALSE(MergeBoxRules::CreateBox(6, true, stage_, rng_).IsAd);
        if (MergeBoxRules::CreateBox(4, false, stage_, rng_).IsAd)
            ++adAtFour;
    }
    // Four winning draws in a hundred make about 200 of 5000 presses. The limits of 100 and 300
    // are wide enough for chance, yet they catch a rate that is half or one and a half times as
    // high.
    EXPECT_GT(adAtFour, kPresses * 2 / 100);
    EXPECT_LT(adAtFour, kPresses * 6 / 100);
}

TEST_F(MergeBoxRulesTest, AnAdBoxHoldsEightObjectsAndTwentySecondsToUnlockIt) {
    const MergeGameBoxData ad = MergeBoxRules::MakeAdBox();
    EXPECT_TRUE(ad.IsAd);
    EXPECT_FALSE(ad.IsRewarded);
    EXPECT_EQ(ad.Kind, "Ad");
    EXPECT_EQ(ad.Count, 8);
    EXPECT_FLOAT_EQ(ad.AdTimer, 20.0f);
}

TEST_F(MergeBoxRulesTest, WeightsZeroHundredZeroZeroAlwaysGiveTheSecondKindWithItsCount) {
    // The player is at level 3 below, too low for an ad box, so the weights alone decide the
    // result.
    MergeGameConstant::SetMergeBoxPattern(R"([{"Level":999,"Percent":"0,100,0,0"}])");
    for (int i = 0; i < 300; ++i) {
        const MergeGameBoxData box = MergeBoxRules::CreateBox(3, false, stage_, rng_);
        ASSERT_EQ(box.Kind, "Shell");
        ASSERT_EQ(box.Count, 3);
        ASSERT_FALSE(box.IsAd);
    }
}

TEST_F(MergeBoxRulesTest, ThePatternOfTheLevelSharesTheBoxesOutByItsWeights) {
    std::map<std::string, int> kinds;
    // Level 2 falls in the pattern row marked 2, which gives Bag all the weight. Level 3 is past
    // that row and uses the one marked 999, with four equal weights.
    for (int i = 0; i < 400; ++i)
        ++kinds[MergeBoxRules::CreateBox(2, false, stage_, rng_).Kind];
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"Bag", 400}}));
    kinds.clear();
    for (int i = 0; i < 4000; ++i)
        ++kinds[MergeBoxRules::CreateBox(3, true, stage_, rng_).Kind];
    // A kind that was never drawn has no entry in the map and would slip past the loop below, so
    // the number of kinds is checked first.
    ASSERT_EQ(kinds.size(), 4u);
    // A quarter of 4000 boxes is 1000. The usual spread is about 27, so 150 leaves ample room.
    for (const auto& [kind, n] : kinds)
        EXPECT_NEAR(n, 1000, 150) << kind;
}

TEST_F(MergeBoxRulesTest, AWeightedPickListsEveryIndexAsOftenAsItsWeight) {
    // The zero and the negative weight both count as nothing, which leaves 1 + 2 + 1 = 4. Draw 0
    // gives index 0, draws 1 and 2 give index 2, and draw 3 gives index 4. Draw 4 is past the
    // total and gives no index.
    const std::vector<int> weights{1, 0, 2, -5, 1};
    EXPECT_EQ(MergeBoxRules::TotalWeight(weights), 4);
    const std::vector<std::optional<int>> picks{0, 2, 2, 4, std::nullopt};
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(MergeBoxRules::PickWeighted(weights, draw), picks[draw]) << "draw " << draw;
    EXPECT_EQ(MergeBoxRules::PickWeighted({0, 0}, 0), std::nullopt);
    EXPECT_EQ(MergeBoxRules::PickWeighted({}, 0), std::nullopt);
}

TEST_F(MergeBoxRulesTest, APatternWithNoPositiveWeightIsLoggedAndGivesTheMainKind) {
    // With a total of 0 no index can be picked, so the box falls back to the first pop kind and
    // that kind's own count, 4.
    MergeGameConstant::SetMergeBoxPattern(R"([{"Level":999,"Percent":"0,0,0,0"}])");
    const MergeGameBoxData box = MergeBoxRules::CreateBox(2, false, stage_, rng_);
    EXPECT_EQ(box.Kind, "Bag");
    EXPECT_EQ(box.Count, 4);
    EXPECT_TRUE(LoggedError("no positive weight"));
}

TEST_F(MergeBoxRulesTest, APatternNamingAKindTheStageLacksIsLoggedAndGivesTheMainKind) {
    // All the weight is on the sixth entry, index 5, while the stage has only kinds 0 to 3. The
    // index has to be checked before it is used on popKinds.
    MergeGameConstant::SetMergeBoxPattern(R"([{"Level":999,"Percent":"0,0,0,0,0,9"}])");
    const MergeGameBoxData box = MergeBoxRules::CreateBox(2, false, stage_, rng_);
    EXPECT_EQ(box.Kind, "Bag");
    EXPECT_EQ(box.Count, 4);
    EXPECT_TRUE(LoggedError("names pop kind 5"));
}

TEST_F(MergeBoxRulesTest, SlotsRunFromTheRightmostColumnToTheLeftmost) {
    // Slot and list index mirror each other: with six columns, slot 0 is entry 5 and slot 5 is
    // entry 0.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(MergeBoxRules::ListIndexOfSlot(slot, 6), 5 - slot);
    // A box pops into its own column on the bottom row, which is the row count less one: row 7 of
    // 8, row 8 of 9.
    EXPECT_EQ(MergeBoxRules::PopPos(5, 8), (GridPos{5, 7}));
    EXPECT_EQ(MergeBoxRules::PopPos(0, 9), (GridPos{0, 8}));
}

// The box button fills the slots in slot order: list entry 5 (slot 0) first.
TEST_F(MergeBoxRulesTest, TheFirstEmptySlotIsTakenInSlotOrder) {
    MergeBoxList boxes(6);
    EXPECT_EQ(MergeBoxRules::FirstEmptySlot(boxes), 0);
    boxes[5] = Box("Bag", 4);
    EXPECT_EQ(MergeBoxRules::FirstEmptySlot(boxes), 1);
    // Entry 3 is slot 2. Filling it leaves a gap at slot 1, and the gap is still the answer. Once
    // entry 4 is filled too, slots 0 to 2 are taken and slot 3 comes next.
    boxes[3] = Box("Bag", 4);
    EXPECT_EQ(MergeBoxRules::FirstEmptySlot(boxes), 1);
    boxes[4] = Box("Bag", 4);
    EXPECT_EQ(MergeBoxRules::FirstEmptySlot(boxes), 3);
    for (auto& b : boxes)
        b = Box("Shell", 3);
    EXPECT_EQ(MergeBoxRules::FirstEmptySlot(boxes), std::nullopt);
}

TEST_F(MergeBoxRulesTest, AnAdBoxInAnySlotCounts) {
    MergeBoxList boxes(6);
    EXPECT_FALSE(MergeBoxRules::HasAdBox(boxes));
    boxes[2] = Box("Bag", 4);
    EXPECT_FALSE(MergeBoxRules::HasAdBox(boxes));
    boxes[0] = MergeBoxRules::MakeAdBox();
    // A watched ad box still counts until it is emptied, so it goes on blocking a second one.
    boxes[0]->IsRewarded = true;
    EXPECT_TRUE(MergeBoxRules::HasAdBox(boxes));
}

TEST_F(MergeBoxRulesTest, AWatchedAdBoxPopsTheMainKindAndTheOtherKindsCollectedAtLevelTwo) {
    const std::vector<std::string> kinds = stage_.popKinds;
    EXPECT_EQ(MergeBoxRules::RewardedKinds(kinds, {}), (std::vector<std::string>{"Bag"}));
    // Collected entries are the kind, an underscore and the level, and only level 2 counts.
    // Shell_1 and Explore_3 are passed over, and Bag_2 does not list the main kind twice.
    EXPECT_EQ(MergeBoxRules::RewardedKinds(kinds, {"Fishing_2", "Shell_1", "Explore_3", "Bag_2"}),
              (std::vector<std::string>{"Bag", "Fishing"}));
    // The result follows the order of popKinds. The set itself sorts Explore_2 before Shell_2, yet
    // Shell comes out first.
    EXPECT_EQ(MergeBoxRules::RewardedKinds(kinds, {"Explore_2", "Shell_2"}),
              (std::vector<std::string>{"Bag", "Shell", "Explore"}));
}

// Nothing of the other kinds collected at level 2: eight taps, each a level-2 object of the
// stage's main kind, and then the box is gone.
TEST_F(MergeBoxRulesTest, AWatchedAdBoxWithNothingCollectedPopsTheMainKindAtLevelTwoEightTimes) {
    std::set<std::string> collected{"Shell_1", "Fishing_3"};
    MergeBoard board(8, std::vector<MergeCell>(6));
    std::optional<MergeGameBoxData> box = MergeBoxRules::MakeAdBox();
    box->IsRewarded = true;
    // In order, these are the stage, the collected entries, the board, the kind's setting and the
    // player's level. The null setting shows that a rewarded pop does not need one.
    MergeBoxRules::OpenContext ctx{&stage_, &collected, &board, nullptr, 20};
    ChosenPowers powers;
    // A certain boost to level 5 is set on purpose: the pops below must stay at level 2, so boosts
    // do not touch a watched ad box.
    powers.popBoostByLv = {{5, 100}};
    int pops = 0;
    while (box) {
        const auto plan = MergeBoxRules::PlanOpen(box, ctx, powers, rng_);
        ASSERT_EQ(plan.kind, MergeBoxRules::OpenKind::Pop);
        EXPECT_EQ(plan.record.Kind, "Bag");
        EXPECT_EQ(plan.record.Lv, 2);
        EXPECT_EQ(plan.record.Count, 1);
        box = MergeBoxRules::AfterPop(*box);
        ++pops;
        // This bounds the loop, which would otherwise run forever if AfterPop never emptied the
        // box.
        ASSERT_LE(pops, 8);
    }
    EXPECT_EQ(pops, 8);
}

TEST_F(MergeBoxRulesTest, AnAdBoxWhoseAdWasNotWatchedAsksForTheAdAndPopsNothing) {
    const std::set<std::string> collected;
    // Board and setting are null because neither outcome here gets as far as placing an object.
    MergeBoxRules::OpenContext ctx{&stage_, &collected, nullptr, nullptr, 20};
    const MergePowers powers;
    EXPECT_EQ(MergeBoxRules::PlanOpen(MergeBoxRules::MakeAdBox(), ctx, powers, rng_).kind,
              MergeBoxRules::OpenKind::RequestAd);
    EXPECT_EQ(MergeBoxRules::PlanOpen(std::nullopt, ctx, powers, rng_).kind,
              MergeBoxRules::OpenKind::Nothing);
}

TEST_F(MergeBoxRulesTest, ACashChestNeedsADrawOfAtMostSixteenALevelAboveFourAndNoChestYet) {
    struct Case {
        int draw;
        int lv;
        bool chestOnBoard;
        bool chest;
    };
    // The chest draw wins from 0 to 16 inclusive, which is 17 values, and the level must be 5 or
    // more. A chest on the board overrules both.
    for (const Case& c :
         {Case{0, 5, false, true}, Case{16, 5, false, true}, Case{17, 5, false, false},
          Case{999, 30, false, false}, Case{0, 4, false, false}, Case{16, 5, true, false}}) {
        EXPECT_EQ(MergeBoxRules::IsCashChest(c.draw, c.lv, c.chestOnBoard), c.chest)
            << "draw " << c.draw << ", level " << c.lv << ", chest on board " << c.chestOnBoard;
    }
    MergeBoard board(8, std::vector<MergeCell>(6));
    EXPECT_FALSE(MergeBoxRules::BoardHasCashChest(board));
    MergeGameStageObjectData chest;
    chest.Kind = "CashChest";
    chest.Lv = 0;
    chest.Count = 0;
    // The board is indexed by row and then column, so this is row 3, column 4, away from the
    // corners a partial scan might stop at.
    board[3][4] = chest;
    EXPECT_TRUE(MergeBoxRules::BoardHasCashChest(board));
}

// About 17 taps in 1000 turn into a shut chest (level 0, count 0) for a player above level 4,
// and none once a chest stands on the board.
TEST_F(MergeBoxRulesTest, OrdinaryBoxesRarelyGiveAShutCashChest) {
    const std::set<std::string> collected;
    MergeBoard board(8, std::vector<MergeCell>(6));
    const ModelObjectData bag = KindSetting("Bag");
    // Level 5 is the lowest at which a chest can come.
    MergeBoxRules::OpenContext ctx{&stage_, &collected, &board, &bag, 5};
    const MergePowers powers;
    int chests = 0;
    for (int i = 0; i < 20000; ++i) {
        // A plan leaves the board as it was, so the chests drawn here never block later ones and
        // the rate holds for the whole loop.
        const auto plan = MergeBoxRules::PlanOpen(Box("Bag", 4), ctx, powers, rng_);
        if (plan.record.Kind == "CashChest") {
            ++chests;
            EXPECT_EQ(plan.record.Lv, 0);
            EXPECT_EQ(plan.record.Count, 0);
        } else {
            EXPECT_EQ(plan.record.Kind, "Bag");
            EXPECT_EQ(plan.record.Lv, 1);
        }
    }
    // At 17 in 1000, about 340 chests are expected from 20000 taps, between the limits of 200 and
    // 500.
    EXPECT_GT(chests, 20000 * 10 / 1000);
    EXPECT_LT(chests, 20000 * 25 / 1000);
    // The context points at this board, so the next plans see the chest without a new context. At
    // the usual rate 2000 taps would give about 34 chests, so finding none is not luck.
    board[0][0] = MergeGameStageObjectData{"CashChest", 0, 0};
    for (int i = 0; i < 2000; ++i)
        EXPECT_NE(MergeBoxRules::PlanOpen(Box("Bag", 4), ctx, powers, rng_).record.Kind,
                  "CashChest");
}

TEST_F(MergeBoxRulesTest, TheHighestHoldingPopBoostWinsAndTheExpertsAddOneUpToTheHouse) {
    const ModelObjectData bag = KindSetting("Bag");
    struct Case {
        std::map<int, int> boosts;
        int expert;
        float warehouse;
        int lv;
    };
    // Chances are 0 or 100, so the draw has no say. Boosts at 2 and 4 give 4, and the experts lift
    // 3 to 4 but cannot pass 5. The warehouse lifts a plain level 1 to 2, yet leaves a boosted
    // level 4 alone.
    for (const Case& c : {Case{{}, 0, 0.0f, 1}, Case{{{3, 100}}, 0, 0.0f, 3},
                          Case{{{2, 100}, {4, 100}}, 0, 0.0f, 4}, Case{{{3, 100}}, 100, 0.0f, 4},
                          Case{{{5, 100}}, 100, 0.0f, 5}, Case{{}, 100, 0.0f, 2},
                          Case{{}, 0, 100.0f, 2}, Case{{{4, 100}}, 0, 100.0f, 4}}) {
        ChosenPowers powers;
        powers.popBoostByLv = c.boosts;
        powers.expertLvup = c.expert;
        powers.warehouse = c.warehouse;
        EXPECT_EQ(MergeBoxRules::PopLevel("Bag", powers, &bag, rng_), c.lv)
            << "expert " << c.expert << ", warehouse " << c.warehouse;
    }
}

TEST_F(MergeBoxRulesTest, APopThatFoundRoomTakesOneObjectAndTheLastEmptiesTheSlot) {
    const auto left = MergeBoxRules::AfterPop(Box("Shell", 3));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Count, 2);
    EXPECT_EQ(left->Kind, "Shell");
    // The last object gives an empty optional, not a box with count 0, and storing that result is
    // what frees the slot.
    EXPECT_FALSE(MergeBoxRules::AfterPop(Box("Shell", 1)));
}

// Twenty seconds of frames take an unwatched ad box away; a watched one, or any box while a
// full-screen ad runs, does not count down.
TEST_F(MergeBoxRulesTest, AnUnwatchedAdBoxRunsOutAfterTwentySecondsOfFrames) {
    MergeGameBoxData ad = MergeBoxRules::MakeAdBox();
    int frames = 0;
    bool gone = false;
    // The frame cap ends the loop if the timer never runs out, and the checks below then fail.
    while (!gone && frames < 10000) {
        ASSERT_TRUE(MergeBoxRules::CountsDown(ad, false));
        gone = MergeBoxRules::Tick(ad, 1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(gone);
    // Twenty seconds at 60 frames each make 1200. One frame either way is allowed because repeated
    // float subtraction rounds.
    EXPECT_NEAR(frames, 1200, 1);

    MergeGameBoxData watched = MergeBoxRules::MakeAdBox();
    watched.IsRewarded = true;
    EXPECT_FALSE(MergeBoxRules::CountsDown(watched, false));
    EXPECT_FALSE(MergeBoxRules::CountsDown(MergeBoxRules::MakeAdBox(), true));
    EXPECT_FALSE(MergeBoxRules::CountsDown(Box("Bag", 4), false));
}

TEST_F(MergeBoxRulesTest, TheCountdownShowsWholeSecondsAndARingOfTheTimeLeft) {
    EXPECT_EQ(MergeBoxRules::TimerText(20.0f), "20s");
    // The seconds are cut off, not rounded, so 19.99 already reads 19s. Time below zero shows as
    // 0s.
    EXPECT_EQ(MergeBoxRules::TimerText(19.99f), "19s");
    EXPECT_EQ(MergeBoxRules::TimerText(0.4f), "0s");
    EXPECT_EQ(MergeBoxRules::TimerText(-3.0f), "0s");
    // The fill is the time left over the full time: 5 / 20 = 0.25. It is held at 1 when more time
    // is left than the total, and a total of 0 gives 0 in place of a division by zero.
    EXPECT_FLOAT_EQ(MergeBoxRules::TimerFill(5.0f, 20.0f), 0.25f);
    EXPECT_FLOAT_EQ(MergeBoxRules::TimerFill(25.0f, 20.0f), 1.0f);
    EXPECT_FLOAT_EQ(MergeBoxRules::TimerFill(5.0f, 0.0f), 0.0f);
}

}  // namespace
}  // namespace qb
