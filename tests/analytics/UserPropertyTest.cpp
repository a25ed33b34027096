/*
 * Checks the stored user record: what is saved and read back, how its counters move, and which
 * events it raises. An Add call changes the matching total, session and day figures and then
 * announces the new values on a static signal, so a listener also hears records that a test
 * creates locally. Session and day steps clear their own counters and leave the totals. Tests of
 * storage go through ModelUserProperty and the fixture's stores, while most counter tests use a
 * local UserProperty to start from zero.
 */
#include <chrono>

#include "AnalyticsFixture.h"
#include "analytics/UserPropertyEventKind.h"

namespace qb::testing {
namespace {

using UserPropertyTest = AnalyticsTest;

// Parses the raw saved text instead of loading a model, so the tests see what was really written.
// With nothing saved it returns a null value.
nlohmann::json StoredRecord(platform::Stores& stores) {
    auto raw = stores.Save().RawValue(ModelUserProperty::SAVE_KEY);
    return raw ? nlohmann::json::parse(*raw) : nlohmann::json();
}

// Keeps a reference to the vector, which must therefore outlive every event raised while the
// connection stands.
void Capture(std::vector<UserPropertyEvent>& into) {
    UserProperty::OnEvent().Connect([&into](const UserPropertyEvent& e) { into.push_back(e); });
}

TEST_F(UserPropertyTest, NewInstallationStoresAZeroRecordWithUndefinedSegment) {
    Models::GetModel<ModelUserProperty>().Save();
    const nlohmann::json stored = StoredRecord(*stores_);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.at("SegmentID"), "undefined");
    EXPECT_FALSE(stored.contains("InterCounts"));
    // Numbers must be zero and containers empty. Other kinds of value, such as the segment's text,
    // are passed over.
    for (const auto& [name, value] : stored.items()) {
        if (value.is_number()) {
            EXPECT_EQ(value.get<double>(), 0.0) << name;
        } else if (value.is_array() || value.is_object()) {
            EXPECT_TRUE(value.empty()) << name;
        }
    }
    // A property added to the stored form has to raise this number.
    EXPECT_EQ(stored.size(), 34u);  // every stored property, InterCounts left out
}

TEST_F(UserPropertyTest, SavedRecordReadsBackUnchangedExceptInterCounts) {
    UserProperty& data = Record();
    data.SessionNumber = 3;
    data.DayNumber = 2;
    data.SegmentID = "seg-b";
    data.LastOpenTime = std::chrono::system_clock::time_point(std::chrono::seconds(1717243200));
    data.UserLtv = 1.25;
    data.Platform = "desktop";
    data.AddStartCount(7);
    data.AddUsedItemCount(7, "hint", 2);
    data.AddRewardCount("hint");
    data.AddInterCount();
    data.AddUsedCurrencyInGame(40);
    // Proves that the map was filled before saving, so finding it empty after the reload means
    // that storage dropped it.
    ASSERT_FALSE(data.InterCounts.empty());
    Models::GetModel<ModelUserProperty>().Save();

    // A second model has to read the store; asking for the shared one would compare the record
    // with itself.
    ModelUserProperty reloaded;
    reloaded.Load();
    EXPECT_TRUE(reloaded.IsLoaded());
    EXPECT_TRUE(reloaded.Data.InterCounts.empty());
    // The two records differ in InterCounts, but that map is left out of the JSON, so the
    // comparison still holds.
    EXPECT_EQ(nlohmann::json(reloaded.Data), nlohmann::json(data));
    EXPECT_EQ(reloaded.Data.LastOpenTime, data.LastOpenTime);
    EXPECT_EQ(reloaded.Data.GetStartCount(7), 1);
    EXPECT_EQ(reloaded.Data.InterCount, 1);
}

TEST_F(UserPropertyTest, ReadingMatchesNamesAndKeepsInitialValuesForAbsentOrDamagedOnes) {
    // Level records are stored as a list of pairs of id and record. The pair for level 5 is kept
    // and the text "broken" is skipped, so one bad entry does not cost the rest. A property of the
    // wrong type likewise keeps its initial value, and an unknown name is ignored.
    stores_->Save().Save<nlohmann::json>(
        ModelUserProperty::SAVE_KEY,
        {{"LevelMax", 9},
         {"Unknown", "x"},
         {"DayNumber", "not a number"},
         {"LevelDatas", {{5, {{"LevelID", 5}, {"StartCount", 4}}}, "broken"}}});
    ModelUserProperty model;
    model.Load();
    EXPECT_EQ(model.Data.LevelMax, 9);
    EXPECT_EQ(model.Data.DayNumber, 0);
    EXPECT_EQ(model.Data.SegmentID, "undefined");
    EXPECT_EQ(model.Data.GetStartCount(5), 4);
    EXPECT_EQ(model.Data.LevelDatas.size(), 1u);
    EXPECT_TRUE(Logged("'DayNumber' has the wrong type"));
    EXPECT_TRUE(Logged("a stored level record was skipped"));
}

TEST_F(UserPropertyTest, ARecordThatIsNotAnObjectStartsFreshAndIsLeftInTheStore) {
    stores_->Save().Save<nlohmann::json>(ModelUserProperty::SAVE_KEY, nullptr);
    ModelUserProperty model;
    model.Load();
    EXPECT_TRUE(model.IsLoaded());
    EXPECT_EQ(model.Data.SegmentID, "undefined");
    EXPECT_EQ(model.Data.SessionNumber, 0);
    // Loading falls back to a fresh record in memory but does not write it, so the stored text is
    // unchanged until something saves.
    EXPECT_EQ(stores_->Save().RawValue(ModelUserProperty::SAVE_KEY), "null");
}

TEST_F(UserPropertyTest, ReadingAMissingItemInsertsItWithZero) {
    UserProperty data;
    // This getter is not a pure read: it creates both the level record and the item entry, which
    // would then be saved with the rest.
    EXPECT_EQ(data.GetUsedItemCount(3, "x"), 0);
    EXPECT_EQ(data.FindLevel(3).UsedItemCounts, (std::map<std::string, int>{{"x", 0}}));
    EXPECT_EQ(data.FindLevel(3).LevelID, 3);
}

TEST_F(UserPropertyTest, StartCountRaisesTheFirstSessionCountOnlyInTheFirstSession) {
    struct Case {
        int sessionNumber;
        int expectedFirstSession;
    };
    // Session 0, before any session has been counted, is treated as the first session just like 1.
    // From 2 on the first-session count stays still.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 0}, Case{5, 0}}) {
        UserProperty data;
        data.SessionNumber = c.sessionNumber;
        data.AddStartCount(4);
        EXPECT_EQ(data.StartCountFirstSession, c.expectedFirstSession) << c.sessionNumber;
        EXPECT_EQ(data.GetStartCount(4), 1);
        // One start of level 4 raises four figures: the level's own, the total, the session's and
        // the day's.
        EXPECT_EQ(data.StartCount(), 1);
        EXPECT_EQ(data.StartCountCurrentSession(), 1);
        EXPECT_EQ(data.StartCountDay(), 1);
    }
}

