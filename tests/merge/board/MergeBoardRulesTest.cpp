/*
 * Checks the merge board's rules as functions on plain data, with board, ground, tiles and
 * settings made by the small helpers at the top. Chance enters through a draw function and the
 * player's bonuses through a MergePowers object, so a test fixes both and can expect an exact
 * outcome. Draws are consumed in a set order, which makes the order of the chances inside a rule
 * part of what is tested. Positions are written {x, y} but boards and ground are indexed by row
 * first, and y grows downwards. The last tests cover the levels that open lock spaces and the
 * installed powers, which are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "merge/board/MergeBoardRules.h"
#include "merge/board/MergeLockRules.h"
#include "merge/model/ModelMergeObjectDatas.h"

namespace qb {
namespace {

using namespace MergeBoardRules;

// Two families with the shipped shape (a source, four merge levels, the house) and a worker.
std::unique_ptr<ModelMergeObjectDatas> Settings() {
    auto made = std::make_unique<ModelMergeObjectDatas>();
    ModelMergeObjectDatas& datas = *made;
    for (const char* kind : {"Bag", "Shell"}) {
        ModelObjectData d;
        d.Kind = kind;
        // Indexed by level: 20 belongs to the source at level 0, and levels 1 to 4 need 2, 4, 3
        // and 3 to rise. There is no sixth entry, since level 5 is the top. The merge tests pass
        // the same needs by hand.
        d.NeedCount = {20, 2, 4, 3, 3};
        for (int lv = 0; lv <= 5; ++lv)
            d.ObjectSpriteList.push_back(std::string("sprites/merge/") + kind + "/" +
                                         std::to_string(lv));
        d.IsMergeObject = true;
        datas.Datas.push_back(d);
    }
    // The worker has a single sprite and is not marked as a merge object, unlike the two families.
    ModelObjectData worker;
    worker.Kind = "Worker";
    worker.ObjectSpriteList = {"sprites/merge/Worker/0"};
    worker.otherObject = "WorkerGrid";
    datas.Datas.push_back(worker);
    return made;
}

// The last field of a tile says whether objects may stand on it. The ground map stores positions
// in this list, so the order here matters.
MapObjListScriptable Tiles() {
    MapObjListScriptable tiles;
    tiles.ObjList = {{"plain", "", "", true}, {"water", "", "", false}};
    return tiles;
}

// The place of the water tile in the list made by Tiles(); it must change if that order does.
constexpr int kWater = 1;

MergeGameStageObjectData Obj(const std::string& kind, int lv, int count = 1) {
    MergeGameStageObjectData d;
    d.Kind = kind;
    d.Lv = lv;
    d.Count = count;
    return d;
}

// The board is six cells wide in each test, so the default eight rows give the 48 cells that the
// search and free-cell tests count on.
MergeBoard EmptyBoard(int rows = 8) {
    return MergeBoard(rows, std::vector<MergeCell>(6));
}

// Tile 0 is the plain one, so objects can be placed everywhere until a test writes water into a
// cell.
MergeMap PlainGround(int rows = 8) {
    return MergeMap(rows, std::vector<int>(6, 0));
}

// Overwrites whatever the cell held, and does not check that the position is on the board.
void Put(MergeBoard& board, GridPos p, MergeGameStageObjectData d) {
    board[p.y][p.x] = std::move(d);
}

// Draws handed out in order; running out is a test failure (the rule drew more than expected).
struct Draws {
    std::deque<int> values;
    // Counts each request, including those made after the values ran out, so a test can also
    // notice a rule that drew less than planned.
    int taken = 0;
    // The returned function keeps a pointer to this object, so the Draws must outlive the call it
    // is passed to and must not be moved meanwhile.
    Draw Fn() {
        return [this] {
            ++taken;
            if (values.empty()) {
                ADD_FAILURE() << "more draws than the test planned";
                // In the rules that take this function a power fires when the draw is below its
                // chance, so 99 misses every chance up to 99 and the rule can finish after the
                // failure is recorded.
                return 99;
            }
            int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// Powers set per kind for one test.
struct TestPowers : MergePowers {
    std::map<MergeBoostKind, int> boosts;        // at every level and kind
    std::map<std::pair<int, int>, int> byLevel;  // (boost kind, level) -> value
    std::map<MergeGameExpertPowerKind, int> experts;
    std::map<MergeCityKind, float> city;
    double bankCoin = 0;
    int bankCashPar = 0;
    int bankCashPower = 0;

    // The value set for the kind and the one set for the exact level add up, and the object's name
    // is ignored. Anything a test did not set reads as 0, without adding map entries, which a
    // const method could not do.
    int GetMergeBoostValue(MergeBoostKind kind, int level, const std::string&) const override {
        int v = boosts.count(kind) ? boosts.at(kind) : 0;
        auto it = byLevel.find({static_cast<int>(kind), level});
        return v + (it == byLevel.end() ? 0 : it->second);
    }
    int GetExpertValue(MergeGameExpertPowerKind kind) const override {
        return experts.count(kind) ? experts.at(kind) : 0;
    }
    float GetPower(MergeCityKind kind) const override {
        return city.count(kind) ? city.at(kind) : 0;
    }
    double GetBankCoin() const override { return bankCoin; }
    int GetBankCashPar() const override { return bankCashPar; }
    int GetBankCashPower() const override { return bankCashPower; }
};

// The order is breadth first: a cell's unseen neighbours are queued left, right, up, down. After
// the four around {2, 2} come those of {1, 2}, namely {0, 2}, {1, 1} and {1, 3}, and then those of
// {3, 2}, beginning with {4, 2} and {3, 1}. Other rules depend on this order to settle ties.
TEST(MergeBoardRulesTest, TheSearchGoesOutwardLeftRightUpDownAndMeetsEveryCellOnce) {
    const MergeBoard board = EmptyBoard();
    const std::vector<GridPos> order = SearchOrder(board, {2, 2});
    const std::vector<GridPos> first{{2, 2}, {1, 2}, {3, 2}, {2, 1}, {2, 3},
                                     {0, 2}, {1, 1}, {1, 3}, {4, 2}, {3, 1}};
    ASSERT_GE(order.size(), first.size());
    EXPECT_EQ(std::vector<GridPos>(order.begin(), order.begin() + first.size()), first);
    EXPECT_EQ(order.size(), 48u);
    // A set drops repeats, so 48 entries here as well as in the list mean that no cell came twice.
    EXPECT_EQ(std::set<GridPos>(order.begin(), order.end()).size(), 48u);
    EXPECT_TRUE(SearchOrder(board, {6, 0}).empty()) << "outside the board";
}

// The board and ground are changed step by step, each time blocking the cell found last, so every
// expectation depends on the lines before it.
TEST(MergeBoardRulesTest, APopTakesTheNearestFreePlaceableCellStartingWithItsOwn) {
    const MapObjListScriptable tiles = Tiles();
    MergeBoard board = EmptyBoard();
    MergeMap ground = PlainGround();
    EXPECT_EQ(FindPopPos(board, ground, tiles, {3, 7}), (GridPos{3, 7}));
    Put(board, {3, 7}, Obj("Bag", 0, 20));
    EXPECT_EQ(FindPopPos(board, ground, tiles, {3, 7}), (GridPos{2, 7})) << "left first";
    ground[7][2] = kWater;
    EXPECT_EQ(FindPopPos(board, ground, tiles, {3, 7}), (GridPos{4, 7})) << "then right";
    Put(board, {4, 7}, Obj("Bag", 1));
    EXPECT_EQ(FindPopPos(board, ground, tiles, {3, 7}), (GridPos{3, 6})) << "then up";
    // Behind a wall of objects the search goes on over them.
    for (int x = 0; x < 6; ++x)
        Put(board, {x, 6}, Obj("Shell", 1));
    // The search also passes over water: {2, 7} cannot take the object, but its left neighbour {1,
    // 7} is reached through it before anything beyond row 6.
    EXPECT_EQ(FindPopPos(board, ground, tiles, {3, 7}), (GridPos{1, 7}));

    MergeBoard full = EmptyBoard(2);
    for (auto& row : full)
        for (auto& cell : row)
            cell = Obj("Bag", 1);
    EXPECT_EQ(FindPopPos(full, PlainGround(2), tiles, {0, 0}), std::nullopt);
    // From 48 cells go the objects at {3, 7} and {4, 7}, the six in row 6 and the water at {2, 7},
    // which leaves 39.
    EXPECT_EQ(FreeCellCount(board, ground, tiles), 48 - 1 - 1 - 6 - 1);
}

// The farthest partner is the one the outward search meets last. From {0, 0} the equal objects are
// 1 and 12 steps away, so {5, 7} wins; seen from {5, 7} they are 11 and 12 away, so {0, 0} wins.
// Once {5, 7} is emptied, the near one is taken.
TEST(MergeBoardRulesTest, ATapMergesTheFarthestEqualObjectNotTheNearest) {
    const auto settingsOwner = Settings();
    const ModelMergeObjectDatas& settings = *settingsOwner;
    MergeBoard board = EmptyBoard();
    Put(board, {0, 0}, Obj("Bag", 2));
    Put(board, {5, 7}, Obj("Bag", 2));
    Put(board, {1, 0}, Obj("Bag", 2));
    Put(board, {2, 0}, Obj("Bag", 3));    // another level
    Put(board, {4, 7}, Obj("Shell", 2));  // another kind
    EXPECT_EQ(FindMergePartner(board, {0, 0}, settings), (GridPos{5, 7}));
    EXPECT_EQ(FindMergePartner(board, {5, 7}, settings), (GridPos{0, 0}));
    board[7][5].reset();
    EXPECT_EQ(FindMergePartner(board, {0, 0}, settings), (GridPos{1, 0}));
    EXPECT_EQ(FindMergePartner(board, {2, 0}, settings), std::nullopt) << "alone at its level";
}

TEST(MergeBoardRulesTest, CopiesLockedBusyAndTopLevelObjectsNeverMerge) {
    const auto settingsOwner = Settings();
    const ModelMergeObjectDatas& settings = *settingsOwner;
    struct Case {
        const char* what;
        MergeGameStageObjectData other;
        bool otherBusy;
    };
    MergeGameStageObjectData copy = Obj("Bag", 2);
    copy.IsCopyObject = true;
    MergeGameStageObjectData locked = Obj("Bag", 2);
    locked.IsLock = true;
    const Case cases[] = {
        {"a copy", copy, false},
        {"an object under a lock space", locked, false},
        {"an object being dragged or flying in", Obj("Bag", 2), true},
    };
    // Kind and level match in every case, so only the copy flag, the lock flag or the busy cell
    // can be what prevents the merge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MergeBoard board = EmptyBoard();
        Put(board, {1, 1}, Obj("Bag", 2));
        Put(board, {4, 5}, c.other);
        // Busy is a matter of the cell and not of the stored object, so it is passed as a question
        // about a position; calls without it treat no cell as busy.
        auto busy = [&](GridPos p) { return c.otherBusy && p == GridPos{4, 5}; };
        EXPECT_EQ(FindMergePartner(board, {1, 1}, settings, busy), std::nullopt);
    }

    MergeBoard board = EmptyBoard();
    for (GridPos p : {GridPos{0, 0}, GridPos{5, 7}})
        Put(board, p, Obj("Bag", 5));
    EXPECT_EQ(FindMergePartner(board, {0, 0}, settings), std::nullopt) << "the top level";
    for (GridPos p : {GridPos{0, 1}, GridPos{5, 6}})
        Put(board, p, Obj("Bag", 0, 20));
    EXPECT_EQ(FindMergePartner(board, {0, 1}, settings), std::nullopt) << "sources";
    for (GridPos p : {GridPos{0, 2}, GridPos{5, 5}})
        Put(board, p, Obj("Mystery", 1));
    EXPECT_EQ(FindMergePartner(board, {0, 2}, settings), std::nullopt) << "a kind without settings";
    for (GridPos p : {GridPos{0, 3}, GridPos{5, 4}})
        Put(board, p, Obj("Bag", 4));
    EXPECT_EQ(FindMergePartner(board, {0, 3}, settings), (GridPos{5, 4})) << "level 4 still does";
    // The tapped cell is asked about too, not just the possible partners: the same pair merged in
    // the check before this one.
    auto tappedBusy = [](GridPos p) { return p == GridPos{0, 3}; };
    EXPECT_EQ(FindMergePartner(board, {0, 3}, settings, tappedBusy), std::nullopt);
}

TEST(MergeBoardRulesTest, AMergeShortOfTheNeedAddsTheCountsAndDrawsTwice) {
    const MergePowers none;
    // The counts give 1 + 2 = 3, short of 4. The first draw decides whether the partner counts
    // twice, and the second is taken only because the need is not met.
    Draws draws{{99, 99}};
    const MergeOutcome out = Merge(Obj("Bag", 2, 1), Obj("Bag", 2, 2), 4, none, draws.Fn());
    EXPECT_FALSE(out.levelUp);
    EXPECT_EQ(out.target, Obj("Bag", 2, 3));
    EXPECT_EQ(out.exp, 0);
    EXPECT_FALSE(out.remainder);
    EXPECT_FALSE(out.duplicate);
    EXPECT_EQ(draws.taken, 2) << "the doubled count and the instant level-up";
}

// 3 + 3 with a need of 4: one level up with count 1, and 2 left at the old level.
TEST(MergeBoardRulesTest, ALevelUpKeepsTheCountBeyondTheNeedAsARemainder) {
    const MergePowers none;
    // The counts reach the need by themselves, so no draw is spent on the instant level-up, and
    // the second value already belongs to the experience.
    Draws draws{{99, 99, 99, 99, 99}};
    const MergeOutcome out = Merge(Obj("Bag", 2, 3), Obj("Bag", 2, 3), 4, none, draws.Fn());
    EXPECT_TRUE(out.levelUp);
    EXPECT_EQ(out.target, Obj("Bag", 3, 1));
    EXPECT_EQ(out.exp, 2) << "the level before rising";
    ASSERT_TRUE(out.remainder);
    EXPECT_EQ(*out.remainder, Obj("Bag", 2, 2));
    EXPECT_FALSE(out.duplicate);
    EXPECT_EQ(out.bankCoin, 0.0);
    EXPECT_EQ(out.bankCash, 0);
    EXPECT_EQ(draws.taken, 5) << "count, experience, bank coin, bank cash, duplicate";

    Draws exact{{99, 99, 99, 99, 99}};
    // 1 + 1 meets the need of 2 exactly, and a leftover of zero is reported as no remainder
    // instead of an object with count 0.
    const MergeOutcome even = Merge(Obj("Bag", 1, 1), Obj("Bag", 1, 1), 2, none, exact.Fn());
    EXPECT_TRUE(even.levelUp);
    EXPECT_FALSE(even.remainder) << "nothing beyond the need";
}

// Every chance is tested on both sides of its limit: a draw one below it fires and a draw equal to
// it does not. Chances of the same sort from different sources are added before the comparison.
TEST(MergeBoardRulesTest, PowersDoubleTheCountCompleteTheLevelDoubleTheExperienceAndPay) {
    TestPowers powers;
    powers.experts[MergeGameExpertPowerKind::ObjectMergeMulti] = 30;
    powers.boosts[MergeBoostKind::ObjectMergeMulti] = 20;  // 50 together
    {
        Draws draws{{49, 99}};
        const MergeOutcome out = Merge(Obj("Bag", 2, 1), Obj("Bag", 2, 1), 4, powers, draws.Fn());
        EXPECT_EQ(out.target.Count, 3) << "a draw below 50 adds the partner twice";
    }
    {
        Draws draws{{50, 99}};
        const MergeOutcome out = Merge(Obj("Bag", 2, 1), Obj("Bag", 2, 1), 4, powers, draws.Fn());
        EXPECT_EQ(out.target.Count, 2) << "50 is not below 50";
    }
    TestPowers instant;
    instant.experts[MergeGameExpertPowerKind::InstantLevelUp] = 100;
    {
        // 1 + 1 is short of 4, so the instant level-up is drawn, and 0 passes. It fills the count
        // just up to the need, and the four draws that belong to a level-up follow.
        Draws draws{{99, 0, 99, 99, 99, 99}};
        const MergeOutcome out = Merge(Obj("Bag", 2, 1), Obj("Bag", 2, 1), 4, instant, draws.Fn());
        EXPECT_TRUE(out.levelUp);
        EXPECT_FALSE(out.remainder) << "completed exactly at the need";
    }
    // City hall and expert add up to a chance of 15 for double experience. For the bank, 12 is the
    // chance of coins and 635 the amount, while 6 is the chance of cash and 2 the amount.
    TestPowers rich;
    rich.city[MergeCityKind::CityHall] = 10.9f;  // truncated to 10
    rich.experts[MergeGameExpertPowerKind::BatchMulti] = 5;
    rich.city[MergeCityKind::Bank] = 12;
    rich.bankCoin = 635;
    rich.bankCashPar = 6;
    rich.bankCashPower = 2;
    rich.experts[MergeGameExpertPowerKind::ObjectDuplicate] = 40;
    {
        // Experience doubled (14 < 15), bank coin (12 > 11), cash (5 < 6), a duplicate (39 < 40).
        Draws draws{{99, 14, 11, 5, 39}};
        // 2 + 1 meets the need of 3, so there is no instant draw. Experience is the old level 3,
        // doubled to 6, and the duplicate comes at the old level with count 1.
        const MergeOutcome out = Merge(Obj("Bag", 3, 2), Obj("Bag", 3, 1), 3, rich, draws.Fn());
        EXPECT_TRUE(out.expDoubled);
        EXPECT_EQ(out.exp, 6);
        EXPECT_EQ(out.bankCoin, 635);
        EXPECT_EQ(out.bankCash, 2);
        ASSERT_TRUE(out.duplicate);
        EXPECT_EQ(*out.duplicate, Obj("Bag", 3, 1));
    }
    {
        // After the count draw each value equals its chance, so nothing fires and the experience
        // stays at the plain 3.
        Draws draws{{99, 15, 12, 6, 40}};
        const MergeOutcome out = Merge(Obj("Bag", 3, 2), Obj("Bag", 3, 1), 3, rich, draws.Fn());
        EXPECT_FALSE(out.expDoubled);
        EXPECT_EQ(out.exp, 3);
        EXPECT_EQ(out.bankCoin, 0);
        EXPECT_EQ(out.bankCash, 0);
        EXPECT_FALSE(out.duplicate);
    }
}

// The remainder has the first claim on the freed cell and the duplicate looks for the nearest free
// one. The result is a list of pops, and the same board is used again for the next call, so the
// freed cell has to be still empty there.
TEST(MergeBoardRulesTest, ARemainderAndADuplicateNeverOverwriteEachOther) {
    const MapObjListScriptable tiles = Tiles();
    const MergeMap ground = PlainGround();
    MergeBoard board = EmptyBoard();
    Put(board, {1, 7}, Obj("Bag", 3));  // the tapped object, already risen
    const GridPos partner{3, 7};        // freed by the merge
    const auto remainder = Obj("Bag", 2, 2);
    const auto duplicate = Obj("Bag", 2, 1);

    const LeftoverPlacement both =
        PlaceLeftovers(board, ground, tiles, partner, remainder, duplicate);
    ASSERT_EQ(both.pops.size(), 2u);
    EXPECT_EQ(both.pops[0], std::make_pair(partner, remainder));
    EXPECT_EQ(both.pops[1], std::make_pair(GridPos{2, 7}, duplicate)) << "nearest free from P";
    EXPECT_FALSE(both.outOfSpace);

    const LeftoverPlacement one =
        PlaceLeftovers(board, ground, tiles, partner, std::nullopt, duplicate);
    ASSERT_EQ(one.pops.size(), 1u);
    EXPECT_EQ(one.pops[0], std::make_pair(partner, duplicate)) << "alone it takes P";
    EXPECT_TRUE(
        PlaceLeftovers(board, ground, tiles, partner, std::nullopt, std::nullopt).pops.empty());

    // A full board: the duplicate joins the remainder in P.
    MergeBoard full = EmptyBoard();
    for (auto& row : full)
        for (auto& cell : row)
            cell = Obj("Shell", 1);
    // The partner's cell is the only free one, so the two leftovers, equal in kind and level,
    // become one object with count 2 + 1 = 3, and the lack of space is reported.
    full[partner.y][partner.x].reset();
    const LeftoverPlacement packed =
        PlaceLeftovers(full, ground, tiles, partner, remainder, duplicate);
    ASSERT_EQ(packed.pops.size(), 1u);
    EXPECT_EQ(packed.pops[0], std::make_pair(partner, Obj("Bag", 2, 3)));
    EXPECT_TRUE(packed.outOfSpace);
}

TEST(MergeBoardRulesTest, ASourcePopTakesTheHighestPassingBoostAndTheExpertLevelCapped) {
    const auto settingsOwner = Settings();
    const ModelMergeObjectDatas& settings = *settingsOwner;
    const ModelObjectData* bag = settings.GetSetting("Bag");
    const MergePowers none;
    {
        // A draw of 0 is not below a chance of 0, so a power the player lacks cannot fire even on
        // the lowest draw.
        Draws draws{{0, 0, 0, 0, 0}};
        EXPECT_EQ(SourcePopLevel("Bag", bag, none, draws.Fn()), 1) << "no powers";
        EXPECT_EQ(draws.taken, 5) << "levels 2 to 5, then the expert";
    }
    TestPowers powers;
    powers.byLevel[{static_cast<int>(MergeBoostKind::FieldObjectPopMulti), 3}] = 50;
    powers.byLevel[{static_cast<int>(MergeBoostKind::FieldObjectPopMulti), 4}] = 50;
    powers.experts[MergeGameExpertPowerKind::FieldObjectLvup] = 50;
    struct Case {
        std::deque<int> draws;
        int level;
    };
    // The values stand for levels 2, 3, 4 and 5 and then the expert. Levels 2 and 5 have no chance
    // here, so their 0 fails, while 10 passes the chance of 50 and 99 does not. In the third case
    // level 3 passes, level 4 fails and the expert adds one, giving 4.
    const Case cases[] = {
        {{0, 10, 10, 0, 99}, 4},                           // levels 3 and 4 pass: the highest
        {{0, 10, 99, 0, 99}, 3}, {{0, 10, 99, 0, 10}, 4},  // 3 and the expert's extra level
        {{0, 99, 10, 0, 10}, 5},                           // 4 + 1
        {{0, 99, 99, 0, 10}, 2},                           // 1 + 1
    };
    for (const Case& c : cases) {
        Draws draws{c.draws};
        EXPECT_EQ(SourcePopLevel("Bag", bag, powers, draws.Fn()), c.level);
    }
    TestPowers top;
    top.byLevel[{static_cast<int>(MergeBoostKind::FieldObjectPopMulti), 5}] = 100;
    top.experts[MergeGameExpertPowerKind::FieldObjectLvup] = 100;
    // Level 5 passes and the expert would add one more, but the result is held at 5, the last
    // level there is.
    Draws draws{{0, 0, 0, 0, 0}};
    EXPECT_EQ(SourcePopLevel("Bag", bag, top, draws.Fn()), 5) << "never past the house";
}

TEST(MergeBoardRulesTest, DragStepsRoundHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    // Halves go to the even side: 2.5 becomes 2 and 3.5 becomes 4, where the usual rounding would
    // give 3 and 4. The last case shows that a huge value is held at one million.
    const Case cases[] = {{0.4f, 0},   {0.5f, 0},   {0.6f, 1},  {1.5f, 2},
                          {2.5f, 2},   {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {-0.6f, -1}, {7.49f, 7}, {1.0e9f, 1000000}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;

    const float cell = 160;
    EXPECT_EQ(DragSteps(1.5f * cell, 0, cell, cell), (GridPos{2, 0}));
    EXPECT_EQ(DragSteps(2.5f * cell, 0, cell, cell), (GridPos{2, 0}));
    EXPECT_EQ(DragSteps(0.4f * cell, -0.4f * cell, cell, cell), (GridPos{0, 0}));
    EXPECT_EQ(DragSteps(-1.2f * cell, 0.9f * cell, cell, cell), (GridPos{-1, 1})) << "down: +1";
    // Without a cell width the vertical part is dropped too: 300 / 160 would round to 2, yet the
    // result is no step at all.
    EXPECT_EQ(DragSteps(300, 300, 0, cell), (GridPos{0, 0})) << "no cell size";
}

// A drop needs a target on the board, other than the start, on ground that takes objects, and
// neither locked nor a source. What else stands there does not matter, since it changes places
// with the dragged object.
TEST(MergeBoardRulesTest, DragsOntoSourcesLocksWaterOrOffTheBoardDoNothing) {
    const MapObjListScriptable tiles = Tiles();
    MergeBoard board = EmptyBoard();
    MergeMap ground = PlainGround();
    const GridPos from{2, 6};
    Put(board, from, Obj("Bag", 2));
    MergeGameStageObjectData locked = Obj("Shell", 1);
    locked.IsLock = true;
    // Stands for a lock space with nothing beneath it, as opposed to the locked object and the
    // locked chest.
    MergeGameStageObjectData lockCover = Obj("Lock", 1);
    lockCover.IsLock = true;
    MergeGameStageObjectData lockedChest = Obj("CashChest", 1, 0);
    lockedChest.IsLock = true;
    Put(board, {0, 6}, Obj("Bag", 0, 20));
    Put(board, {1, 6}, locked);
    Put(board, {3, 6}, lockCover);
    Put(board, {4, 6}, lockedChest);
    Put(board, {5, 6}, Obj("Shell", 3));
    Put(board, {0, 7}, Obj("CashChest", 1, 0));
    Put(board, {1, 7}, Obj("Worker", 1));
    ground[7][2] = kWater;
    struct Case {
        GridPos target;
        bool allowed;
        const char* what;
    };
    const Case cases[] = {
        {{0, 6}, false, "a source"},
        {{1, 6}, false, "an object under a lock"},
        {{3, 6}, false, "a locked empty cell"},
        {{4, 6}, false, "a cash chest under a lock"},
        {{2, 7}, false, "water"},
        {{2, 6}, false, "its own cell"},
        {{2, 8}, false, "below the board"},
        {{6, 6}, false, "right of the board"},
        {{5, 6}, true, "another object: a swap"},
        {{0, 7}, true, "a cash chest: a swap"},
        {{1, 7}, true, "a worker: a swap"},
        {{3, 7}, true, "a free cell: a move"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanDropOn(board, ground, tiles, from, c.target), c.allowed) << c.what;
}

// The count runs down from 8 and picks the kind at (8 - count) / 2, rounded down: 8 and 7 give the
// first, 2 and 1 the fourth. A list that is too short repeats its last kind, and an empty one
// gives nothing.
TEST(MergeBoardRulesTest, AnOpenedCashChestPopsTheKindsTwoByTwo) {
    const std::vector<std::string> kinds{"Bag", "Shell", "Fishing", "Explore"};
    std::vector<std::string> popped;
    for (int count = CashChestPops; count >= 1; --count)
        popped.push_back(CashChestPop(count, kinds, 50)->Kind);
    EXPECT_EQ(popped, (std::vector<std::string>{"Bag", "Bag", "Shell", "Shell", "Fishing",
                                                "Fishing", "Explore", "Explore"}));
    struct Case {
        int draw;
        int lv;
    };
    // The draw sets the level: 0 to 2 give level 5, 3 to 9 give level 4 and 10 upwards gives level
    // 2, so the pairs 2 and 3, and 9 and 10, mark the limits.
    for (const Case c : {Case{0, 5}, Case{2, 5}, Case{3, 4}, Case{9, 4}, Case{10, 2}, Case{99, 2}})
        EXPECT_EQ(CashChestPop(8, kinds, c.draw)->Lv, c.lv) << c.draw;
    EXPECT_EQ(CashChestPop(1, {"Bag", "Shell"}, 50)->Kind, "Shell") << "too few kinds: the last";
    EXPECT_EQ(CashChestPop(8, {}, 50), std::nullopt);
}

TEST(MergeBoardRulesTest, CopiesCostByKindAndLevelAndComeOnlyPastTheirLevel) {
    struct Case {
        const char* kind;
        int lv;
        int cost;
    };
    // The kind named in the third argument has its own prices, one level later than the others:
    // Bag starts to cost at level 4 and Shell at level 3. A cost of 0 means that no copy comes, as
    // the checks below show.
    const Case cases[] = {{"Bag", 2, 0},   {"Bag", 3, 0},    {"Bag", 4, 25},   {"Bag", 5, 50},
                          {"Shell", 2, 0}, {"Shell", 3, 10}, {"Shell", 4, 50}, {"Shell", 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CopyCost(c.kind, c.lv, "Bag"), c.cost) << c.kind << " " << c.lv;

    // Here the high draws pass, from 50 upwards, the reverse of the chances in a merge. The level
    // must have reached the copy level, and being equal is enough.
    EXPECT_TRUE(PopsCopy(50, 10, 7, 7));
    EXPECT_FALSE(PopsCopy(49, 10, 7, 7)) << "a draw below 50";
    EXPECT_FALSE(PopsCopy(99, 0, 7, 7)) << "no cost";
    EXPECT_FALSE(PopsCopy(99, 10, 6, 7)) << "below the copy level";

    // The copy keeps kind, level and count. Its flag is what keeps it out of merges, as the
    // partner search tests.
    const MergeGameStageObjectData copy = CopyOf(Obj("Shell", 4, 1));
    EXPECT_TRUE(copy.IsCopyObject);
    EXPECT_EQ(copy.CopyTimer, 90.0f);
    EXPECT_EQ(copy.Kind, "Shell");
    EXPECT_EQ(copy.Lv, 4);
    EXPECT_EQ(copy.Count, 1);
}

TEST(MergeBoardRulesTest, AHouseIsATouchableObjectAtTheTopLevel) {
    MergeBoard board = EmptyBoard();
    // The level alone is not enough: this worker is at level 5 like the house, but its kind does
    // not count.
    Put(board, {0, 0}, Obj("Worker", 5));  // not a merge object
    EXPECT_FALSE(HasHouse(board));
    Put(board, {3, 3}, Obj("Shell", 5));
    EXPECT_TRUE(HasHouse(board));
}

// Each stage has nine lock spaces that open one level apart, and the next stage carries on where
// the last one ended: stage 1 needs 3 to 11 and stage 2 needs 12 to 20.
TEST(MergeLockRulesTest, StageOneOpensItsLockSpacesFromLevelThreeToEleven) {
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(MergeLockRules::NeedLv(1, i), 3 + i);
    EXPECT_EQ(MergeLockRules::NeedLv(2, 0), 12);
    EXPECT_EQ(MergeLockRules::NeedLv(2, 8), 20);

    using MergeLockRules::State;
    std::vector<State> atFive, atSix;
    // At level 5 the spaces needing 3, 4 and 5 can be opened and the rest wait. One level more
    // adds just the fourth, which needs 6.
    for (int i = 0; i < 9; ++i) {
        atFive.push_back(MergeLockRules::StateOf(true, MergeLockRules::NeedLv(1, i), 5));
        atSix.push_back(MergeLockRules::StateOf(true, MergeLockRules::NeedLv(1, i), 6));
    }
    const std::vector<State> five{State::Openable, State::Openable, State::Openable,
                                  State::Waiting,  State::Waiting,  State::Waiting,
                                  State::Waiting,  State::Waiting,  State::Waiting};
    EXPECT_EQ(atFive, five);
    EXPECT_EQ(atSix[3], State::Openable);
    EXPECT_EQ(atSix[4], State::Waiting);
    // The first argument says whether the space is still locked. The level is compared in either
    // case, so an unlocked space shows as open only when its level has been reached.
    EXPECT_EQ(MergeLockRules::StateOf(false, 3, 5), State::Open);
    EXPECT_EQ(MergeLockRules::StateOf(false, 8, 5), State::Waiting)
        << "opened in a save but the level is not there: covered again";
}

TEST(MergePowersTest, APlayerWithoutPowersHasNoneAndInstalledOnesAreRead) {
    // With nothing installed Current() still returns an object, whose values are all zero or off,
    // so callers need no null check.
    const MergePowers& none = MergePowers::Current();
    EXPECT_EQ(none.GetMergeBoostValue(MergeBoostKind::BatchMulti, 2, "Bag"), 0);
    EXPECT_EQ(none.GetExpertValue(MergeGameExpertPowerKind::InstantLevelUp), 0);
    EXPECT_EQ(none.GetPower(MergeCityKind::Bank), 0.0f);
    EXPECT_FALSE(none.IsCoinBoostActive());
    auto powers = std::make_shared<TestPowers>();
    powers->city[MergeCityKind::Automation] = 40;
    MergePowers::Install(powers);
    EXPECT_EQ(MergePowers::Current().GetPower(MergeCityKind::Automation), 40.0f);
    // Installing null brings the powerless default back. The installed object is shared by the
    // process, so leaving it in place would change the results of tests that run later.
    MergePowers::Install(nullptr);
    EXPECT_EQ(MergePowers::Current().GetPower(MergeCityKind::Automation), 0.0f);
}

}  // namespace
}  // namespace qb
