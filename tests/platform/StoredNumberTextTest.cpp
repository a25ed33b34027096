#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "StoreFiles.h"
#include "StoreLogProbe.h"
#include "StoreTempDir.h"
#include "platform/Stores.h"

namespace {

using platform::Stores;
using platform::testing::RunSql;
using platform::testing::StoreLogProbe;
using platform::testing::StoreTempDir;

// A number stored as text by another tool or an older build ('7') was read as absent: the
// progress showed as reset and the next write replaced it.
struct StoredPreference {
    const char* name;
    const char* sqlValue;
    int expected;  // what GetInt(key, -1) answers
};

void PrintTo(const StoredPreference& c, std::ostream* os) {
    *os << c.name;
}

class StoredPreferenceTest : public ::testing::TestWithParam<StoredPreference> {};

TEST_P(StoredPreferenceTest, ReadsAsTheNumberItHolds) {
    StoreTempDir dir;
    Stores::Open(dir.Path()).reset();
    RunSql(dir.File(), std::string("INSERT INTO preferences VALUES ('ClearedLevel', ") +
                           GetParam().sqlValue + ");");
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Prefs().GetInt("ClearedLevel", -1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredPreferenceTest,
                         ::testing::Values(StoredPreference{"Integer", "7", 7},
                                           StoredPreference{"Text", "'7'", 7},
                                           StoredPreference{"NegativeText", "'-12'", -12},
                                           StoredPreference{"PaddedText", "' 30 '", 30},
                                           StoredPreference{"WholeDecimalText", "'8.0'", 8},
                                           StoredPreference{"Words", "'seven'", -1},
                                           StoredPreference{"Fraction", "'7.5'", -1},
                                           StoredPreference{"BeyondInt", "'4294967296'", -1},
                                           StoredPreference{"Empty", "''", -1},
                                           StoredPreference{"Exponent", "'1e3'", 1000},
                                           StoredPreference{"Hexadecimal", "'0x10'", -1},
                                           StoredPreference{"DecimalComma", "'7,0'", -1},
                                           StoredPreference{"Infinity", "'inf'", -1},
                                           StoredPreference{"IntLimit", "'2147483647'", 2147483647},
                                           StoredPreference{"PastIntLimit", "'2147483648'", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text read as a number keeps its row: nothing is rewritten by reading.
TEST(StoredPreferenceTest, ReadingLeavesTheStoredText) {
    StoreTempDir dir;
    Stores::Open(dir.Path()).reset();
    RunSql(dir.File(), "INSERT INTO preferences VALUES ('TotalCoin', '250');");
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Prefs().GetInt("TotalCoin", 0), 250);
    EXPECT_EQ(stores->Prefs().GetString("TotalCoin", ""), "250");
}

// The save store keeps JSON: a number written as a JSON string reads as the number too.
TEST(StoredSaveValueTest, ANumberWrittenAsAStringReadsAsTheNumber) {
    StoreTempDir dir;
    Stores::Open(dir.Path()).reset();
    RunSql(dir.File(),
           "INSERT INTO save_store VALUES ('count', '\"7\"'), ('rate', '\"2.5\"'), ('bad', "
           "'\"x\"');");
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Save().Load("count", 0), 7);
    EXPECT_DOUBLE_EQ(stores->Save().Load("rate", 0.0), 2.5);
    EXPECT_EQ(stores->Save().Load("bad", -1), -1);
    EXPECT_EQ(stores->Save().Load<std::string>("count", ""), "7");
}

// A damaged number too big for its field used to be converted without a check (undefined
// behaviour; a sanitised build aborted): it reads as the default now, and a number that fits
// still reads, cut to its whole part as before.
TEST(StoredSaveValueTest, ANumberOutsideItsFieldsRangeReadsAsTheDefault) {
    StoreTempDir dir;
    Stores::Open(dir.Path()).reset();
    RunSql(dir.File(),
           "INSERT INTO save_store VALUES ('huge', '66666666666666666666666666'), "
           "('big', '2.2e10'), ('low', '-2.2e10'), ('wide', '18446744073709551615'), "
           "('text', '\"2.2e10\"'), ('top', '2147483647'), ('bottom', '-2147483648'), "
           "('part', '12.9');");
    auto stores = Stores::Open(dir.Path());
    auto& save = stores->Save();
    StoreLogProbe log;
    for (const char* key : {"huge", "big", "low", "wide", "text"})
        EXPECT_EQ(save.Load(key, -1), -1) << key;
    EXPECT_EQ(save.Load("top", -1), 2147483647);
    EXPECT_EQ(save.Load("bottom", 0), -2147483647 - 1);
    EXPECT_EQ(save.Load("part", -1), 12);
    EXPECT_EQ(save.Load<std::int64_t>("big", -1), 22000000000);
    EXPECT_EQ(save.Load<std::int64_t>("huge", -1), -1);
    EXPECT_DOUBLE_EQ(save.Load("huge", 0.0), 6.6666666666666666e25) << "a double field takes it";
}

// The models save records (a wallet's [kind, amount] pairs, a board's rows): a number written as
// text inside one used to make the whole record unreadable, and the model started over.
TEST(StoredSaveValueTest, NumbersWrittenAsTextInsideARecordReadAsTheNumbers) {
    StoreTempDir dir;
    Stores::Open(dir.Path()).reset();
    RunSql(dir.File(),
           "INSERT INTO save_store VALUES "
           "('pairs', '[[0, \"7\"], [\"2\", 40]]'), "
           "('byName', '{\"coins\": \" 12\", \"cash\": 3}'), "
           "('rates', '[\"0.5\", 2]'), "
           "('names', '[\"007\", \"x\"]'), "
           "('words', '[1, \"two\"]'), "
           "('huge', '[\"1e300\"]');");
    auto stores = Stores::Open(dir.Path());
    auto& save = stores->Save();
    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(save.Load("pairs", Pairs{}), (Pairs{{0, 7}, {2, 40}}));
    using ByName = std::map<std::string, int>;
    EXPECT_EQ(save.Load("byName", ByName{}), (ByName{{"coins", 12}, {"cash", 3}}));
    EXPECT_EQ(save.Load("rates", std::vector<double>{}), (std::vector<double>{0.5, 2}));
    // Texts the record wants as texts stay texts, however they look.
    EXPECT_EQ(save.Load("names", std::vector<std::string>{}),
              (std::vector<std::string>{"007", "x"}));
    // What holds no number, or one no field could take, is still unreadable: the default.
    StoreLogProbe log;
    EXPECT_EQ(save.Load("words", std::vector<int>{9}), std::vector<int>{9});
    EXPECT_TRUE(log.ErrorWith("words", "does not decode"));
    EXPECT_EQ(save.Load("huge", std::vector<int>{9}), std::vector<int>{9});
    EXPECT_TRUE(log.ErrorWith("huge", "does not decode"));
}

}  // namespace