TEST_F(UserPropertyTest, LevelCountsRaiseTheirEventWithTheCountsAfterTheChange) {
    std::vector<UserPropertyEvent> events;
    Capture(events);
    UserProperty data;
    data.SegmentID = "seg";
    data.SetLevelMax(8);
    data.SetLevelMax(3);  // keeps the larger
    data.AddCompleteCount(2);
    data.AddSessionCount();
    data.AddCompleteCount(3);
    data.AddGameOverCount(3);
    data.AddRetryCount(3);
    data.AddReviveCount(3);
    // Five events for two completions, a game over, a retry and a revive. Setting the highest
    // level and stepping the session raise none on this signal.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].Name, UserPropertyEventKind::COMPLETE);
    EXPECT_EQ(events[1].Total, 2);
    EXPECT_EQ(events[1].CurrentSession, 1);  // the session step started a fresh session record
    EXPECT_EQ(events[1].CurrentDay, 2);
    EXPECT_EQ(events[1].SessionNumber, 1);
    EXPECT_EQ(events[1].LevelMax, 8);
    EXPECT_EQ(events[1].SegmentID, "seg");
    EXPECT_EQ(events[2].Name, UserPropertyEventKind::GAME_OVER);
    EXPECT_EQ(events[3].Name, UserPropertyEventKind::RETRY);
    // AddRetryCount feeds the figure that GetRetireCount reads.
    EXPECT_EQ(data.GetRetireCount(3), 1);
    EXPECT_EQ(events[4].Name, UserPropertyEventKind::REVIVE);
    // The first completion happened in session 0 and the second in session 1, and both belong to
    // the first session.
    EXPECT_EQ(data.CompleteCountFirstSession, 2);
}

