/*
 * Follows analytics events from their three sources, the game event bus, changes to the user
 * record and ad callbacks, to the logs of the primary and second services. UserEventSender listens
 * to the sources, its two handlers decide which bus events matter, and EventTracking builds the
 * parameter dictionaries and the extra labelled names. A test of forwarding must call StartSender
 * before it raises an event, and must register an ad source before that. The logs and preferences
 * are shared through the fixture, so tests that send in a loop mark the log's length first.
 */
#include "AnalyticsFixture.h"
#include "analytics/EventTracking.h"
#include "analytics/FindGameEventHandler.h"
#include "analytics/MergeEventHandler.h"
#include "analytics/TriggerCount.h"
#include "analytics/UserEventSender.h"

namespace qb::testing {
namespace {

// The event sender with both bus handlers, started on a live engine.
class EventTrackingTest : public AnalyticsTest {
protected:
    // The step gives the sender a frame to start in. Tests that use ad callbacks register their
    // source before this call, so that it is there when the sender starts.
    void StartSender() {
        Add<UserEventSender>("UserEventSender", std::vector<std::shared_ptr<GameEventHandler>>{
                                                    std::make_shared<MergeEventHandler>(),
                                                    std::make_shared<FindGameEventHandler>()});
        Step();
    }
    // Takes its argument by value, so a literal is moved into the shared pointer while a table row
    // passed in stays intact.
    static std::shared_ptr<GameParams> Params(GameParams params) {
        return std::make_shared<GameParams>(std::move(params));
    }
};

TEST_F(EventTrackingTest, LabelledEventsCarryParameterValuesInTheirNames) {
    StartSender();
    UserProperty& data = Record();
    // Plain assignment raises no event, so the counters can be prepared silently. The Add calls
    // are what produce the rows checked below.
    data.SessionNumber = 2;
    data.AddSessionCount();  // session 3
    // Set after AddSessionCount, which starts a fresh session record and would wipe the 2.
    // AddStartCount then raises 11, 2 and 4 to 12, 3 and 5, the numbers that end the three
    // START_COUNT labels.
    data.TotalLevel().StartCount = 11;
    data.CurrentSessionLevel().StartCount = 2;
    data.CurrentDayLevel().StartCount = 4;
    data.AddStartCount(12);
    GameEvents::Send("MERGE_GAME_LVUP", Params({{"merge_level", 7}}));

    EXPECT_EQ(Names(Primary()), (std::vector<std::string>{
                                    "SESSION_START", "SESSION_START_3", "START_COUNT",
                                    "START_COUNT_12", "START_COUNT_session_3", "START_COUNT_day_5",
                                    "MERGE_GAME_LVUP", "MERGE_GAME_LVUP_7"}));
    // A labelled event repeats the plain event's parameters.
    EXPECT_EQ(Named(Primary(), "START_COUNT_day_5")[0].params,
              Named(Primary(), "START_COUNT")[0].params);
    // Every forwarded row is also a design event of the second service.
    EXPECT_EQ(Named(Second(), "SESSION_START").size(), 1u);
    EXPECT_EQ(Named(Second(), "START_COUNT").size(), 1u);
    // The level was sent as the number 7 and arrives in the design event's fields as text.
    EXPECT_EQ(Named(Second(), "MERGE_GAME_LVUP")[0].params.at("fields").at("merge_level"), "7");
}

TEST_F(EventTrackingTest, ARewardCountIsAlsoLabelledByRewardNameAndCount) {
    StartSender();
    Record().AddRewardCount("hint");
    Record().AddRewardCount("hint");
    const auto names = Names(Primary());
    // There is one reward name, so its own count and the overall count are both 2 after the second
    // call, and each gives its own label.
    EXPECT_EQ(std::count(names.begin(), names.end(), "REWARD_COUNT_hint_2"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "REWARD_COUNT_2"), 1);
}

TEST_F(EventTrackingTest, LabelsNeedEveryParameterAndAnEmptyDictionaryNamesNothing) {
    EventParams params = EventParams::object();
    params["a"] = 1;
    params["b"] = nullptr;
    // Each entry pairs a parameter with a prefix. The empty list gives no name, and the second is
    // dropped because "missing" is absent. The third gives E, then x and 1, then an empty piece
    // for the null b, hence E_x_1_. The fourth has no prefix and gives E_1. A null value therefore
    // counts as present.
    const LabelList labels = {
        {}, {{"a", ""}, {"missing", ""}}, {{"a", "x"}, {"b", ""}}, {{"a", ""}}};
    EXPECT_EQ(EventTracking::LabelledNames("E", params, labels),
              (std::vector<std::string>{"E_x_1_", "E_1"}));
}

TEST_F(EventTrackingTest, GameEventDictionaryPadsNumbersAndKeepsItsFixedEntries) {
    GameEvent event;
    event.Name = "READY";
    event.Level = 12;
    event.MainLevel = 3;
    event.ID = 12345;
    event.RewardedCoinAmount = 50;
    event.SegmentID = "undefined";
    (*event.SpecificGameParams)["mode"] = "merge";
    (*event.SpecificGameParams)["level"] = 99;  // may not replace the fixed entry
    (*event.SpecificGameParams)["count"] = 4;
    // Levels are padded to four digits, 12 to 0012, and the id becomes text, while the coin amount
    // stays a number. The specific parameters follow the fixed entries with count before mode,
    // although mode was set first, and the count 4 turns into text.
    const EventParams dic = EventTracking::GameEventDic(event);
    EXPECT_EQ(dic.dump(),
              R"({"segmentId":"undefined","level":"0012","main_level":"0003","id":"12345",)"
              R"("rewardedCoinAmount":50,"count":"4","mode":"merge"})");
    EXPECT_TRUE(Logged("'level' clashes with a fixed entry"));
    // Every pair ends with a semicolon, the last one included.
    EXPECT_EQ(EventTracking::ParseEventValues(dic),
              "segmentId=undefined;level=0012;main_level=0003;id=12345;rewardedCoinAmount=50;"
              "count=4;mode=merge;");
}

TEST_F(EventTrackingTest, BusEventsCarryLevelAndSegmentAndTypedParameters) {
    StartSender();
    GameEvents::Send("READY", Params({{"mode", "draw"}}));
    const auto primary = Primary();
    // The label joins the mode and the padded level. The event was sent without a level, so 0
    // appears as 0000.
    ASSERT_EQ(Names(primary), (std::vector<std::string>{"READY", "READY_draw_0000"}));
    EXPECT_EQ(primary[0].params.at("level"), "0000");
    EXPECT_EQ(primary[0].params.at("segmentId"), "undefined");
    EXPECT_EQ(primary[0].params.at("rewardedCoinAmount"), 0);  // the typed value is kept
}

TEST_F(EventTrackingTest, OpeningTheMergeModeThreeTimesCountsItsTriggers) {
    StartSender();
    for (int i = 0; i < 3; ++i)
        GameEvents::Send("MERGE_GAME_OPEN");
    // Each send raises the trigger count before the label is built, so the first one already ends
    // in 1, not 0.
    EXPECT_EQ(Names(Primary()), (std::vector<std::string>{"MERGE_GAME_OPEN", "MERGE_GAME_OPEN_1",
                                                          "MERGE_GAME_OPEN", "MERGE_GAME_OPEN_2",
                                                          "MERGE_GAME_OPEN", "MERGE_GAME_OPEN_3"}));
    EXPECT_EQ(stores_->Prefs().GetInt("MERGE_GAME_OPEN_trigger_count", 0), 3);
    const auto design = Named(Second(), "MERGE_GAME_OPEN");
    ASSERT_EQ(design.size(), 3u);
    // The count is added to the design event as a number, unlike merge_level, which arrives as
    // text.
    EXPECT_EQ(design[2].params.at("fields").at("trigger_count"), 3);
}

TEST_F(EventTrackingTest, TriggerCountsContinueFromTheStoredPreference) {
    StartSender();
    // Stored after the sender has started, so the count must be read when the event arrives and
    // not cached at start-up: 41 becomes 42. The literal key in the last check pins down the
    // format that KeyOf builds, which stored counts depend on.
    stores_->Prefs().SetInt(TriggerCount::KeyOf("DAILY_MISSION_OPEN"), 41);
    GameEvents::Send("DAILY_MISSION_OPEN");
    EXPECT_EQ(Names(Primary()),
              (std::vector<std::string>{"DAILY_MISSION_OPEN", "DAILY_MISSION_OPEN_42"}));
    EXPECT_EQ(stores_->Prefs().GetInt("DAILY_MISSION_OPEN_trigger_count", 0), 42);
}

TEST_F(EventTrackingTest, MergeLevelUpsSendProgressionOnlyForIntegerLevels) {
    StartSender();
    struct Case {
        const char* event;
        GameParams params;
        std::vector<std::string> primary;
        std::vector<std::string> progression;  // second-service events besides the design one
    };
    // The number 7 and the text "12" both count as integers and give four-digit progression names.
    // "7a" still labels the primary event but sends no progression, and a missing level gives
    // neither. The tutorial's end has a fixed progression name that needs no parameter, and a
    // boost gets no label even though it carries an id.
    const std::vector<Case> cases = {
        {"MERGE_GAME_LVUP",
         {{"merge_level", 7}},
         {"MERGE_GAME_LVUP", "MERGE_GAME_LVUP_7"},
         {"Complete:LVUP:0007"}},
        {"MERGE_GAME_LVUP",
         {{"merge_level", "12"}},
         {"MERGE_GAME_LVUP", "MERGE_GAME_LVUP_12"},
         {"Complete:LVUP:0012"}},
        {"MERGE_GAME_LVUP", {}, {"MERGE_GAME_LVUP"}, {}},
        {"MERGE_GAME_LVUP", {{"merge_level", "7a"}}, {"MERGE_GAME_LVUP", "MERGE_GAME_LVUP_7a"}, {}},
        {"MERGE_GAME_STAGE_LV_UP",
         {{"merge_stage_level", 2}},
         {"MERGE_GAME_STAGE_LV_UP", "MERGE_GAME_STAGE_LV_UP_2"},
         {"Complete:STAGE_LVUP:0002"}},
        {"MERGE_GAME_TUTORIAL_END", {}, {"MERGE_GAME_TUTORIAL_END"}, {"Complete:LVUP:TUTORIAL"}},
        {"MERGE_GAME_BOOST", {{"boost_id", 3}}, {"MERGE_GAME_BOOST"}, {}},
    };
    for (const Case& c : cases) {
        // All the cases run through one started sender, so both logs are marked to keep earlier
        // rows, including the second service's start-up entry, out of the comparison.
        const std::size_t primaryMark = platform_->Analytics().Count();
        const std::size_t secondMark = analytics_->Second().Log().Count();
        GameEvents::Send(c.event, Params(c.params));
        EXPECT_EQ(Names(platform_->Analytics().Recent(primaryMark)), c.primary) << c.event;
        // The design event, named like the bus event, must come before the progression event.
        std::vector<std::string> expectedSecond = {c.event};
        expectedSecond.insert(expectedSecond.end(), c.progression.begin(), c.progression.end());
        EXPECT_EQ(Names(analytics_->Second().Log().Recent(secondMark)), expectedSecond) << c.event;
    }
}

TEST_F(EventTrackingTest, NamesNobodyHandlesReachNoService) {
    StartSender();
    GameEvents::Send("MERGE_GAME_OBJECT_MERGE");
    GameEvents::Send("GAME_START");
    GameEvents::Send("MISS_TAP");
    EXPECT_TRUE(Primary().empty());
    // With no ad source registered the second service starts straight away, which leaves this one
    // entry.
    EXPECT_EQ(Names(Second()), std::vector<std::string>{"initialize"});  // only the start-up
}

TEST_F(EventTrackingTest, HuntsRaisedByTheFindGameAreReported) {
    StartSender();
    // Enters through the handler's own static method instead of GameEvents::Send; the running
    // sender must still pick it up.
    FindGameEventHandler::SendEvent("HUNT", Params({{"target", "cat"}}));
    EXPECT_EQ(Names(Primary()), std::vector<std::string>{"HUNT"});
    EXPECT_EQ(Named(Second(), "HUNT")[0].params.at("fields").at("target"), "cat");
}

TEST_F(EventTrackingTest, APaidImpressionGoesToBothServicesByFormat) {
    struct Case {
        AdType type;
        const char* secondType;
        const char* ltvType;
    };
    // An MRec ad has no name of its own in the second service: it is still reported, with the type
    // "undefined" and an empty type for the revenue gain.
    for (const Case c :
         {Case{AdType::Interstitial, "interstitial", "interstitial"},
          Case{AdType::Rewarded, "rewarded_video", "reward"},
          Case{AdType::Banner, "banner", "banner"}, Case{AdType::MRec, "undefined", ""}}) {
        const std::size_t primaryMark = platform_->Analytics().Count();
        const std::size_t secondMark = analytics_->Second().Log().Count();
        // The format text is REWARDED in every case, so the differing types expected below can
        // come from the enum value alone.
        AdRevenuePaid ad{c.type, "AppLovin", "NetA", "unit-1", "hint", "REWARDED", 0.02, "USD"};
        // Called directly, so this test needs no started sender.
        EventTracking::TrackAd(ad);
        const auto primary = platform_->Analytics().Recent(primaryMark);
        ASSERT_EQ(Names(primary), std::vector<std::string>{"ad_impression"});
        EXPECT_EQ(primary[0].params, (nlohmann::json{{"ad_platform", "AppLovin"},
                                                     {"ad_source", "NetA"},
                                                     {"ad_unit_name", "unit-1"},
                                                     {"ad_placement", "hint"},
                                                     {"ad_format", "REWARDED"},
                                                     {"value", 0.02},
                                                     {"currency", "USD"}}));
        const auto second = analytics_->Second().Log().Recent(secondMark);
        ASSERT_EQ(Names(second), (std::vector<std::string>{"ad", "adImpression", "ltv_gain"}));
        EXPECT_EQ(second[0].params.at("ad_type"), c.secondType);
        // The second service is given the ad source, NetA, as its SDK name, not the ad platform.
        EXPECT_EQ(second[0].params.at("ad_sdk_name"), "NetA");
        EXPECT_EQ(second[0].params.at("placement"), "hint");
        // The same seven values as the primary event's parameters.
        EXPECT_EQ(second[1].params.at("fields").size(), 7u);
        EXPECT_EQ(second[2].params.at("fields"),
                  (nlohmann::json{{"revenue_value", 0.02}, {"type", c.ltvType}}));
    }
}

TEST_F(EventTrackingTest, AdCallbacksAreForwardedAndTheSecondServiceWaitsForTheSdk) {
    // False means that the ad SDK is not ready yet, so the second service must hold back its start
    // until OnSdkInitialized fires.
    auto ads = RegisterAdSource(false);
    StartSender();
    EXPECT_FALSE(analytics_->Second().IsInitialized());
    ads->OnSdkInitialized.Emit();
    EXPECT_TRUE(analytics_->Second().IsInitialized());

    ads->OnInterstitialLoaded.Emit();
    ads->OnInterstitialLoadFailed.Emit();
    ads->OnInterstitialOpenFailed.Emit();
    ads->OnAdRevenuePaid.Emit(
        AdRevenuePaid{AdType::Banner, "AppLovin", "NetB", "u", "", "BANNER", 0.001, "USD"});
    // A failed opening is reported under the name INTER_DISPLAY_FAILED.
    EXPECT_EQ(Names(Primary()),
              (std::vector<std::string>{"INTER_LOADED", "INTER_LOAD_FAILED", "INTER_DISPLAY_FAILED",
                                        "ad_impression"}));
    EXPECT_EQ(Primary()[0].params, nlohmann::json::object());
    EXPECT_EQ(Named(Second(), "INTER_DISPLAY_FAILED").size(), 1u);
}

TEST_F(EventTrackingTest, WithTheSdkAlreadyUpTheSecondServiceStartsAtOnce) {
    // The SDK was ready before the sender existed, so no signal is emitted here and the sender has
    // to check the state itself when it starts.
    RegisterAdSource(true);
    StartSender();
    EXPECT_TRUE(analytics_->Second().IsInitialized());
}

TEST_F(EventTrackingTest, ADestroyedSenderStopsForwarding) {
    auto ads = RegisterAdSource(true);
    StartSender();
    engine_->Destroy(engine_->FindByName("UserEventSender"));
    // Lets the destruction complete before the three sources are tried: the bus, an ad callback
    // and the user record.
    Step();
    GameEvents::Send("MERGE_GAME_OPEN");
    ads->OnInterstitialLoaded.Emit();
    Record().AddStartCount(1);
    EXPECT_TRUE(Primary().empty());
    // Silence in the log is not enough; the bus must also have no listener left, or a later event
    // would still call into the destroyed sender.
    EXPECT_TRUE(GameEvents::OnEvent().Empty());
}

}  // namespace
}  // namespace qb::testing
