/*
 * Checks what an expert model restores from its save and what the parser of the authored asset
 * accepts. The save tests write three keys, either through the registered model or straight into
 * the store, and then load a fresh model from them. The asset tests pass JSON documents to
 * FromJson, which returns the usable part and appends a message for what it left out. In both
 * halves one bad entry must not cost the good ones around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExpertTestFixture.h"

namespace {

using nlohmann::json;
using qb::MergeGameExpertAsset;
using qb::ModelMergeGameExpert;

// The in-memory store starts empty, so this covers loading with none of the keys present. An empty
// slot is -1.
TEST_F(ExpertTest, ANewPlayerOwnsNoneWithSixEmptySlotsAndNoDraws) {
    auto m = Reloaded();
    EXPECT_TRUE(m->ExpertList().empty());
    EXPECT_EQ(m->EquipID(), (std::vector<int>(6, -1)));
    EXPECT_EQ(m->GachaNumList(), (std::vector<int>{0, 0, 0}));
}

TEST_F(ExpertTest, OwnedSlotsAndDrawCountsSurviveASaveUnderTheirKeys) {
    // Gaining an expert also equips it: 1 goes to slot 0 and 9 to slot 1. Freeing slot 0 leaves a
    // gap in front, which the save has to keep so that 9 is still in slot 1 afterwards.
    ASSERT_TRUE(expert_->AddExpert(1, "gacha_common"));
    ASSERT_TRUE(expert_->AddExpert(9, "gacha_rare"));
    ASSERT_TRUE(expert_->Unequip(0));
    // Exactly the price of one rare draw, which is enough. Paying raises the count for rarity 1
    // from 0 to 1 without drawing an expert.
    SetCoins(expert_->GetCoin(1));
    ASSERT_TRUE(expert_->TryPayGacha(1, *coins_));
    expert_->Save();
    // Read straight from the store to pin the key names and the plain integer lists: players'
    // saves depend on both.
    EXPECT_EQ(Store().Load<std::vector<int>>("MERGE_GAME_EXPERT_LIST", {}),
              (std::vector<int>{1, 9}));
    EXPECT_EQ(Store().Load<std::vector<int>>("MERGE_GAME_EXPERT_EQUIP", {}),
              (std::vector<int>{-1, 9, -1, -1, -1, -1}));
    EXPECT_EQ(Store().Load<std::vector<int>>("MERGE_GAME_EXPERT_GACHA_NUM", {}),
              (std::vector<int>{0, 1, 0}));
    auto m = Reloaded();
    EXPECT_EQ(m->ExpertList(), expert_->ExpertList());
    EXPECT_EQ(m->EquipID(), expert_->EquipID());
    EXPECT_EQ(m->GachaNumList(), expert_->GachaNumList());
    // The price follows the restored draw count: 2,200,000,000 times 100 after one paid rare draw.
    EXPECT_EQ(m->GetCoin(1), 220000000000.0);
}

// Damaged saves: what cannot count is repaired and logged; every owned expert is kept.
TEST_F(ExpertTest, DamagedSavesAreRepairedWithoutLosingAnOwnedExpert) {
    // The first three values go into the store as raw JSON, the next three are what the model must
    // hold after loading. A null logged means the log is not checked, not that it must be empty.
    struct Case {
        const char* name;
        json list, equip, nums;
        std::vector<int> owned, slots, draws;
        const char* logged;
    };
    // An expert in two slots keeps the first one, and a slot naming an expert not owned becomes
    // empty. Short lists are filled up, slots with -1 and counts with 0. Counts are held to 0
    // through 100, so -3, 4, 100000 load as 0, 4, 100. An empty {} in the list column makes a JSON
    // null, which loads as owning nobody. ID 777 stays owned and equipped although no definition
    // exists for it.
    const Case cases[] = {
        {"an expert in two slots",
         {1, 2},
         {1, 1, 2, -1, -1, -1},
         {0, 0, 0},
         {1, 2},
         {1, -1, 2, -1, -1, -1},
         {0, 0, 0},
         "MERGE_GAME_EXPERT_EQUIP"},
        {"an expert not owned in a slot",
         {1},
         {5, 1, -7, -1, -1, -1},
         {0, 0, 0},
         {1},
         {-1, 1, -1, -1, -1, -1},
         {0, 0, 0},
         "MERGE_GAME_EXPERT_EQUIP"},
        {"too few slots", {2}, {2}, {0, 0, 0}, {2}, {2, -1, -1, -1, -1, -1}, {0, 0, 0}, nullptr},
        {"slots that are not a list",
         {2},
         "six",
         {0, 0, 0},
         {2},
         {-1, -1, -1, -1, -1, -1},
         {0, 0, 0},
         "MERGE_GAME_EXPERT_EQUIP"},
        {"negative and huge draw counts",
         {},
         {-1, -1, -1, -1, -1, -1},
         {-3, 4, 100000},
         {},
         {-1, -1, -1, -1, -1, -1},
         {0, 4, 100},
         "MERGE_GAME_EXPERT_GACHA_NUM"},
        {"two draw counts",
         {},
         {-1, -1, -1, -1, -1, -1},
         {2, 1},
         {},
         {-1, -1, -1, -1, -1, -1},
         {2, 1, 0},
         "MERGE_GAME_EXPERT_GACHA_NUM"},
        {"an owned list that is not a list",
         "all",
         {-1, -1, -1, -1, -1, -1},
         {0, 0, 0},
         {},
         {-1, -1, -1, -1, -1, -1},
         {0, 0, 0},
         "MERGE_GAME_EXPERT_LIST"},
        {"an owned ID without a definition",
         {1, 777},
         {777, -1, -1, -1, -1, -1},
         {0, 0, 0},
         {1, 777},
         {777, -1, -1, -1, -1, -1},
         {0, 0, 0},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same key in the log, so the search starts after the last line
        // already there; otherwise an earlier case's message could satisfy a later one.
        const std::size_t before =
            engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index + 1;
        // All three keys are written for each case, so nothing from the case before remains.
        Store().Save("MERGE_GAME_EXPERT_LIST", c.list);
        Store().Save("MERGE_GAME_EXPERT_EQUIP", c.equip);
        Store().Save("MERGE_GAME_EXPERT_GACHA_NUM", c.nums);
        auto m = Reloaded();
        EXPECT_EQ(std::vector<int>(m->ExpertList().begin(), m->ExpertList().end()), c.owned);
        EXPECT_EQ(m->EquipID(), c.slots);
        EXPECT_EQ(m->GachaNumList(), c.draws);
        if (c.logged) {
            bool found = false;
            for (const auto& line : engine::Log::Recent(before))
                found = found ||
                        (line.level == "error" && line.text.find(c.logged) != std::string::npos);
            EXPECT_TRUE(found) << c.logged;
        }
        // An ID without a definition adds no power and fills no slot count.
        EXPECT_EQ(m->FilledSlotCount(),
                  static_cast<int>(std::count_if(c.slots.begin(), c.slots.end(), [&](int id) {
                      // Both -1 and 777 have no definition, so neither counts: the slots 777, -1,
                      // -1, -1, -1, -1 give 0 filled.
                      return m->GetExpertData(id) != nullptr;
                  })));
        // Prices multiply with each draw, which is why the count needs its cap: 24,000,000 times
        // 50 to the power of 100 is about 1.9e177 and fits a double, while 100,000 draws would
        // reach infinity.
        EXPECT_TRUE(std::isfinite(m->GetCoin(0)));
    }
}

// ------------------------------------------------------------------ the authored file

json GoodExpert(int id, int rare) {
    // Valid in each field, so a case that changes one field fails for that field alone.
    return {{"ID", id},
            {"NameKey", "merge_expert_name_x"},
            {"Icon", "sprites/merge/Expert/x"},
            {"rare", rare},
            {"PowerList", json::array({{{"Kind", 2}, {"Value", 5}}})}};
}

// The bad definition sits between two good ones, which shows that parsing goes on after it.
TEST(ExpertAsset, BadDefinitionsAndPoolEntriesAreLeftOutAndReported) {
    struct Case {
        const char* name;
        json expert;
        const char* reported;
    };
    // A null value removes the key instead of storing null. The document is taken by value, so the
    // changed copy is returned.
    auto with = [](json j, const char* key, json v) {
        if (v.is_null())
            j.erase(key);
        else
            j[key] = v;
        return j;
    };
    const Case cases[] = {
        {"no ID", with(GoodExpert(9, 0), "ID", nullptr), "ID"},
        {"a negative ID", with(GoodExpert(9, 0), "ID", -4), "ID"},
        {"a rarity of 3", with(GoodExpert(9, 0), "rare", 3), "rare"},
        {"an empty icon", with(GoodExpert(9, 0), "Icon", ""), "Icon"},
        {"a power kind of 7",
         with(GoodExpert(9, 0), "PowerList", json::array({{{"Kind", 7}, {"Value", 5}}})), "Kind"},
        {"a power kind of 0",
         with(GoodExpert(9, 0), "PowerList", json::array({{{"Kind", 0}, {"Value", 5}}})), "Kind"},
        {"a negative value",
         with(GoodExpert(9, 0), "PowerList", json::array({{{"Kind", 1}, {"Value", -5}}})), "Value"},
        {"powers not a list", with(GoodExpert(9, 0), "PowerList", "many"), "PowerList"},
        {"a duplicate ID", GoodExpert(1, 0), "already used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pool 0 also names 9, which has no definition once the bad entry is dropped, so it must
        // vanish from the pool as well.
        json doc = {
            {"DataList", json::array({GoodExpert(1, 0), c.expert, GoodExpert(2, 1)})},
            {"Gachas", json::array({json::array({1, 9}), json::array({2}), json::array()})}};
        std::vector<std::string> errors;
        const MergeGameExpertAsset a = MergeGameExpertAsset::FromJson(doc, "test", errors);
        ASSERT_EQ(a.datas.DataList.size(), 2u);
        EXPECT_EQ(a.datas.DataList[0].ID, 1);
        EXPECT_EQ(a.datas.DataList[1].ID, 2);
        EXPECT_EQ(a.gachas[0].DataList, (std::vector<int>{1}));
        EXPECT_EQ(a.gachas[1].DataList, (std::vector<int>{2}));
        ASSERT_FALSE(errors.empty());
        // The stray 9 in the pool is an error too, so looking at the first message relies on
        // definitions being reported before pools.
        EXPECT_NE(errors[0].find(c.reported), std::string::npos) << errors[0];
    }
}

// A pool's position is its rarity, so pool 0 may hold expert 1 but not expert 2. From 1, 2, 44, 1
// just the first entry remains.
TEST(ExpertAsset, APoolHoldsOnlyKnownExpertsOfItsRarityOnce) {
    json doc = {{"DataList", json::array({GoodExpert(1, 0), GoodExpert(2, 1), GoodExpert(3, 2)})},
                {"Gachas",
                 json::array({json::array({1, 2, 44, 1}), json::array({2, 3}), json::array({3})})}};
    std::vector<std::string> errors;
    const MergeGameExpertAsset a = MergeGameExpertAsset::FromJson(doc, "test", errors);
    EXPECT_EQ(a.gachas[0].DataList, (std::vector<int>{1}));
    EXPECT_EQ(a.gachas[1].DataList, (std::vector<int>{2}));
    EXPECT_EQ(a.gachas[2].DataList, (std::vector<int>{3}));
    EXPECT_EQ(errors.size(), 4u);  // 2 and 3 of another rarity, 44 unknown, 1 twice
}

TEST(ExpertAsset, AFileWithoutListsGivesNoExpertsAndSaysSo) {
    // In turn: a root that is not an object, a DataList of the wrong type, a missing DataList, and
    // Gachas of the wrong type. The last one has a good expert, yet the pools still have to come
    // out empty.
    const json docs[] = {json::array(), json{{"DataList", "x"}}, json{{"Gachas", json::array()}},
                         json{{"DataList", json::array({GoodExpert(1, 0)})}, {"Gachas", 3}}};
    for (const json& doc : docs) {
        SCOPED_TRACE(doc.dump());
        std::vector<std::string> errors;
        const MergeGameExpertAsset a = MergeGameExpertAsset::FromJson(doc, "test", errors);
        for (const auto& pool : a.gachas)
            EXPECT_TRUE(pool.DataList.empty());
        EXPECT_FALSE(errors.empty());
    }
}

TEST(ExpertAsset, RarityColoursFallBackOneByOne) {
    json doc = {{"RareColors", json::array({"#102030", "green", "#FFFFFF"})},
                {"DataList", json::array()},
                {"Gachas", json::array({json::array(), json::array(), json::array()})}};
    std::vector<std::string> errors;
    const MergeGameExpertAsset a = MergeGameExpertAsset::FromJson(doc, "test", errors);
    const auto defaults = MergeGameExpertAsset::DefaultRareColors();
    // Each slot is checked on its own: 0x10 is 16 of 255, the unreadable "green" takes the default
    // of its own position, and the third colour is still read after it. Hence one error.
    EXPECT_FLOAT_EQ(a.rareColors[0].r, 0x10 / 255.0f);
    EXPECT_FLOAT_EQ(a.rareColors[1].g, defaults[1].g);
    EXPECT_FLOAT_EQ(a.rareColors[2].b, 1.0f);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