TEST_F(UserPropertyTest, SessionAndDayStepsResetTheirCountersAndAnnounceTheNewNumber) {
    std::vector<int> sessions, days;
    UserProperty::OnSessionStart().Connect([&](int n) { sessions.push_back(n); });
    UserProperty::OnDayStart().Connect([&](int n) { days.push_back(n); });
    UserProperty data;
    data.AddRewardCount("a");
    data.AddInterCount();
    data.AddUsedCurrencyInGame(5);
    data.AddStartCount(1);
    // Clears the session figures while the day's stay at 1, because a day can span several
    // sessions.
    data.AddSessionCount();
    EXPECT_EQ(data.RewardCountCurrentSession, 0);
    EXPECT_EQ(data.InterCountCurrentSession, 0);
    EXPECT_EQ(data.UsedCurrencyInGameCurrentSessionCount, 0);
    EXPECT_EQ(data.UsedCurrencyInGameCurrentSessionAmount, 0);
    EXPECT_EQ(data.StartCountCurrentSession(), 0);
    EXPECT_EQ(data.StartCountDay(), 1);
    EXPECT_EQ(data.RewardCountDay, 1);
    data.AddDayCount();
    // The second step shows that the announced number is the one after the increase: 1, then 2.
    data.AddDayCount();
    EXPECT_EQ(data.RewardCountDay, 0);
    EXPECT_EQ(data.UsedCurrencyInGameDayAmount, 0);
    EXPECT_EQ(data.StartCountDay(), 0);
    // Totals survive both kinds of step.
    EXPECT_EQ(data.StartCount(), 1);
    EXPECT_EQ(data.RewardCount, 1);
    EXPECT_EQ(sessions, std::vector<int>{1});
    EXPECT_EQ(days, (std::vector<int>{1, 2}));
}

TEST_F(UserPropertyTest, ItemsCountOnlyInThePseudoLevelsWithPerItemValues) {
    std::vector<UserPropertyEvent> events;
    Capture(events);
    UserProperty data;
    data.AddUsedItemCount(6, "hint", 2);
    data.AddSessionCount();
    data.AddUsedItemCount(6, "skip", 1);
    data.AddUsedItemCount(6, "hint", 3);
    // Using an item in level 6 creates no record for that level; the counts go to the total,
    // session and day records.
    EXPECT_EQ(data.LevelDatas.count(6), 0u);
    EXPECT_EQ(data.TotalUsedItemCount(), 6);
    EXPECT_EQ(data.UsedItemCounts().at("hint"), 5);
    ASSERT_EQ(events.size(), 3u);
    const UserPropertyEvent& last = events.back();
    EXPECT_EQ(last.Name, UserPropertyEventKind::USED_ITEM);
    // The total is 2 + 1 + 3 = 6. The session step came after the first 2, so the session holds 1
    // + 3 = 4, of which 3 are hints. The day was not stepped and keeps all 6, with 2 + 3 = 5
    // hints.
    EXPECT_EQ(last.Total, 6);
    EXPECT_EQ(last.CurrentSession, 4);
    EXPECT_EQ(last.CurrentDay, 6);
    EXPECT_EQ(last.SpecificKeyValues.at("item_name"), "hint");
    EXPECT_EQ(last.SpecificKeyValues.at("total_hint"), 5);
    EXPECT_EQ(last.SpecificKeyValues.at("current_session_hint"), 3);
    EXPECT_EQ(last.SpecificKeyValues.at("current_day_hint"), 5);
}

