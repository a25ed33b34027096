/*
 * Checks that player state comes back as it was stored, through two stores the fixture hands out:
 * the save store for models and dictionaries, and the preferences store for ints and strings.
 * Tests write a raw entry and read it through the typed classes, or the reverse, which pins key
 * names and stored form alike. A recurring rule is that a missing or unreadable entry yields the
 * default.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/PrefsUtility.h"
#include "core/SavableModel.h"
#include "core/prefs/ClearedStageLevel.h"
#include "core/prefs/CountFromNotification.h"
#include "core/prefs/InstagramFollowButtonTapped.h"
#include "core/prefs/InterstitialShowTimes.h"
#include "core/prefs/RewardShowTimes.h"
#include "core/prefs/RoomLevel.h"
#include "core/prefs/SoundActive.h"
#include "core/prefs/TotalCoin.h"
#include "core/prefs/VersionSave.h"
#include "core/prefs/VibrationActive.h"
#include "core/util/DirectoryUtils.h"
#include "core/util/JsonDictionary.h"
#include "core/util/StringTable.h"

namespace qb {
namespace {

using testing::CoreTest;
using Dict = std::map<std::string, int>;
using Skins = std::map<int, bool>;

class WalletLike : public SavableModel {
public:
    // Default member initialisers run before this body, so both fields already hold their defaults
    // when they are registered under their storage keys.
    WalletLike() {
        SaveField("WALLET_LIKE_AMOUNTS", amounts);
        SaveField("WALLET_LIKE_FLAG", flag);
    }
    Dict amounts{{"coin", 10}, {"cash", 20}, {"ticket", 30}};
    bool flag = true;
};

class PersistenceTest : public CoreTest {
protected:
    platform::SaveStore& Save() { return Stores().Save(); }
    platform::PreferencesStore& Prefs() { return Stores().Prefs(); }
};

TEST_F(PersistenceTest, AKeyNeverStoredKeepsTheDefaultsAndStillMarksLoaded) {
    WalletLike model;
    model.Load();
    EXPECT_TRUE(model.IsLoaded());
    EXPECT_EQ(model.amounts, (Dict{{"coin", 10}, {"cash", 20}, {"ticket", 30}}));
    EXPECT_TRUE(model.flag);
}

TEST_F(PersistenceTest, AStoredDictionaryReplacesTheDefaultAsAWhole) {
    Save().Save("WALLET_LIKE_AMOUNTS", Dict{{"coin", 1}, {"gem", 2}});
    WalletLike model;
    model.Load();
    EXPECT_EQ(model.amounts, (Dict{{"coin", 1}, {"gem", 2}}));
}

TEST_F(PersistenceTest, LoadingTwiceKeepsWhatChangedInMemory) {
    Save().Save("WALLET_LIKE_FLAG", false);
    WalletLike model;
    model.Load();
    ASSERT_FALSE(model.flag);
    model.flag = true;
    model.amounts["coin"] = 99;
    // The store still holds false for the flag, so a second real read would undo the change made
    // above and lose progress that was not saved yet.
    model.Load();
    EXPECT_TRUE(model.flag);
    EXPECT_EQ(model.amounts["coin"], 99);
}

TEST_F(PersistenceTest, SaveWritesEveryFieldAndTheToolViewShowsThem) {
    WalletLike model;
    model.amounts = {{"coin", 5}};
    model.flag = false;
    model.Save();  // not loaded: saving does not look at the flag
    EXPECT_EQ(Save().Load("WALLET_LIKE_AMOUNTS", Dict{}), (Dict{{"coin", 5}}));
    EXPECT_FALSE(Save().Load("WALLET_LIKE_FLAG", true));
    EXPECT_EQ(model.SavedState(), (nlohmann::json{{"WALLET_LIKE_AMOUNTS", {{"coin", 5}}},
                                                  {"WALLET_LIKE_FLAG", false}}));
}

// Static accessors fit plain function pointers, so one loop covers each class. The key need not
// match the class name: ClearedStageLevel stores under ClearedLevel, and renaming a key would
// orphan stored values.
TEST_F(PersistenceTest, IntPreferenceValuesReadZeroUntilWrittenAndUseTheirKeys) {
    struct Case {
        const char* key;
        int (*get)();
        void (*set)(int);
    };
    const Case cases[] = {
        {"TotalCoin", TotalCoin::Value, TotalCoin::SetValue},
        {"ClearedLevel", ClearedStageLevel::Value, ClearedStageLevel::SetValue},
        {"CountFromNotification", CountFromNotification::Value, CountFromNotification::SetValue},
        {"RoomLevel", RoomLevel::Value, RoomLevel::SetValue},
        {"RewardShowTimes", RewardShowTimes::Value, RewardShowTimes::SetValue},
        {"InterstitialShowTimes", InterstitialShowTimes::Value, InterstitialShowTimes::SetValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0);
        c.set(17);
        EXPECT_EQ(Prefs().GetInt(c.key, -1), 17);
        Prefs().SetInt(c.key, 4);  // nothing cached
        EXPECT_EQ(c.get(), 4);
    }
}

// Booleans are stored as the ints 0 and 1. The unset field is the reading before any write: sound
// and vibration start on, the follow button starts as not tapped.
TEST_F(PersistenceTest, BoolPreferenceValuesAreTrueExactlyWhenOneIsStored) {
    struct Case {
        const char* key;
        bool (*get)();
        void (*set)(bool);
        bool unset;
    };
    const Case cases[] = {
        {"InstagramFollowButtonTapped", InstagramFollowButtonTapped::Value,
         InstagramFollowButtonTapped::SetValue, false},
        {"SoundActive", SoundActive::Value, SoundActive::SetValue, true},
        {"VibrationActive", VibrationActive::Value, VibrationActive::SetValue, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.unset);
        c.set(false);
        EXPECT_EQ(Prefs().GetInt(c.key, -1), 0);
        c.set(true);
        EXPECT_EQ(Prefs().GetInt(c.key, -1), 1);
        Prefs().SetInt(c.key, 2);
        EXPECT_FALSE(c.get()) << "only 1 reads as true";
    }
}

// Each further part multiplies the running number by 100 and adds itself: 1.2.3 gives 1, then 102,
// then 10203. The number of parts matters, since 12 alone stays 12 and does not become 120000.
TEST(VersionNumber, FoldsEachPartAsTwoDigits) {
    EXPECT_EQ(VersionSave::GetVersionNum("0.7.4"), 704);
    EXPECT_EQ(VersionSave::GetVersionNum("1.2.3"), 10203);
    EXPECT_EQ(VersionSave::GetVersionNum("12"), 12);
    EXPECT_EQ(VersionSave::GetVersionNum("1.0.0"), 10000);
}

TEST(VersionNumber, ATextWithANonNumericPartIsAnError) {
    // Empty parts count as non-numeric wherever they stand, and so do a sign and a trailing space.
    // The last entry is all digits but would fold to 99999999999, past a 32-bit int, and must be
    // rejected instead of wrapping.
    for (const char* text :
         {"0.7.a", "1..2", "", "1.2.", "v1.2", "1.-2", "1.2 ", "9.99.99.99.99.99"})
        EXPECT_THROW(VersionSave::GetVersionNum(text), std::invalid_argument) << '"' << text << '"';
}

TEST_F(PersistenceTest, VersionRecordAndFirstPlay) {
    // IsFirstPlay() is read before anything is written, since a saved record turns it false.
    // Without a record, Load() answers the running build's own number.
    EXPECT_TRUE(VersionSave::IsFirstPlay());
    EXPECT_EQ(VersionSave::Load(), VersionSave::NowVersion());
    EXPECT_EQ(VersionSave::NowVersion(), VersionSave::GetVersionNum(QB_VERSION));

    Prefs().SetString("VERSION_SAVE", "0.7.4");
    EXPECT_EQ(VersionSave::Load(), 704);
    VersionSave::Save();
    EXPECT_FALSE(VersionSave::IsFirstPlay());
    EXPECT_EQ(Prefs().GetString("VERSION_SAVE", ""), QB_VERSION);
}

// GetVersionNum() throws on such text, but Load() must not: it falls back to the current number
// and writes nothing over the damaged entry.
TEST_F(PersistenceTest, ADamagedStoredVersionReadsAsThisBuildAndIsKept) {
    Prefs().SetString("VERSION_SAVE", "garbage");
    EXPECT_EQ(VersionSave::Load(), VersionSave::NowVersion());
    EXPECT_EQ(Prefs().GetString("VERSION_SAVE", ""), "garbage");
}

TEST(PrefsEncoding, DeserializeReadsWhatSerializeWrote) {
    const std::map<int, bool> skins{{1, true}, {4, false}, {-3, true}};
    EXPECT_EQ(PrefsUtility::Deserialize<Skins>(PrefsUtility::Serialize(skins)), skins);
    const std::vector<std::string> names{"a", "", "ü ink"};
    EXPECT_EQ(PrefsUtility::Deserialize<std::vector<std::string>>(PrefsUtility::Serialize(names)),
              names);
    EXPECT_EQ(PrefsUtility::Deserialize<int>(PrefsUtility::Serialize(-7)), -7);
}

TEST(PrefsEncoding, AnotherTypeIsATypeErrorAndGarbageIsRejected) {
    const std::string dict = PrefsUtility::Serialize(std::map<int, bool>{{1, true}});
    // The type check reaches the elements: a map of int to bool does not read as one of int to
    // int. The extra parentheses keep the macro from splitting at the template's comma.
    EXPECT_THROW((PrefsUtility::Deserialize<std::map<int, int>>(dict)), PrefsTypeError);
    EXPECT_THROW(PrefsUtility::Deserialize<std::vector<int>>(dict), PrefsTypeError);
    EXPECT_THROW(PrefsUtility::Deserialize<int>(PrefsUtility::Serialize(true)), PrefsTypeError);
    // These texts fail at different points, such as parsing, a missing value or a value of the
    // wrong kind, so any std::exception is accepted.
    for (const char* text :
         {"", "AAEAAAD/////", "{}", R"({"type":"int"})", R"({"type":"int","value":"seven"})"})
        EXPECT_THROW(PrefsUtility::Deserialize<int>(text), std::exception) << text;
}

TEST_F(PersistenceTest, ListsAndDictionariesInThePreferencesStore) {
    const std::map<int, bool> fallback{{0, true}};
    EXPECT_EQ(PrefsUtility::LoadDict("SKINS", fallback), fallback);
    PrefsUtility::SaveDict("SKINS", std::map<int, bool>{{2, true}, {3, false}});
    EXPECT_EQ(PrefsUtility::LoadDict("SKINS", fallback),
              (std::map<int, bool>{{2, true}, {3, false}}));
    PrefsUtility::SaveList("INKS", std::vector<int>{3, 1, 2});
    EXPECT_EQ(PrefsUtility::LoadList("INKS", std::vector<int>{}), (std::vector<int>{3, 1, 2}));

    // Unreadable or of another type: the default, and what the player had stays stored.
    const std::string stored = Prefs().GetString("SKINS", "");
    EXPECT_EQ(PrefsUtility::LoadList("SKINS", std::vector<int>{9}), (std::vector<int>{9}));
    Prefs().SetString("BROKEN", "not an encoded value");
    EXPECT_EQ(PrefsUtility::LoadDict("BROKEN", fallback), fallback);
    EXPECT_EQ(Prefs().GetString("SKINS", ""), stored);
    EXPECT_EQ(Prefs().GetString("BROKEN", ""), "not an encoded value");
}

TEST(StringTableLookup, TheFirstPairOfAKeyWinsAndTheTableIsBuiltOnce) {
    StringTable table(
        {StringPair("hello", "Hello"), StringPair("bye", "Bye"), StringPair("hello", "Hi")});
    EXPECT_EQ(table.GetTable().at("hello"), "Hello");
    EXPECT_EQ(table.GetTable().size(), 2u);
    // The lookup table was built by the calls above, so a pair appended now stays invisible. Pairs
    // must be in the list before the first lookup.
    table.GetList().push_back(StringPair("late", "Late"));
    EXPECT_EQ(table.GetTable().count("late"), 0u);
}

TEST(StringTableLookup, ReadsItsAuthoredListFromJson) {
    const auto json = nlohmann::json::parse(
        R"({"list":[{"Key":"a","Value":"A"},{"Key":"a","Value":"B"},{"Key":"c","Value":"C"}]})");
    StringTable table = json.get<StringTable>();
    EXPECT_EQ(table.GetList().size(), 3u);
    EXPECT_EQ(table.GetTable().at("a"), "A");
    // Writing goes out from the list, not from the lookup table, so the shadowed second pair for a
    // survives the round trip.
    EXPECT_EQ(nlohmann::json(table), json);
}

TEST_F(PersistenceTest, JsonDictionaryRoundTripsThroughTheSaveStore) {
    using Levels = JsonDictionary<int, std::string>;
    // JSON object keys are strings, so int keys travel as an array of key and value entries; -9999
    // comes back as an int and sorts before 1.
    Save().Save("LEVELS", Levels({{1, "one"}, {-9999, "totals"}}));
    const Levels loaded = Save().Load("LEVELS", Levels({{5, "default"}}));
    EXPECT_EQ(loaded.Dictionary(), (std::map<int, std::string>{{-9999, "totals"}, {1, "one"}}));
    EXPECT_EQ(nlohmann::json(loaded)["dictionary"].size(), 2u);

    // A key present twice is a bad record: logged by the store, the default stands.
    Save().Save("LEVELS", nlohmann::json::parse(
                              R"({"dictionary":[{"key":1,"value":"a"},{"key":1,"value":"b"}]})"));
    EXPECT_EQ(Save().Load("LEVELS", Levels({{5, "default"}})).Dictionary().size(), 1u);
}

TEST(DirectoryCreation, CreatesOnceAndAnswersNothingWhenItExists) {
    // The process id keeps test processes that run at once apart, and removing the root first
    // clears what an aborted run left behind.
    const auto root =
        std::filesystem::temp_directory_path() / ("qb_core_dirs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const auto nested = root / "a" / "b";
    EXPECT_EQ(DirectoryUtils::SafeCreateDirectory(nested), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // An empty result means that nothing was created, not that the directory is missing, so
    // callers can't rely on it for the path.
    EXPECT_EQ(DirectoryUtils::SafeCreateDirectory(nested), std::nullopt);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace qb
