/*
 * Tests that fetched values outside their permitted range are refused one by one, while good
 * values in the same document still apply. Two paths are covered. RemoteConfigDataStore is a
 * component that declares ranges in code and takes in the document as frames run;
 * FirebaseRemoteConfigFetch reads its ranges from JSON entries and applies the active
 * configuration when OnFirebaseInited is called. Other tests walk through the declared values to
 * make sure that numbers and lists have a range at all.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RemoteConfigFixture.h"
#include "config/FirebaseRemoteConfigFetch.h"
#include "config/RemoteConfigDataStore.h"

using namespace qb;

namespace {

// Joins copies with commas and no trailing one: Repeated("24", 3) gives "24,24,24".
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += (i ? "," : "") + piece;
    return out;
}

}  // namespace

class RemoteBounds : public RemoteConfigFixture {
protected:
    // The source is set before the component is created, because the store does its own fetching
    // once frames run. The returned pointer belongs to the engine's object, so callers remove it
    // with engine_->Destroy.
    RemoteConfigDataStore* FetchStore(const std::string& document) {
        Service().SetSource(WriteDocument(document));
        auto* store =
            engine_->CreateObject("RemoteConfigDataStore")->AddComponent<RemoteConfigDataStore>();
        EXPECT_TRUE(RunUntil([&] { return store->IsAlreadyFetched(); })) << document.substr(0, 80);
        return store;
    }
    // For the keyed values, which do not fetch by themselves in these tests: the document must be
    // fetched and active before OnFirebaseInited is called.
    void Activate(const std::string& json) {
        Service().SetSource(WriteDocument(json));
        Service().FetchAsync({});
        Service().WaitForWorkers();
        Service().ActivateAsync({});
        engine_->Step(1.0f / 60.0f);
    }
};

// Each value outside what its readers take is refused with its name in the log, and the value
// it had stays; the values in range beside it apply.
TEST_F(RemoteBounds, ValuesOutsideTheirRangeAreLoggedAndTheCurrentValueKept) {
    struct Case {
        std::string key;
        std::string value;  // as JSON
    };
    // Strings carry their own quotes because the value is pasted into the document as raw JSON.
    // Several cases sit just past an accepted end, such as 101 against 100 for SkinProgressCount.
    // In "12,2147483647" and "1,9" a single bad element refuses the whole list. 1e30 still fits in
    // a float, so only the range check can stop it.
    const std::vector<Case> cases = {
        {"SkinProgressCount", "2000000000"},  // once built a present bar of two billion parts
        {"SkinProgressCount", "101"},
        {"PushTimeDecreasing", "2147483000"},
        {"PushTimeDecreasing", "-1441"},
        {"PushHourList", "\"" + Repeated("24", 10000) + "\""},  // once blocked the pause 105 s
        {"PushHourList", "\"" + Repeated("24", 100000) + "\""},
        {"PushHourList", "\"12,2147483647\""},
        {"PushHourList", "[12, 0]"},
        {"PushTextNumberList", "\"1,9\""},
        {"StageIdList", "\"" + Repeated("7", 1001) + "\""},
        {"RoomCost", "2147483647"},
        {"RoomCostUp", "-2147483647"},
        {"InterstitialFirstShow", "-3"},
        {"MiniGameBtnShowSpan", "0"},
        {"InterstitialInterval", "1e30"},
        {"HintAnimationDelay", "-1"},
        {"InterstitialIntervalList", "\"0:2147483647\""},
        {"InterstitialIntervalList", "\"" + Repeated("3:20", 1001) + "\""},
        {"OurNewAppName", "\"" + std::string(5000, 'x') + "\""},
        {"OurNewAppGifURL", "\"" + std::string(100, '[') + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value.substr(0, 40));
        auto* defaults = engine_->CreateObject("defaults")->AddComponent<RemoteConfigDataStore>();
        // Declared values only: the store made for the defaults stays unfetched.
        const std::string before = defaults->Find(c.key)->GetValue();
        engine_->Destroy(&defaults->Object());
        engine_->Step(1.0f / 60.0f);

        // Some keys occur in several cases, so without this a line logged for an earlier case
        // could satisfy the Logged check of a later one.
        ClearLog();
        auto* store =
            FetchStore("{\"" + c.key + "\": " + c.value + ", \"RoomRewardBtnPattern\": 2}");
        // Comparing the values as text lets one check serve ints, floats, lists and strings alike.
        EXPECT_EQ(store->Find(c.key)->GetValue(), before);
        EXPECT_EQ(store->RoomRewardBtnPattern.Value, 2) << "a value in range beside it applies";
        EXPECT_TRUE(Logged("remote value " + c.key));
        engine_->Destroy(&store->Object());
        engine_->Step(1.0f / 60.0f);
    }
}

TEST_F(RemoteBounds, ValuesAtTheEndsOfTheirRangeApply) {
    // The raw string is closed and reopened around Repeated, so the quotes of the JSON list come
    // from the literals on either side. All values share one document, which shows that none of
    // them causes another to be refused.
    auto* store = FetchStore(R"({"SkinProgressCount": 100, "PushTimeDecreasing": 60,
        "PushHourList": ")" + Repeated("8760", 64) +
                             R"(", "PushTextNumberList": "8,1",
        "RoomCost": 10000000, "MiniGameBtnShowSpan": 1, "InterstitialInterval": 86400})");
    EXPECT_EQ(store->SkinProgressCount.Value, 100);
    EXPECT_EQ(store->PushTimeDecreasing.Value, 60);
    EXPECT_EQ(store->PushHourList.Value, std::vector<int>(64, 8760));
    EXPECT_EQ(store->PushTextNumberList.Value, (std::vector<int>{8, 1}));
    EXPECT_EQ(store->RoomCost.Value, 10000000);
    EXPECT_EQ(store->MiniGameBtnShowSpan.Value, 1);
    EXPECT_FLOAT_EQ(store->InterstitialInterval.Value, 86400.0f);
}

// Every number and list the store declares has a range: a remote value without one is a
// value its readers were never asked about.
TEST_F(RemoteBounds, EveryNumberAndListOfTheStoreHasARange) {
    // No frame is stepped here, so the values still hold their declared defaults when they are
    // checked.
    auto* store =
        engine_->CreateObject("RemoteConfigDataStore")->AddComponent<RemoteConfigDataStore>();
    int checked = 0;
    for (const RemoteConfigData* v : store->Values()) {
        if (auto* i = dynamic_cast<const RemoteConfigDataInt*>(v)) {
            EXPECT_TRUE(i->Check) << v->name << " has no range";
            // Its own default is in range.
            if (i->Check) {
                // Check returns something that tests true when it refuses a value, so false here
                // means accepted.
                EXPECT_FALSE(i->Check(i->Value)) << v->name;
            }
            ++checked;
        } else if (auto* f = dynamic_cast<const RemoteConfigDataFloat*>(v)) {
            EXPECT_TRUE(f->Check) << v->name << " has no range";
            // EXPECT_TRUE records a failure but carries on, so this guard keeps an unset Check
            // from being called.
            if (f->Check) {
                EXPECT_FALSE(f->Check(f->Value)) << v->name;
            }
            ++checked;
        } else if (auto* l = dynamic_cast<const RemoteConfigDataListInt*>(v)) {
            EXPECT_TRUE(l->Check) << v->name << " has no range";
            if (l->Check) {
                EXPECT_FALSE(l->Check(l->Value)) << v->name;
            }
            ++checked;
        } else if (auto* t = dynamic_cast<const RemoteConfigDataListInterstitialTime*>(v)) {
            // Only the presence of the check is tested for this type, not whether it accepts the
            // default.
            EXPECT_TRUE(t->Check) << v->name << " has no range";
            ++checked;
        }
    }
    // Values that match none of the four casts are passed over uncounted. The lower limit keeps
    // the test from succeeding on an empty list or on casts that no longer match.
    EXPECT_GT(checked, 20);
}

// The keyed values take their range from the authored file: each number and list there has one.
TEST_F(RemoteBounds, EveryAuthoredKeyedNumberHasARangeThatHoldsItsDefault) {
    auto fetch = FirebaseRemoteConfigFetch::Load(engine_->Assets());
    int ranged = 0;
    for (const auto& v : fetch->Values()) {
        // Bools and strings are exempt. Any other value type, including one added later, must have
        // both ends in the authored file.
        if (dynamic_cast<const RCValueBool*>(v.get()) ||
            dynamic_cast<const RCValueString*>(v.get()))
            continue;
        EXPECT_TRUE(v->Min && v->Max) << v->Key << " has no min and max";
        ++ranged;
    }
    EXPECT_GT(ranged, 15);
    // Faulty ranges are logged as "values[i].range: ...", so the absence of that word shows that
    // loading the authored file reported none.
    EXPECT_FALSE(Logged("range"));
}

TEST_F(RemoteBounds, KeyedValuesOutsideTheirAuthoredRangeKeepTheirValue) {
    auto fetch = FirebaseRemoteConfigFetch::FromJson(nlohmann::json::parse(R"({"values": [
        {"name": "RCShow", "type": "int", "default": 10, "min": 0, "max": 1000},
        {"name": "RCCoin", "type": "double", "default": 100, "min": 0, "max": 1e15},
        {"name": "RCList", "type": "intList", "default": "1,2", "min": 1, "max": 50, "maxCount": 3},
        {"name": "RCPairs", "type": "intStringPairList", "default": "1:a", "min": 1, "max": 9},
        {"name": "RCText", "type": "string", "default": "[]"},
        {"name": "RCFine", "type": "int", "default": 1, "min": 0, "max": 5}]})"),
                                                     "test");
    // Show is above 1000, Coin is above 1e15 and the pair's number 10 is above 9. Each List
    // element lies within 1 to 50, but four elements exceed its maxCount of 3. Text has no
    // authored range and is refused all the same for its 70 opening brackets. Fine equals its max
    // of 5 and applies, so the upper end is inclusive.
    Activate(R"({"Show": 2147483647, "Coin": "1e300", "List": "1,2,3,4", "Pairs": "10:b",
                 "Text": ")" +
             std::string(70, '[') + R"(", "Fine": 5})");
    fetch->OnFirebaseInited();
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueInt>("Show")->AppliedValue, 10);
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueDouble>("Coin")->AppliedValue, 100.0);
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueIntList>("List")->AppliedValue,
              (std::vector<int>{1, 2}));
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueIntStringPairList>("Pairs")
                  ->AppliedValue.front()
                  .IntValue,
              1);
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueString>("Text")->AppliedValue, "[]");
    EXPECT_EQ(FirebaseRemoteConfigFetch::GetRCValue<RCValueInt>("Fine")->AppliedValue, 5);
    for (const char* key : {"Show", "Coin", "List", "Pairs", "Text"})
        EXPECT_TRUE(Logged(std::string("[ R Error ] ") + key)) << key;

    // A range that is not numbers, or upside down, is an authoring error of that entry.
    auto broken = FirebaseRemoteConfigFetch::FromJson(nlohmann::json::parse(R"({"values": [
        {"name": "RCA", "type": "int", "default": 1, "min": "low"},
        {"name": "RCB", "type": "int", "default": 1, "min": 5, "max": 2},
        {"name": "RCC", "type": "intList", "default": "1", "maxCount": 5000}]})"),
                                                      "broken.json");
    // A bad range drops the whole entry instead of loading it without limits. The third entry has
    // no min or max, so its maxCount alone is enough to reject it.
    EXPECT_TRUE(broken->Values().empty());
    EXPECT_TRUE(Logged("broken.json: values[0].range: min is not a number"));
    EXPECT_TRUE(Logged("broken.json: values[1].range: min is above max"));
    EXPECT_TRUE(Logged("broken.json: values[2].range: maxCount"));
}
