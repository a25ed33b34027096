/*
 * Checks the merge mode's small records and lookup rules on values built inside the tests, with no
 * engine, store or loaded content. Board cells and boxes are tested for what they derive from
 * their fields and for the JSON they are saved as. Settings are then looked up by kind or by name,
 * and the last two tests cover the limits on popped levels and the choice of a box pattern by
 * level. The pattern test first fills a table held by MergeGameConstant, and its lookups read from
 * that table; the other tests work on their own local values.
 */
#include <gtest/gtest.h>

#include "merge/model/MergeGameBoxData.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameObjctKind.h"
#include "merge/model/MergeGameStageObjectData.h"
#include "merge/model/MergePopLevel.h"
#include "merge/model/ModelMergeInitObject.h"
#include "merge/model/ModelMergeObjectDatas.h"
#include "merge/model/ModelMergeObjectSetting.h"

using namespace qb;

TEST(MergeRecords, DerivedPropertiesFollowKindLevelAndCount) {
    struct Case {
        MergeGameStageObjectData d;
        bool merge, chest, touch, max, house, move;
    };
    using D = MergeGameStageObjectData;
    // The columns follow the order of the bools in Case. The rows are chosen to separate
    // properties that often go together: Shell and Castle at level 5 are both max objects, but
    // only Shell is a house; a locked Shell can still be touched but not moved; a CashChest can be
    // touched with a count of 3 but not with 0.
    const std::vector<Case> cases = {
        {D{.Kind = "Bag", .Lv = 2}, true, false, true, false, false, true},
        {D{.Kind = "Object9", .Lv = 0, .Count = 5}, true, false, true, false, false, false},
        {D{.Kind = "Shell", .Lv = 5}, true, false, true, true, true, true},
        {D{.Kind = "Shell", .Lv = 3, .IsLock = true}, true, false, true, false, false, false},
        {D{.Kind = "CashChest", .Lv = 0, .Count = 0}, false, true, false, false, false, true},
        {D{.Kind = "CashChest", .Lv = 0, .Count = 3}, false, true, true, false, false, true},
        {D{.Kind = "Worker", .Lv = 0}, false, false, false, true, false, true},
        {D{.Kind = "Castle", .Lv = 5}, false, false, false, true, false, true},
        {D{.Kind = "Lock", .Lv = 1, .IsLock = true}, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Name() is kind and level only, so both CashChest rows are traced as CashChest_0 and
        // differ only in their count.
        SCOPED_TRACE(c.d.Name());
        EXPECT_EQ(c.d.IsMergeObject(), c.merge);
        EXPECT_EQ(c.d.IsCashChest(), c.chest);
        EXPECT_EQ(c.d.CanTouchMergeObject(), c.touch);
        EXPECT_EQ(c.d.IsMaxObject(), c.max);
        EXPECT_EQ(c.d.IsHouse(), c.house);
        EXPECT_EQ(c.d.IsMove(), c.move);
    }
    EXPECT_EQ((D{.Kind = "Bag", .Lv = 2}).Name(), "Bag_2");
    // These defaults also matter for loading, since a field that cannot be read from a save keeps
    // its default.
    const D defaults;
    EXPECT_EQ(defaults.Kind, "Bag");
    EXPECT_EQ(defaults.Lv, 1);
    EXPECT_EQ(defaults.Count, 1);
    EXPECT_FLOAT_EQ(defaults.CopyTimer, 90.0f);
}

TEST(MergeRecords, RecordsAreSavedFieldByFieldByName) {
    // The whole JSON is compared, so renaming, adding or dropping a saved field fails here. Fields
    // left at their defaults are written too, such as CopyTimer with 90.
    const nlohmann::json cell = MergeGameStageObjectData{.Kind = "Fishing", .Lv = 3, .Count = 2};
    EXPECT_EQ(cell, (nlohmann::json{{"Kind", "Fishing"},
                                    {"Lv", 3},
                                    {"Count", 2},
                                    {"IsLock", false},
                                    {"isDiscardable", false},
                                    {"IsCopyObject", false},
                                    {"coinTimer", 0.0},
                                    {"CopyTimer", 90.0}}));
    const MergeGameBoxData box{.Kind = "Ad", .Count = 8, .AdTimer = 20, .IsAd = true};
    EXPECT_EQ(nlohmann::json(box), (nlohmann::json{{"Kind", "Ad"},
                                                   {"Count", 8},
                                                   {"AdTimer", 20.0},
                                                   {"IsAd", true},
                                                   {"IsRewarded", false}}));
    EXPECT_EQ(box.ToString(), "MergeGameBoxData Ad 8");
}

TEST(MergeRecords, InitialEntriesNameAPopKindByIndexOrTheirOwnKind) {
    using Entry = ModelMergeInitObject::InitObjectData;
    // For a pop kind, Kind() gives the enum's number as text, "2" and not "Fishing". Other gives
    // its kindStr instead.
    EXPECT_EQ((Entry{.kind = MergeGameObjctKind::Kind::Fishing}).Kind(), "2");
    EXPECT_EQ((Entry{.kind = MergeGameObjctKind::Kind::Other, .kindStr = "Castle"}).Kind(),
              "Castle");
    EXPECT_TRUE((Entry{.kind = MergeGameObjctKind::Kind::Other}).IsOther());
    EXPECT_FALSE((Entry{.kind = MergeGameObjctKind::Kind::Bag}).IsOther());
    // Since Kind() hands out these numbers, a new enumerator placed before Other could shift what
    // existing entries mean.
    EXPECT_EQ(static_cast<int>(MergeGameObjctKind::Kind::Other), 4);
    EXPECT_STREQ(MergeGameObjctKind::BlockSpace, "CastleAround");
}

TEST(MergeRecords, ObjectSettingsAreFoundByKindAndFlagsByName) {
    ModelMergeObjectDatas datas;
    datas.Datas.push_back({.Name = "Bag", .Kind = "Bag", .IsMergeObject = true});
    datas.Datas.push_back({.Name = "Worker", .Kind = "Worker", .otherObject = "WorkerGrid"});
    datas.Datas.push_back({.Name = "Shell", .Kind = "Shell", .IsMergeObject = true});
    ASSERT_NE(datas.GetSetting("Worker"), nullptr);
    EXPECT_TRUE(datas.GetSetting("Worker")->IsOther());
    // An unknown kind gives null, so callers have to check the result before using it.
    EXPECT_EQ(datas.GetSetting("Nothing"), nullptr);
    // Worker is left out because its IsMergeObject is not set; the rest keep the order of the
    // list.
    EXPECT_EQ(datas.MergeObjectKinds(), (std::vector<std::string>{"Bag", "Shell"}));

    ModelMergeObjectSetting flags;
    flags.ObjectSettingList.push_back(
        {"Bag_0",
         {ModelMergeObjectSetting::AddSetting::Pop, ModelMergeObjectSetting::AddSetting::NonDrag}});
    // The lookup goes by the cell's name, Bag_0 here, so the level is part of the key and the same
    // kind at level 1 finds nothing.
    const auto* found = flags.GetSetting(MergeGameStageObjectData{.Kind = "Bag", .Lv = 0});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->addSettingList.size(), 2u);
    EXPECT_EQ(flags.GetSetting(MergeGameStageObjectData{.Kind = "Bag", .Lv = 1}), nullptr);
}

