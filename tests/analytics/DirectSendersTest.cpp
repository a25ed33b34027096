/*
 * Drives two event senders by calling their Post methods directly and reads what reached the
 * services from the fixture's logs. FirebaseEventSender turns level ends, push returns, shown ads,
 * purchases and ratings into named events, and takes the levels that earn an extra event from a
 * RemoteConfigDataStore. GameAnalyticsEventSender turns similar calls into progression, ad and
 * rating events of the second service. Both helper accessors create their component on first use,
 * so a test chooses whether the store exists before anything is sent.
 */
#include "AnalyticsFixture.h"
#include "analytics/FirebaseEventSender.h"
#include "analytics/GameAnalyticsEventSender.h"
#include "config/RemoteConfigDataStore.h"

namespace qb::testing {
namespace {

class DirectSendersTest : public AnalyticsTest {
protected:
    // Reuses one sender for the whole test, because a second one in the same engine would destroy
    // itself. The pointer is a plain reference to the added component and is not deleted here.
    FirebaseEventSender& Firebase() {
        if (!firebase_)
            firebase_ = Add<FirebaseEventSender>("FirebaseEventSender");
        return *firebase_;
    }
    // Created on demand so that a test can run with no store at all, simply by not calling this.
    RemoteConfigDataStore& RemoteStore() {
        if (!remote_)
            remote_ = Add<RemoteConfigDataStore>("RemoteConfigDataStore");
        return *remote_;
    }
    FirebaseEventSender* firebase_ = nullptr;
    RemoteConfigDataStore* remote_ = nullptr;
};

TEST_F(DirectSendersTest, ConversionEventsOnlyForTheConfiguredLevels) {
    RemoteStore();
    std::vector<std::string> conversions;
    for (int level = 1; level <= 45; ++level) {
        // The log keeps growing, so the count taken before the call lets Recent return just this
        // level's events.
        const std::size_t mark = platform_->Analytics().Count();
        // The stage id differs from the level, 105 for level 5, so a name built from the wrong
        // argument would fail the comparison.
        Firebase().PostLevelEnd(level, "stage", level + 100);
        for (const auto& name : Names(platform_->Analytics().Recent(mark)))
            if (name != "level_end")
                conversions.push_back(name);
    }
    EXPECT_EQ(conversions, (std::vector<std::string>{"level_5", "level_10", "level_15", "level_20",
                                                     "level_30", "level_40"}));

    // The sender has already posted 45 levels, yet the new list applies at once: level 3 now earns
    // level_3 and level 5 earns nothing extra.
    RemoteStore().ConversionPlayTimes.Value = {3};
    const std::size_t mark = platform_->Analytics().Count();
    Firebase().PostLevelEnd(3, "stage", 9);
    Firebase().PostLevelEnd(5, "stage", 9);
    EXPECT_EQ(Names(platform_->Analytics().Recent(mark)),
              (std::vector<std::string>{"level_end", "level_3", "level_end"}));
}

TEST_F(DirectSendersTest, LevelEndCarriesTextParametersAndTheMilestoneReachesAttribution) {
    RemoteStore();
    // Level 11 lies one below the threshold and sends nothing to attribution; level 12 meets it
    // and sends Reach_12.
    Firebase().SetTenjinSendLevel(12);
    Firebase().PostLevelEnd(11, "Bridge", 47);
    Firebase().PostLevelEnd(12, "Boat", 48);
    EXPECT_EQ(Primary()[0].params,
              (nlohmann::json{{"level", "11"}, {"stage_id", "47"}, {"stage_name", "Bridge"}}));
    EXPECT_EQ(Names(Attribution()), std::vector<std::string>{"Reach_12"});
}

TEST_F(DirectSendersTest, WithoutARemoteStoreLevelEndStillGoesOut) {
    // Level 5 earns level_5 when a store is present, so its absence here shows that just the extra
    // event is dropped.
    Firebase().PostLevelEnd(5, "stage", 1);
    EXPECT_EQ(Names(Primary()), std::vector<std::string>{"level_end"});
    EXPECT_TRUE(Logged("no remote-config store"));
}

TEST_F(DirectSendersTest, ReturnsFromNotificationsAreReportedUpToTheTenth) {
    for (int times = 1; times <= 11; ++times)
        Firebase().PostEventOnReturnFromPush(times);
    const auto names = Names(Primary());
    // The comparison is on whole names, so from_push_10 does not add to the ten plain events.
    EXPECT_EQ(std::count(names.begin(), names.end(), "from_push"), 10);
    EXPECT_EQ(std::count(names.begin(), names.end(), "from_push_10"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "from_push_11"), 0);
    EXPECT_EQ(names.back(), "from_push");  // the tenth return's plain event, nothing after

    const std::size_t mark = platform_->Analytics().Count();
    // Zero is refused: no event goes out and the log says why.
    Firebase().PostEventOnReturnFromPush(0);
    EXPECT_TRUE(platform_->Analytics().Recent(mark).empty());
    EXPECT_TRUE(Logged("is not a count"));
}

TEST_F(DirectSendersTest, MilestoneEventsAreNamedByTheirNumberThenSentPlain) {
    Firebase().PostEventOnINSTShownIfNeed(3);
    Firebase().PostEventOnRWDShownIfNeed(1);
    Firebase().PostEventOnBuyRoomItem(4);
    Firebase().PostEventOnPenSkinRWD();
    Firebase().PostEventOnRating(5);
    EXPECT_EQ(
        Names(Primary()),
        (std::vector<std::string>{"inst_times_3", "inst_shown", "rwd_times_1", "rwd_shown",
                                  "buy_room_item_4", "pen_skin_rwd_shown", "rating_5", "rating"}));
    // The star count travels as text, while an event without parameters carries an empty object,
    // not null.
    EXPECT_EQ(Primary().back().params, (nlohmann::json{{"star", "5"}}));
    EXPECT_EQ(Primary().front().params, nlohmann::json::object());
}

TEST_F(DirectSendersTest, SecondServiceGetsProgressionAdAndRatingEvents) {
    auto* sender = Add<GameAnalyticsEventSender>("GameAnalyticsEventSender");
    // Each level end gives two progression events, one for the level and one for the stage id.
    // Numbers are padded to three digits, so 5 becomes 005, and 1234 keeps all four.
    sender->PostLevelEnd(5, "stage", 47);
    sender->PostLevelEnd(1234, "stage", 7);
    sender->PostEventOnINSTShownIfNeed(2);
    // The first argument is the rating value, 4, and the second is the level that appears in the
    // name as 012.
    sender->PostEventOnRating(4, 12);
    const auto second = Second();
    EXPECT_EQ(Names(second),
              (std::vector<std::string>{
                  "Complete:Level_005:Level_Progress", "Complete:Id_047:Stage_Id_Progress",
                  "Complete:Level_1234:Level_Progress", "Complete:Id_007:Stage_Id_Progress", "ad",
                  "Rating:Level_012"}));
    // Index 4 is the ad, since the two level ends before it fill indexes 0 to 3.
    EXPECT_EQ(second[4].params, (nlohmann::json{{"kind", "ad"},
                                                {"action", "show"},
                                                {"ad_type", "interstitial"},
                                                {"ad_sdk_name", "MAX"},
                                                {"placement", ""},
                                                {"duration", 30}}));
    EXPECT_EQ(second[5].params.at("value"), 4.0);
}

TEST_F(DirectSendersTest, ASecondSenderDestroysItselfAndTheFirstStays) {
    FirebaseEventSender& first = Firebase();
    // Added directly because Firebase() would hand back the sender it already holds.
    Add<FirebaseEventSender>("FirebaseEventSender (2)");
    Step();
    EXPECT_EQ(FirebaseEventSender::Instance(), &first);
    EXPECT_EQ(engine_->FindByName("FirebaseEventSender (2)"), nullptr);
}

}  // namespace
}  // namespace qb::testing