TEST_F(UserPropertyTest, ReservedNamesAndIdsAreRefusedSoTheSumsStayRight) {
    std::vector<UserPropertyEvent> events;
    Capture(events);
    UserProperty data;
    // The reserved item name and the reserved level id are both refused before anything is
    // counted: the sums stay at zero, no event is raised and a log entry is the one trace.
    data.AddUsedItemCount(1, LevelPlayData::TOTAL_COUNT_ID, 4);
    data.AddStartCount(UserProperty::TOTAL_COUNT_ID);
    EXPECT_EQ(data.TotalUsedItemCount(), 0);
    EXPECT_EQ(data.StartCount(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Logged("may not be named XXXXXXXX"));
    EXPECT_TRUE(Logged("refused the reserved level id -9999"));
}

TEST_F(UserPropertyTest, SpendingRewardsAndInterstitialsCarryTheirSpecificValues) {
    std::vector<UserPropertyEvent> events;
    Capture(events);
    // Must come before AddInterCount, which takes the mode name from the current screen.
    Models::GetModel<ModelScreenSequence>().Init("MAIN_GAME");
    UserProperty data;
    data.SessionNumber = 2;  // past the first session
    data.AddUsedCurrencyInGame(30);
    data.AddUsedCurrencyInGame(12);
    data.AddRewardCount("hint");
    data.AddRewardCount("hint");
    data.AddInterCount();
    EXPECT_EQ(data.UsedCurrencyInGameFirstSessionCount, 0);
    EXPECT_EQ(data.UsedCurrencyInGameFirstSessionAmount, 0);
    EXPECT_EQ(data.RewardCountFirstSession, 0);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].Name, UserPropertyEventKind::USED_CURRENCY_IN_GAME);
    EXPECT_EQ(events[1].Total, 2);
    // Total counts the two spends, while total_amount adds them up: 30 + 12 = 42.
    EXPECT_EQ(events[1].SpecificKeyValues.at("total_amount"), 42);
    EXPECT_EQ(events[3].SpecificKeyValues.at("reward_name"), "hint");
    EXPECT_EQ(events[3].SpecificKeyValues.at("specific_reward_count"), 2);
    // Index 4 is the interstitial, after two spends and two rewards.
    EXPECT_EQ(events[4].CurrentScreen, "MAIN_GAME");
    EXPECT_EQ(events[4].SpecificKeyValues.at("mode_name"), "MAIN_GAME");
    EXPECT_EQ(data.GetInterModeCount("MAIN_GAME"), 1);
    // A mode or reward that was not counted reads as zero.
    EXPECT_EQ(data.GetInterModeCount("HOME"), 0);
    EXPECT_EQ(data.GetRewardCount("none"), 0);
}

TEST_F(UserPropertyTest, EveryGameEventCarriesTheRecordsSegment) {
    std::vector<std::string> segments;
    GameEvents::OnEvent().Connect([&](const GameEvent& e) { segments.push_back(e.SegmentID); });
    GameEvents::Send("MERGE_GAME_OPEN");
    // Changed between two sends with the same listener connected: the segment is read from the
    // shared record at each send, so the second event already carries the new one.
    Record().SegmentID = "seg-7";
    GameEvents::Send("MERGE_GAME_OPEN");
    EXPECT_EQ(segments, (std::vector<std::string>{"undefined", "seg-7"}));
}

}  // namespace
}  // namespace qb::testing
