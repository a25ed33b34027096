/*
 * Puts the expert model through draws, payments, slots and powers, and checks the ad draw's time
 * and colour helpers. Paying and drawing are separate calls: TryPayGacha charges the wallet and
 * raises the count behind the price, while Gacha picks an expert not yet owned and adds it, which
 * also fills the first free slot. GetMergeBoostValue then sums the powers of the experts in the
 * slots. Tests that need exact powers or slots register a small asset from AssetOf, the others use
 * the shipped one. The last tests compare the shipped expert file with the language tables and the
 * object settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "ExpertTestFixture.h"

#include "engine/Random.h"
#include "merge/experts/MergeExpertAdDraw.h"

namespace {

using qb::MergeExpertAdDraw;
using qb::ModelMergeGameExpert;
using TimePoint = std::chrono::system_clock::time_point;

// Builds a moment in the machine's own time zone, so expected midnights and tested ones agree
// wherever the tests run. std::tm counts years from 1900 and months from 0, hence the two
// subtractions.
TimePoint LocalTime(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies; a fixed 0 could shift the result by
    // an hour in summer.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// ------------------------------------------------------------------ draw prices

// Each rarity's price grows by its factor with every coin draw of that rarity, and only that
// rarity's: the wallet is charged the price shown before the draw.
TEST_F(ExpertTest, CoinDrawPricesGrowPerRarity) {
    struct Case {
        int rarity;
        int drawsBefore;
        double price;
    };
    // The factor is 50 for rarity 0 (24,000,000, then 1,200,000,000, then 60,000,000,000) and 100
    // for rarities 1 and 2.
    const Case cases[] = {
        {0, 0, 24000000.0},     {0, 1, 1200000000.0}, {0, 2, 60000000000.0}, {1, 0, 2200000000.0},
        {1, 1, 220000000000.0}, {2, 0, 2e16},         {2, 1, 2e18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rarity " << c.rarity << " after " << c.drawsBefore);
        // A new model for each case, because draws counted in the case before would raise the
        // price.
        Register(std::make_shared<ModelMergeGameExpert>(ShippedAsset()));
        for (int n = 0; n < c.drawsBefore; ++n) {
            // The wallet gets exactly the current price, which goes up with each round, so it has
            // to be asked for again every time.
            SetCoins(expert_->GetCoin(c.rarity));
            ASSERT_TRUE(expert_->TryPayGacha(c.rarity, *coins_));
        }
        EXPECT_EQ(expert_->GetCoin(c.rarity), c.price);
        // One and a half times the price leaves half of it. For the first common draw 36,000,000
        // less 24,000,000 leaves 12,000,000, so charging the raised price instead would show.
        SetCoins(c.price * 1.5);
        ASSERT_TRUE(expert_->TryPayGacha(c.rarity, *coins_));
        EXPECT_EQ(Coins(), c.price * 0.5);
        EXPECT_EQ(expert_->GachaNumList()[static_cast<std::size_t>(c.rarity)], c.drawsBefore + 1);
        for (int other = 0; other < qb::kExpertRareCount; ++other)
            if (other != c.rarity) {
                EXPECT_EQ(expert_->GachaNumList()[static_cast<std::size_t>(other)], 0);
            }
    }
}

TEST_F(ExpertTest, ACoinDrawTheWalletCannotPayChangesNothing) {
    // One coin short of the first common price: the refusal must come before the wallet or the
    // count is touched.
    SetCoins(24000000.0 - 1);
    EXPECT_FALSE(expert_->TryPayGacha(0, *coins_));
    EXPECT_EQ(Coins(), 24000000.0 - 1);
    EXPECT_EQ(expert_->GachaNumList(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(expert_->GetCoin(0), 24000000.0);
    for (int bad : {-1, 3})
        EXPECT_FALSE(expert_->TryPayGacha(bad, *coins_)) << bad;
    // A rarity outside 0 to 2 has a price of 0, but that does not make it free: TryPayGacha
    // refuses it.
    EXPECT_EQ(expert_->GetCoin(-1), 0.0);
    EXPECT_EQ(expert_->GetCoin(3), 0.0);
}

// The free draw is a plain draw: it neither charges nor counts towards the price.
TEST_F(ExpertTest, ADrawWithoutPaymentLeavesThePriceAlone) {
    engine::Random rng(7);
    SetCoins(1e9);
    // Gacha takes no wallet and adds the expert itself. Whoever wants a paid draw has to call
    // TryPayGacha first and go on only if it returned true.
    const int id = expert_->Gacha(Rare::Common, rng);
    ASSERT_NE(id, ModelMergeGameExpert::kEmpty);
    EXPECT_TRUE(expert_->IsHaveExpert(id));
    EXPECT_EQ(expert_->GachaNumList(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(expert_->GetCoin(0), 24000000.0);
    EXPECT_EQ(Coins(), 1e9);
}

// ------------------------------------------------------------------ the ad draw's midnight

TEST(ExpertAdDraw, TheNextAdDrawOpensAtTheNextLocalMidnight) {
    struct Case {
        int hour, minute;
        std::chrono::minutes wait;
    };
    // A draw at 00:00 waits the full 24 hours: the next opening is the midnight after the draw,
    // not the one it happened on.
    const Case cases[] = {
        {23, 59, std::chrono::minutes(1)},
        {0, 1, std::chrono::minutes(23 * 60 + 59)},
        {0, 0, std::chrono::minutes(24 * 60)},
        {12, 30, std::chrono::minutes(11 * 60 + 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        const TimePoint drawn = LocalTime(2026, 6, 17, c.hour, c.minute);
        const TimePoint open = MergeExpertAdDraw::NextOpenTime(drawn);
        EXPECT_EQ(open, LocalTime(2026, 6, 18, 0, 0));
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::minutes>(open - drawn), c.wait);
        // The opening time comes first and the current time second. The draw is closed up to the
        // last second before midnight and open from midnight itself.
        EXPECT_FALSE(MergeExpertAdDraw::IsActive(open, drawn));
        EXPECT_FALSE(MergeExpertAdDraw::IsActive(open, open - std::chrono::seconds(1)));
        EXPECT_TRUE(MergeExpertAdDraw::IsActive(open, open));
    }
    // The last day of a month and of a year roll over to the first of the next.
    EXPECT_EQ(MergeExpertAdDraw::NextOpenTime(LocalTime(2026, 12, 31, 18, 0)),
              LocalTime(2027, 1, 1, 0, 0));
    // 2028 is a leap year, so 28 February is followed by the 29th.
    EXPECT_EQ(MergeExpertAdDraw::NextOpenTime(LocalTime(2028, 2, 28, 9, 0)),
              LocalTime(2028, 2, 29, 0, 0));
}

TEST(ExpertAdDraw, TheCountdownShowsHoursMinutesAndSecondsLeft) {
    const TimePoint open = LocalTime(2026, 6, 18, 0, 0);
    struct Case {
        std::chrono::seconds left;
        const char* text;
    };
    // 3600 + 120 + 3 seconds read 01:02:03. A negative rest means the opening time has passed, and
    // the text then stays at zero instead of showing a minus sign.
    const Case cases[] = {
        {std::chrono::seconds(60), "00:01:00"},
        {std::chrono::seconds(23 * 3600 + 59 * 60 + 59), "23:59:59"},
        {std::chrono::seconds(3600 + 2 * 60 + 3), "01:02:03"},
        {std::chrono::seconds(0), "00:00:00"},
        {std::chrono::seconds(-30), "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeExpertAdDraw::RemainingText(open, open - c.left), c.text);
}

TEST_F(ExpertTest, TheAdDrawsOpeningTimeIsReadBackAndADamagedOneOpensTheDraw) {
    const TimePoint now = clock_->Now();
    // With nothing saved the given time comes back, and a draw that opens now is already open, so
    // a new player can use it at once.
    EXPECT_EQ(MergeExpertAdDraw::LoadOpenTime(now), now);
    const TimePoint open = MergeExpertAdDraw::NextOpenTime(now);
    MergeExpertAdDraw::SaveOpenTime(open);
    EXPECT_EQ(MergeExpertAdDraw::LoadOpenTime(now), open);
    // Overwrites the good time under the same key with text that is no time. Falling back to now
    // keeps a damaged save from locking the draw.
    Store().Save(MergeExpertAdDraw::SAVE_KEY_TIME, std::string("tomorrow"));
    EXPECT_EQ(MergeExpertAdDraw::LoadOpenTime(now), now);
}

// ------------------------------------------------------------------ slots

TEST_F(ExpertTest, AGainedExpertTakesTheFirstFreeSlotAndStaysOutWhenAllAreFull) {
    // Eight experts for six slots, without powers because just their places matter here.
    Register(std::make_shared<ModelMergeGameExpert>(AssetOf({{1, Rare::Common, {}},
                                                             {2, Rare::Common, {}},
                                                             {3, Rare::Common, {}},
                                                             {4, Rare::Common, {}},
                                                             {5, Rare::Common, {}},
                                                             {6, Rare::Common, {}},
                                                             {7, Rare::Common, {}},
                                                             {8, Rare::Rare, {}}})));
    ASSERT_TRUE(expert_->AddExpert(1, "gacha_common"));
    ASSERT_TRUE(expert_->AddExpert(2, "gacha_common"));
    EXPECT_EQ(expert_->EquipID(), (std::vector<int>{1, 2, -1, -1, -1, -1}));
    // A freed slot in the middle is the first free one.
    ASSERT_TRUE(expert_->Unequip(0));
    ASSERT_TRUE(expert_->AddExpert(3, "gacha_common"));
    EXPECT_EQ(expert_->EquipID(), (std::vector<int>{3, 2, -1, -1, -1, -1}));
    // These take slots 2 to 5, the last free ones.
    for (int id : {4, 5, 6, 7})
        ASSERT_TRUE(expert_->AddExpert(id, "gacha_common"));
    EXPECT_EQ(expert_->EquipID(), (std::vector<int>{3, 2, 4, 5, 6, 7}));
    // AddExpert still returns true with no slot left: its result says whether the expert was
    // gained, not whether it was equipped.
    ASSERT_TRUE(expert_->AddExpert(8, "gacha_rare"));
    EXPECT_TRUE(expert_->IsHaveExpert(8));
    EXPECT_EQ(expert_->EquipID(), (std::vector<int>{3, 2, 4, 5, 6, 7}));
    EXPECT_EQ(expert_->FilledSlotCount(), 6);
}

TEST_F(ExpertTest, GainingAnOwnedExpertAgainSendsNothingAndChangesNothing) {
    const int id = expert_->ExpertForKind("Bag");
    ASSERT_NE(id, ModelMergeGameExpert::kEmpty);
    ASSERT_TRUE(expert_->AddKindExpert("Bag"));
    ASSERT_EQ(Events("MERGE_GAME_EXPERT_GET").size(), 1u);
    const qb::GameEvent first = Events("MERGE_GAME_EXPERT_GET")[0];
    EXPECT_EQ((*first.SpecificGameParams)["expert_id"], id);
    EXPECT_EQ((*first.SpecificGameParams)["source"], "lv_max");
    // Freeing the slot makes the repeat meaningful: if gaining 'Bag' again equipped its expert,
    // the slot would fill up and the check below would fail.
    ASSERT_TRUE(expert_->Unequip(0));
    EXPECT_FALSE(expert_->AddKindExpert("Bag"));
    EXPECT_FALSE(expert_->AddExpert(id, "gacha_common"));
    EXPECT_EQ(Events("MERGE_GAME_EXPERT_GET").size(), 1u);
    EXPECT_EQ(expert_->EquipID(), (std::vector<int>(6, -1)));
    EXPECT_EQ(expert_->ExpertList().size(), 1u);
    // A kind without an expert and an ID without a definition gain nothing.
    EXPECT_FALSE(expert_->AddKindExpert("Worker"));
    EXPECT_FALSE(expert_->AddKindExpert(""));
    // The ID is looked up before it is added, unlike an unknown ID already in a save, which is
    // kept.
    EXPECT_FALSE(expert_->AddExpert(9999, "gacha_common"));
    EXPECT_EQ(expert_->ExpertList().size(), 1u);
}

TEST_F(ExpertTest, EquippingTakesOnlyOwnedExpertsAndEachInOneSlot) {
    Register(std::make_shared<ModelMergeGameExpert>(
        AssetOf({{1, Rare::Common, {}}, {2, Rare::Common, {}}, {3, Rare::Rare, {}}})));
    ASSERT_TRUE(expert_->AddExpert(1, "gacha_common"));
    ASSERT_TRUE(expert_->AddExpert(2, "gacha_common"));
    struct Case {
        int slot, id;
        bool ok;
    };
    const Case cases[] = {
        {3, 3, false},   // not owned
        {3, 1, false},   // sits in slot 0 already
        {0, 1, true},    // its own slot again
        {-1, 2, false},  // no such slot
        {6, 2, false},
    };
    // Equip does not move an expert from one slot to another. It returns false and leaves the
    // slots as they are, so the caller has to unequip first, as the lines below do with expert 2.
    for (const Case& c : cases)
        EXPECT_EQ(expert_->Equip(c.slot, c.id), c.ok) << c.slot << " " << c.id;
    EXPECT_EQ(expert_->EquipID(), (std::vector<int>{1, 2, -1, -1, -1, -1}));
    ASSERT_TRUE(expert_->Unequip(1));
    ASSERT_TRUE(expert_->Equip(5, 2));
    EXPECT_EQ(expert_->EquipID(), (std::vector<int>{1, -1, -1, -1, -1, 2}));
    EXPECT_FALSE(expert_->Unequip(6));
}

// ------------------------------------------------------------------ powers

TEST_F(ExpertTest, PowersAddUpOverTheEquippedExpertsOnly) {
    Register(std::make_shared<ModelMergeGameExpert>(AssetOf({
        {1, Rare::Common, {{Power::ObjectMergeMulti, 10}}},
        {2, Rare::Rare, {{Power::ObjectMergeMulti, 15}, {Power::CoinMulti, 20}}},
        {3, Rare::Epic, {{Power::CoinMulti, 5}, {Power::CoinMulti, 7}}},
        {4, Rare::Common, {{Power::BatchMulti, 40}}},
    })));
    // Added in this order, experts 1 to 4 sit in slots 0 to 3, which the Unequip calls below rely
    // on.
    for (int id : {1, 2, 3, 4})
        ASSERT_TRUE(expert_->AddExpert(id, "test"));
    ASSERT_TRUE(expert_->Unequip(3));  // expert 4 owned but not in a slot
    struct Case {
        Power kind;
        int sum;
    };
    // ObjectMergeMulti is 10 + 15 = 25 from two experts. CoinMulti is 20 + 5 + 7 = 32, so two
    // entries of one kind on the same expert both count. BatchMulti stays 0 because its expert is
    // out of the slots.
    const Case cases[] = {
        {Power::ObjectMergeMulti, 25}, {Power::CoinMulti, 32}, {Power::BatchMulti, 0},
        {Power::InstantLevelUp, 0},    {Power::None, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expert_->GetMergeBoostValue(c.kind), c.sum) << static_cast<int>(c.kind);
    // Slot 1 holds expert 2, so both sums drop at once: 25 - 15 = 10 and 32 - 20 = 12.
    ASSERT_TRUE(expert_->Unequip(1));
    EXPECT_EQ(expert_->GetMergeBoostValue(Power::ObjectMergeMulti), 10);
    EXPECT_EQ(expert_->GetMergeBoostValue(Power::CoinMulti), 12);
}

TEST_F(ExpertTest, TheBoostCheckDrawsAgainstTheSummedPercent) {
    Register(std::make_shared<ModelMergeGameExpert>(AssetOf({
        {1, Rare::Common, {{Power::InstantLevelUp, 100}}},
        {2, Rare::Common, {{Power::ObjectDuplicate, 30}}},
    })));
    engine::Random rng(3);
    // Nobody is equipped yet, so the sum is 0 percent and not one of 200 draws may hit.
    for (int i = 0; i < 200; ++i)
        ASSERT_FALSE(expert_->IsMergeBoost(Power::InstantLevelUp, rng));
    ASSERT_TRUE(expert_->AddExpert(1, "test"));
    ASSERT_TRUE(expert_->AddExpert(2, "test"));
    int hits = 0;
    // 100 percent has to hit each time, which catches a comparison that is off by one at the upper
    // end.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(expert_->IsMergeBoost(Power::InstantLevelUp, rng));
        hits += expert_->IsMergeBoost(Power::ObjectDuplicate, rng) ? 1 : 0;
    }
    // 30 percent of 2000 is 600 with a standard deviation of about 20. The bounds lie 150 away on
    // either side, so a sound generator passes with another seed too.
    EXPECT_GT(hits, 450);
    EXPECT_LT(hits, 750);
}

// ------------------------------------------------------------------ pools

TEST_F(ExpertTest, DrawsYieldEachExpertOfThePoolOnceThenNothing) {
    engine::Random rng(11);
    for (Rare rare : {Rare::Common, Rare::Rare, Rare::Epic}) {
        SCOPED_TRACE(static_cast<int>(rare));
        // Copied before the first draw, because GetGachaList leaves out experts already owned and
        // shrinks with each one gained.
        const std::vector<int> pool = expert_->GetGachaList(rare);
        ASSERT_FALSE(pool.empty());
        std::set<int> drawn;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const int id = expert_->Gacha(rare, rng);
            ASSERT_TRUE(std::count(pool.begin(), pool.end(), id)) << id;
            EXPECT_TRUE(drawn.insert(id).second) << id;
            // With a pool of n the list holds n - 1 after the first draw and 0 after the last.
            EXPECT_EQ(expert_->GetGachaList(rare).size(), pool.size() - i - 1);
            EXPECT_EQ(expert_->GetExpertData(id)->rare, rare);
        }
        EXPECT_EQ(expert_->Gacha(rare, rng), ModelMergeGameExpert::kEmpty);
        EXPECT_TRUE(expert_->CheckList(rare).empty());
    }
    const std::vector<qb::GameEvent> events = Events("MERGE_GAME_EXPERT_GET");
    // One event for each shipped expert. This holds because each of them is in exactly one pool
    // and nobody is gained twice.
    ASSERT_EQ(events.size(), expert_->DataLists().size());
    // The rarities are emptied in order, so the first event is a common draw and the last an epic
    // one.
    EXPECT_EQ((*events.front().SpecificGameParams)["source"], "gacha_common");
    EXPECT_EQ((*events.back().SpecificGameParams)["source"], "gacha_epic");
    // Nothing left to draw: no badge however rich, and a paid draw is refused.
    SetCoins(1e300);
    EXPECT_FALSE(expert_->IsBatch(Coins()));
    // The refusal comes from the empty pool, not the wallet, so a player cannot pay for a draw
    // that would give nothing.
    EXPECT_FALSE(expert_->TryPayGacha(0, *coins_));
    EXPECT_EQ(Coins(), 1e300);
}

TEST_F(ExpertTest, TheBadgeShowsWhenADrawWithExpertsLeftIsAffordable) {
    EXPECT_FALSE(expert_->IsBatch(24000000.0 - 1));
    EXPECT_TRUE(expert_->IsBatch(24000000.0));
    engine::Random rng(5);
    // Draws without paying until the pool is empty. The loop ends because an owned expert is not
    // drawn again, and the common price stays at 24,000,000.
    while (expert_->Gacha(Rare::Common, rng) != ModelMergeGameExpert::kEmpty) {
    }
    // The common pool is spent: the rare price is the cheapest left.
    EXPECT_FALSE(expert_->IsBatch(2200000000.0 - 1));
    EXPECT_TRUE(expert_->IsBatch(2200000000.0));
}

// The shipped experts: enough of them over all three rarities, every pool entry of its own
// rarity and every expert in exactly the pool of its rarity, one tied to each family's
// level 5, and each with a portrait and a name in every language.
TEST_F(ExpertTest, TheShippedExpertsFillThreeRaritiesAndTieOneToEachFamily) {
    const auto asset = ShippedAsset();
    const auto& list = asset->datas.DataList;
    EXPECT_GE(list.size(), 12u);
    // A multiset keeps repeats, so an expert in two pools counts 2 and one in no pool counts 0;
    // both fail the check for exactly 1 below.
    std::multiset<int> pooled;
    for (int r = 0; r < qb::kExpertRareCount; ++r) {
        const auto& pool = asset->gachas[static_cast<std::size_t>(r)].DataList;
        EXPECT_FALSE(pool.empty()) << r;
        for (int id : pool) {
            pooled.insert(id);
            const qb::MergeGameExpertData* d = expert_->GetExpertData(id);
            ASSERT_NE(d, nullptr) << id;
            EXPECT_EQ(static_cast<int>(d->rare), r) << id;
        }
    }
    for (const qb::MergeGameExpertData& d : list) {
        EXPECT_EQ(pooled.count(d.ID), 1u) << d.ID;
        EXPECT_FALSE(d.PowerList.empty()) << d.ID;
        // Icon is stored without its extension, relative to the assets folder.
        EXPECT_TRUE(
            std::filesystem::exists(std::string(QB_SOURCE_DIR "/assets/") + d.Icon + ".svg"))
            << d.Icon;
    }
    for (const char* kind : {"Bag", "Shell", "Fishing", "Explore", "Object5", "Object6", "Object7",
                             "Object8", "Object9"}) {
        // Counted over the whole list, since ExpertForKind returns a single ID and would not
        // reveal a second expert tied to the same family.
        int tied = 0;
        for (const qb::MergeGameExpertData& d : list)
            tied += d.Kind == kind ? 1 : 0;
        EXPECT_EQ(tied, 1) << kind;
        EXPECT_NE(expert_->ExpertForKind(kind), ModelMergeGameExpert::kEmpty) << kind;
    }
    // The fixture loads the shipped file after its log mark is set, so a definition or pool entry
    // reported then fails this test.
    EXPECT_FALSE(LoggedError("MergeGameExpertDatas"));
}

}  // namespace

namespace {

TEST(ExpertAdDraw, RarityColoursBecomeSixHexDigitsTruncated) {
    struct Case {
        engine::Color color;
        const char* hex;
    };
    // Channels are cut, not rounded: 0.5 times 255 is 127.5 and gives 7F, 0.999 gives 254.7 and
    // FE. Values outside 0 to 1 are held to 00 and FF, and alpha is not written. A colour made
    // from hex must come back unchanged, which cutting would break if a channel landed just below
    // its whole number.
    const Case cases[] = {
        {{1, 1, 1, 1}, "FFFFFF"},
        {{0, 0, 0, 1}, "000000"},
        {{0.5f, 0.999f, 0.2f, 1}, "7FFE33"},
        {engine::Color::Hex(0xF2A93B), "F2A93B"},
        {{1.5f, -0.2f, 0.0f, 1}, "FF0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qb::MergeExpertAdDraw::HexColor(c.color), c.hex);
}

}  // namespace

namespace {

// Every text an expert screen shows is keyed in every language table of the game.
TEST_F(ExpertTest, EveryExpertTextIsInEveryLanguageTable) {
    std::ifstream in(QB_SOURCE_DIR "/assets/data/LocalizeDataAsset.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<std::string> keys = {"common", "rare", "epic", "merge_expert_gacha_title",
                                     "merge_expert_gacha_body"};
    // Power kinds run from 1 to 6; the asset parser refuses 0 and 7. A new kind needs its text
    // here and in each table.
    for (int k = 1; k <= 6; ++k)
        keys.push_back("merge_expert_power" + std::to_string(k));
    for (const qb::MergeGameExpertData& d : expert_->DataLists())
        keys.push_back(d.NameKey);
    // Without this an empty list of tables would pass, as the loop below would check nothing.
    ASSERT_FALSE(doc["localize"].empty());
    for (std::size_t t = 0; t < doc["localize"].size(); ++t) {
        std::map<std::string, std::string> table;
        for (const nlohmann::json& e : doc["localize"][t]["list"])
            table[e["Key"].get<std::string>()] = e["Value"].get<std::string>();
        for (const std::string& key : keys) {
            // Has to stop the test when a key is missing: table[key] on the next line would
            // otherwise insert an empty entry.
            ASSERT_TRUE(table.count(key)) << "table " << t << " lacks " << key;
            EXPECT_FALSE(table[key].empty()) << "table " << t << " " << key;
        }
        // The formats take the rarity name and the power value.
        for (const char* key : {"merge_expert_gacha_title", "merge_expert_gacha_body",
                                "merge_expert_power1", "merge_expert_power6"})
            EXPECT_NE(table[key].find("{0}"), std::string::npos) << "table " << t << " " << key;
    }
}

}  // namespace

namespace {

// The object settings name the expert each family's first house brings; the expert file ties
// the same expert to that family, so the journal and the experts agree on who comes.
TEST_F(ExpertTest, EachFamilysExpertInTheObjectSettingsIsTheOneTiedToIt) {
    std::ifstream in(QB_SOURCE_DIR "/assets/data/ModelMergeObjectDatas.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    int families = 0;
    for (const nlohmann::json& d : doc["Datas"]) {
        // Entries without an expert are skipped. The contains check must stay first, because
        // indexing a const JSON object with a missing key is undefined.
        if (!d.contains("Expert") || !d["Expert"].is_number_integer() || d["Expert"] < 0)
            continue;
        const std::string kind = d["Kind"];
        const int id = d["Expert"];
        ++families;
        // Stops here on an unknown ID, since the next line reads through the pointer.
        ASSERT_NE(expert_->GetExpertData(id), nullptr) << kind << " names expert " << id;
        EXPECT_EQ(expert_->GetExpertData(id)->Kind, kind) << id;
        // Checked in both directions: the expert names this family, and looking the family up
        // gives this expert.
        EXPECT_EQ(expert_->ExpertForKind(kind), id) << kind;
    }
    // Guards against a loop that skipped everything, for instance after a renamed field. Adding a
    // family with an expert means raising this number.
    EXPECT_EQ(families, 9);
}

}  // namespace
