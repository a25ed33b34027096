#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "StoreLogProbe.h"
#include "platform/Stores.h"

namespace {

using platform::Stores;
using platform::testing::StoreLogProbe;

class PreferencesStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<Stores> stores_ = Stores::OpenInMemory();
    platform::PreferencesStore& prefs_ = stores_->Prefs();
};

TEST_F(PreferencesStoreTest, IntsAndStringsRoundTrip) {
    for (int value : {0, -1, INT_MIN, INT_MAX}) {
        prefs_.SetInt("n", value);
        EXPECT_EQ(prefs_.GetInt("n", 7), value);
    }
    for (const std::string value : {"", "ja", "42", "it's \"x\""}) {
        prefs_.SetString("s", value);
        EXPECT_EQ(prefs_.GetString("s", "default"), value);
    }
    EXPECT_EQ(prefs_.GetInt("missing", 9), 9);
    EXPECT_EQ(prefs_.GetString("missing", "dflt"), "dflt");
}

// A text that holds no whole number is the other kind for GetInt. A text that holds one ("42",
// as another tool or an older build may have written it) reads as that number and stays text.
TEST_F(PreferencesStoreTest, ReadingTheOtherKindGivesTheDefaultAndLogs) {
    prefs_.SetString("Lang", "fr");
    prefs_.SetString("Level", "42");
    prefs_.SetInt("Sound", 1);
    StoreLogProbe log;
    EXPECT_EQ(prefs_.GetInt("Lang", -5), -5);
    EXPECT_TRUE(log.ErrorWith("Lang", "int"));
    EXPECT_EQ(prefs_.GetString("Sound", "none"), "none");
    EXPECT_TRUE(log.ErrorWith("Sound", "string"));
    EXPECT_EQ(prefs_.GetInt("Level", -5), 42);
    EXPECT_FALSE(log.ErrorWith("Level"));
    // The values themselves are untouched.
    EXPECT_EQ(prefs_.GetString("Lang", ""), "fr");
    EXPECT_EQ(prefs_.GetString("Level", ""), "42");
    EXPECT_EQ(prefs_.GetInt("Sound", 0), 1);
}

TEST_F(PreferencesStoreTest, SettingTheOtherKindReplacesTheValue) {
    prefs_.SetInt("k", 3);
    prefs_.SetString("k", "three");
    EXPECT_EQ(prefs_.GetString("k", ""), "three");
    EXPECT_EQ(prefs_.All(), (nlohmann::json{{"k", "three"}}));
}

TEST_F(PreferencesStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    prefs_.SetInt("a", 0);
    prefs_.SetString("b", "");
    EXPECT_TRUE(prefs_.HasKey("a"));
    EXPECT_TRUE(prefs_.HasKey("b"));  // an empty string is still a value
    EXPECT_FALSE(prefs_.HasKey("c"));

    prefs_.DeleteKey("a");
    EXPECT_FALSE(prefs_.HasKey("a"));
    EXPECT_EQ(prefs_.GetInt("a", 4), 4);
    EXPECT_TRUE(prefs_.HasKey("b"));

    prefs_.SetInt("c", 1);
    prefs_.DeleteAll();
    EXPECT_EQ(prefs_.All(), nlohmann::json::object());
}

TEST_F(PreferencesStoreTest, AllListsEveryKeyWithItsKind) {
    prefs_.SetInt("Sound", 1);
    prefs_.SetString("Lang", "en");
    prefs_.SetString("Code", "007");
    EXPECT_EQ(prefs_.All(), (nlohmann::json{{"Sound", 1}, {"Lang", "en"}, {"Code", "007"}}));
}

TEST_F(PreferencesStoreTest, PreferencesAndSaveStoreKeysAreSeparate) {
    prefs_.SetInt("shared", 1);
    EXPECT_FALSE(stores_->Save().KeyExists("shared"));
    stores_->Save().Save("shared", 2);
    prefs_.DeleteAll();
    EXPECT_EQ(stores_->Save().Load("shared", 0), 2);
}

TEST_F(PreferencesStoreTest, KeysWithSqlCharactersAreVerbatim) {
    const std::string key = "x'); DELETE FROM preferences; --";
    prefs_.SetInt("keep", 1);
    prefs_.SetString(key, "v");
    EXPECT_EQ(prefs_.All(), (nlohmann::json{{"keep", 1}, {key, "v"}}));
}

// A text that is not UTF-8 (another program's, a damaged file's) read as the other kind: the
// default and a log line that prints its bad bytes as replacement characters, never an error
// out of the read.
TEST_F(PreferencesStoreTest, ATextThatIsNotUtf8ReadAsANumberGivesTheDefault) {
    for (const std::string& value : {std::string("\xa5"), std::string("ok\xf2"),
                                     std::string("\xc3\x28x"), std::string("\xff\xfe")}) {
        prefs_.SetString("Name", value);
        StoreLogProbe log;
        int read = 0;
        EXPECT_NO_THROW(read = prefs_.GetInt("Name", 3));
        EXPECT_EQ(read, 3);
        EXPECT_TRUE(log.ErrorWith("'Name' was read as", "\xef\xbf\xbd"))
            << "an error line names the key and shows the bad bytes replaced";
        EXPECT_EQ(prefs_.GetString("Name", "dflt"), value) << "the value itself stays";
    }
}

}  // namespace
