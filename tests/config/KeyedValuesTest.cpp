/*
 * Tests the typed configuration values that are built from JSON entries and later overwritten by
 * fetched text. Load or FromJson builds the set, after which the static GetRCValue finds a value
 * by key and type without being handed the set. Activate puts a test document in force, and
 * OnFirebaseInited then carries it into each AppliedValue, so the document has to be active before
 * that call for the expectations to hold.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "RemoteConfigFixture.h"
#include "config/FirebaseRemoteConfigFetch.h"

using namespace qb;

class KeyedValues : public RemoteConfigFixture {
protected:
    // Makes the document the service's active configuration.
    void Activate(const std::string& json) {
        // The source has to be set before the fetch starts, and the worker has to finish before
        // activation is requested, or there would be no fetched document to activate. One frame
        // runs before the caller goes on.
        Service().SetSource(WriteDocument(json));
        Service().FetchAsync({});
        Service().WaitForWorkers();
        Service().ActivateAsync({});
        engine_->Step(1.0f / 60.0f);
    }
};

TEST_F(KeyedValues, AuthoredFileLoadsEveryValueTheGameReads) {
    auto fetch = FirebaseRemoteConfigFetch::Load(engine_->Assets());
    const nlohmann::json authored = nlohmann::json::parse(
        std::ifstream(QB_SOURCE_DIR "/assets/data/FirebaseRemoteConfigFetch.json"));
    EXPECT_EQ(fetch->Values().size(), authored.at("values").size()) << "every entry loads";
    for (const char* key : {"MergeShowLv", "MergeBoxPattern", "MergeLvupCount", "StartMergeCash"})
        EXPECT_NE(FirebaseRemoteConfigFetch::GetRCValue<RCValueBase>(key), nullptr) << key;
    auto* showLv = FirebaseRemoteConfigFetch::GetRCValue<RCValueInt>("MergeShowLv");
    ASSERT_NE(showLv, nullptr);
    EXPECT_EQ(showLv->AppliedValue, showLv->DefaultValue) << "applied equals default until fetched";
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueBool>("MergeShowLv"), nullptr)
        << "a value of another type is not handed out";
    EXPECT_NE(FirebaseRemoteConfigFetch::GetRCValue<RCValueString>("MergeBoxPattern"), nullptr);
    EXPECT_NE(FirebaseRemoteConfigFetch::GetRCValue<RCValueIntList>("MergeLvupCount"), nullptr);
}

TEST_F(KeyedValues, BrokenEntriesAreSkippedWithTheirFieldNamed) {
    auto doc = nlohmann::json::parse(R"({"values": [
        {"name": "RCGood", "type": "int", "default": 3},
        {"name": "RCGood", "type": "int", "default": 4},
        {"name": "RCWrongType", "type": "int", "default": "x"},
        {"name": "RCNoType", "default": 1},
        {"type": "bool", "default": true},
        {"name": "RCList", "type": "intList", "default": "1;2;x"}]})");
    auto fetch = FirebaseRemoteConfigFetch::FromJson(doc, "test.json");
    // Three of the six entries load: both RCGood entries and RCList. A repeated name stays in
    // Values() although lookups reach only the first one, while a default of the wrong type, a
    // missing type or a missing name drops the entry. Lookup keys leave out the RC prefix, so
    // RCGood is found as "Good".
    EXPECT_EQ(fetch->Values().size(), 3u);
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueInt>("Good")->DefaultValue, 3)
        << "the first asset of a key wins";
    // An unreadable piece costs only itself: "1;2;x" still loads, as {1, 2}.
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueIntList>("List")->DefaultValue,
              (std::vector<int>{1, 2}));
    EXPECT_TRUE(Logged("test.json: values[2].default"));
    EXPECT_TRUE(Logged("test.json: values[3].type"));
    EXPECT_TRUE(Logged("test.json: values[4].name"));
    EXPECT_EQ(FirebaseRemoteConfigFetch::FromJson(nlohmann::json::array(), "x")->Values().size(),
              0u);
}

TEST_F(KeyedValues, ApplyingReadsEachValueAndKeepsUnreadableOnes) {
    auto fetch = FirebaseRemoteConfigFetch::FromJson(nlohmann::json::parse(R"({"values": [
        {"name": "RCShow", "type": "int", "default": 0},
        {"name": "RCFlag", "type": "bool", "default": true},
        {"name": "RCList", "type": "intList", "default": "1,2"},
        {"name": "RCPairs", "type": "intStringPairList", "default": "1:a"},
        {"name": "RCMissing", "type": "int", "default": 5}]})"),
                                                     "test");
    int signals = 0;
    // OnFetched is static and the handler holds a reference to the local counter, so it is
    // connected before the values are applied and disconnected before the counter goes out of
    // scope.
    auto id = FirebaseRemoteConfigFetch::OnFetched().Connect([&] { ++signals; });
    // An int value takes the whole part of "3.7", whereas "perhaps" cannot be read as a bool, so
    // Flag keeps true and logs an error. Missing is left out on purpose.
    Activate(R"({"Show": "3.7", "Flag": "perhaps", "List": "x", "Pairs": "x"})");
    fetch->OnFirebaseInited();
    FirebaseRemoteConfigFetch::OnFetched().Disconnect(id);

    EXPECT_TRUE(fetch->IsAlreadyFetched);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueInt>("Show")->AppliedValue, 3);
    EXPECT_TRUE(FirebaseRemoteConfigFetch::GetRCValue<RCValueBool>("Flag")->AppliedValue);
    EXPECT_TRUE(Logged("[ R Error ] Flag"));
    EXPECT_TRUE(FirebaseRemoteConfigFetch::GetRCValue<RCValueIntList>("List")->AppliedValue.empty())
        << "an int-list asset takes the fetched list even when empty";
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueIntStringPairList>("Pairs")
                  ->AppliedValue.size(),
              1u)
        << "a pair list keeps its value when nothing parses";
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueInt>("Missing")->AppliedValue, 5)
        << "a key the service does not hold reads its default";
}