TEST(MergePopLevel, PoppedLevelsNeverPassTheHouseOrTheKindsPictures) {
    struct Case {
        int boosted;
        bool expert;
        int level;
    };
    // Expert adds one level and the result is kept within 1 to 5: 4 with expert gives 5, 5 with
    // expert would be 6 and stays 5, and 0 is raised to 1. A null kind sets no picture limit.
    for (const Case c : {Case{1, false, 1}, Case{1, true, 2}, Case{4, true, 5}, Case{5, false, 5},
                         Case{5, true, 5}, Case{0, false, 1}, Case{9, true, 5}})
        EXPECT_EQ(MergePopLevel::Resolve(c.boosted, c.expert, nullptr), c.level)
            << c.boosted << (c.expert ? " + expert" : "");
    // A kind drawn only up to level 3 pops at most level 3.
    ModelObjectData shortKind{
        .Kind = "Bag", .ObjectSpriteList = {"0", "1", "2", "3"}, .IsMergeObject = true};
    // Four pictures cover levels 0 to 3, so 3 plus 1 for expert is brought back from 4 to 3.
    EXPECT_EQ(MergePopLevel::Resolve(3, true, &shortKind), 3);
    EXPECT_EQ(MergePopLevel::Resolve(2, false, &shortKind), 2);
}

TEST(BoxPatterns, PatternsAnswerTheLevelsUpToTheirOwnThenTheLastOne) {
    // Each entry's Level is the last level it covers: the first answers up to 3, the second from 4
    // to 6. Percent is a comma-separated text that is read into a list of integers.
    ASSERT_TRUE(MergeGameConstant::SetMergeBoxPattern(
        R"([{"Level":3,"Percent":"100,0"},{"Level":6,"Percent":"50,50"}])"));
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(MergeGameConstant::GetMergeBoxPattern(level), (std::vector<int>{100, 0}))
            << level;
    for (int level = 4; level <= 6; ++level)
        EXPECT_EQ(MergeGameConstant::GetMergeBoxPattern(level), (std::vector<int>{50, 50}))
            << level;
    // Levels past the last entry keep using it, so no level above the table is left without a
    // pattern.
    EXPECT_EQ(MergeGameConstant::GetMergeBoxPattern(7), (std::vector<int>{50, 50}));
    EXPECT_EQ(MergeGameConstant::GetMergeBoxPattern(40), (std::vector<int>{50, 50}));
}
