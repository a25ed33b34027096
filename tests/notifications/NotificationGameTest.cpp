/*
 * Runs reminder scheduling inside a whole game: a pause books a series built from the remote hours
 * and text numbers, and a resume cancels it. Tests change the remote values in memory before the
 * pause, since the series is built from them at that moment, then compare the manager's pending
 * list with what the driver and the JSON file report. Derived fixtures start the game with other
 * options, for ads, a launch from a reminder or another device language.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/RewardIntegrator.h"
#include "config/RemoteConfigDataStore.h"
#include "core/prefs/CountFromNotification.h"
#include "engine/Engine.h"
#include "notifications/NotificationManager.h"
#include "notifications/NotificationTexts.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;
using namespace std::chrono;

// The reminder scheduler in the running game: entered into the stage scene, where the start-up
// objects live, and paused and resumed through the driver.
class NotificationGame : public testkit::TestGame {
protected:
    // Entering the stage comes before the check for the manager. A fatal failure here makes the
    // framework skip the test body, so no test goes on to dereference a null Manager().
    void SetUp() override {
        TestGame::SetUp();
        ASSERT_TRUE(EnterStage());
        ASSERT_NE(Manager(), nullptr);
    }
    qb::NotificationManager* Manager() { return qb::NotificationManager::Instance(); }
    qb::RemoteConfigDataStore& Remote() { return *qb::RemoteConfigDataStore::Instance(); }
    void App(const char* event) { SendOk({{"cmd", "app"}, {"event", event}}); }
    // Returns a reference to the service's list, which follows later pauses and resumes. To
    // compare the state before and after an event, take a copy with Titles().
    const std::vector<platform::LocalNotification>& Pending() {
        return Manager()->Service().Pending();
    }
    json DriverList() { return SendOk({{"cmd", "notifications"}})["notifications"]; }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& n : Pending())
            titles.push_back(n.title);
        return titles;
    }
    // Text numbers count from 1 as in the remote list, so 3 reads index 2. Passing 0 would wrap to
    // a huge index, so callers pass the number they expect after any fallback.
    static std::string EnglishTitle(int number) {
        return qb::NotificationTexts::English()[static_cast<std::size_t>(number - 1)].Title;
    }
};

TEST_F(NotificationGame, PauseSchedulesEightReadableThroughTheDriverAndResumeCancelsThem) {
    EXPECT_TRUE(DriverList().empty());
    App("pause");
    json list = DriverList();
    ASSERT_EQ(list.size(), 8u);
    for (const auto& n : list) {
        EXPECT_EQ(n["channel"], "regularly");
        EXPECT_FALSE(n["title"].get<std::string>().empty());
        // A time such as 2026-05-01T20:50:00 has 19 characters: ten for the date, the T and eight
        // for the time.
        EXPECT_EQ(n["fire_time"].get<std::string>().size(), 19u) << n["fire_time"];
    }
    // The data directory holds the same list.
    json file = json::parse(std::ifstream(DataDir() / "notifications.json"));
    EXPECT_EQ(file.size(), 8u);
    EXPECT_EQ(file[0]["title"], list[0]["title"]);
    App("resume");
    EXPECT_TRUE(DriverList().empty());
    EXPECT_TRUE(json::parse(std::ifstream(DataDir() / "notifications.json")).empty());
}

TEST_F(NotificationGame, TwoPausesInARowLeaveOneSeries) {
    App("pause");
    App("pause");
    // The second pause replaces the first series; appending to it would leave 16.
    EXPECT_EQ(Pending().size(), 8u);
}

TEST_F(NotificationGame, FireTimesAreTheHoursLessTheRemoteMinutes) {
    Remote().PushHourList.Value = {12, 24};
    Remote().PushTimeDecreasing.Value = 10;
    // A clock that stands still, so the pause happens at a known instant.
    SendOk({{"cmd", "clock"}, {"now", "2026-05-01T09:00:00"}});
    // Read after the clock command, so this is the frozen instant from which the pause counts its
    // hours.
    const auto pausedAt = Engine().Clock().Now();
    App("pause");
    ASSERT_EQ(Pending().size(), 2u);
    // 12 hours less 10 minutes is 11:50, which from 09:00 gives 20:50 the same day. 24 hours less
    // 10 minutes is 23:50 and lands at 08:50 the next day.
    EXPECT_EQ(Pending()[0].fireTime - pausedAt, hours(11) + minutes(50));
    EXPECT_EQ(Pending()[1].fireTime - pausedAt, hours(23) + minutes(50));
    EXPECT_EQ(Pending()[0].smallIcon, Remote().PushIcon.Value);
    EXPECT_EQ(Pending()[0].largeIcon, "icon_l");
    json list = DriverList();
    EXPECT_EQ(list[0]["fire_time"], "2026-05-01T20:50:00");
    EXPECT_EQ(list[1]["fire_time"], "2026-05-02T08:50:00");
}

TEST_F(NotificationGame, TextNumbersRepeatOverTheHours) {
    Remote().PushHourList.Value = {12, 24, 48, 72};
    // The shorter list is cycled: hours 0 to 3 take entries 0, 1, 0, 1, which gives texts 3, 1, 3,
    // 1.
    Remote().PushTextNumberList.Value = {3, 1};
    App("pause");
    EXPECT_EQ(Titles(), (std::vector<std::string>{EnglishTitle(3), EnglishTitle(1), EnglishTitle(3),
                                                  EnglishTitle(1)}));
}

TEST_F(NotificationGame, MoreHoursThanTextsReuseTheTexts) {
    Remote().PushHourList.Value = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Remote().PushTextNumberList.Value = {8};
    App("pause");
    ASSERT_EQ(Pending().size(), 10u);
    // The tenth hour is beyond both the single text number and the eight texts, yet still gets
    // text 8.
    EXPECT_EQ(Pending()[9].title, EnglishTitle(8));
}

TEST_F(NotificationGame, AnOutOfRangeTextNumberFallsBackToTheFirstText) {
    Remote().PushHourList.Value = {12, 24};
    // One value just below and one just above the valid range of 1 to 8.
    Remote().PushTextNumberList.Value = {0, 9};
    App("pause");
    EXPECT_EQ(Titles(), (std::vector<std::string>{EnglishTitle(1), EnglishTitle(1)}));
}

TEST_F(NotificationGame, NothingIsScheduledOrCancelledWhileAnAdShows) {
    App("pause");
    // A copy, so the comparisons below are with the series as the first pause booked it.
    const auto series = Titles();
    ASSERT_EQ(series.size(), 8u);
    // The ad facade raises the flag; its pause and resume leave the series as it was.
    qb::RewardIntegrator::Instance()->SetNotificationAdState(true);
    EXPECT_TRUE(Manager()->IsAd);
    App("resume");
    EXPECT_EQ(Titles(), series);
    // With a single hour, a pause that booked again would leave one entry, so finding the eight
    // unchanged shows that this pause did nothing.
    Remote().PushHourList.Value = {12};
    App("pause");
    EXPECT_EQ(Titles(), series);
    // Once the ad is over the player's own return cancels them.
    qb::RewardIntegrator::Instance()->SetNotificationAdState(false);
    App("resume");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationGame, AnAdShownWithNothingPendingSchedulesNothing) {
    qb::RewardIntegrator::Instance()->SetNotificationAdState(true);
    App("pause");
    EXPECT_TRUE(Pending().empty());
}

// Interstitials allowed from the first level, with no pause between them.
class NotificationGameWithAds : public NotificationGame {
protected:
    // Writes the remote values to a file and passes its path to the game. The stream is a
    // temporary, so the file is complete before the path is handed over. An ad is set to last 30
    // seconds, longer than the few frames the test steps, so it is still showing until the test
    // finishes it.
    app::AppOptions Options() const override {
        const std::filesystem::path file = remoteDir_.Path() / "remote.json";
        std::ofstream(file) << json{
            {"InterstitialFirstShow", 1},
            {"InterstitialInterval", 0},
            {"InterstitialIntervalList",
             "0:0"}}.dump();
        app::AppOptions options;
        options.remoteConfig = file.string();
        options.ads = "init_delay=0,latency=0,show_seconds=30";
        return options;
    }
    // Belongs to the fixture, so the directory holding remote.json lasts as long as the game that
    // reads it.
    testkit::TempDirectory remoteDir_;
};

// While any full-screen ad is on screen, a pause (the player switching away mid-ad) books no
// reminder; once the ad is over the game pauses and resumes as usual.
TEST_F(NotificationGameWithAds, APauseWhileAFullScreenAdShowsSchedulesNothing) {
    // Both formats run in the same game, so the second round also depends on the first having
    // cleared the ad flag and the pending list.
    for (const char* format : {"rewarded", "interstitial"}) {
        SCOPED_TRACE(format);
        SendOk({{"cmd", "step"}, {"seconds", 1}});  // the units load
        if (std::string(format) == "rewarded")
            qb::RewardIntegrator::Instance()->ShowReward({});
        else
            qb::RewardIntegrator::Instance()->ShowInterstitial({}, 99);
        SendOk({{"cmd", "step"}, {"frames", 3}});  // the ad's displayed event has arrived
        ASSERT_EQ(SendOk({{"cmd", "ads"}})["showing"], true);
        App("pause");
        EXPECT_TRUE(Pending().empty());
        App("resume");
        // The finish command is followed by three frames before the flag is checked, which gives
        // the end of the ad time to reach the manager.
        SendOk({{"cmd", "ads"}, {"finish", true}});
        SendOk({{"cmd", "step"}, {"frames", 3}});
        EXPECT_FALSE(Manager()->IsAd) << "the ad is over";
        App("pause");
        // A full series here shows that the empty list above came from the ad and not from a pause
        // that never books.
        EXPECT_EQ(Pending().size(), 8u);
        App("resume");
        EXPECT_TRUE(Pending().empty());
    }
}

TEST_F(NotificationGame, ExtraNotificationsInTheFutureAreAddedAndPastOnesSkipped) {
    Remote().PushHourList.Value = {12};
    const auto now = Engine().Clock().Now();
    Manager()->AddData({"later", "body", "icon_x", [now] { return now + hours(2); }});
    // The three extras cover a time ahead, a time already past and no time function at all. Only
    // the first may be booked, and the two-hour margins keep the outcome independent of the
    // moments that pass before the pause.
    Manager()->AddData({"earlier", "body", "icon_x", [now] { return now - hours(2); }});
    Manager()->AddData({"no time", "body", "icon_x", {}});
    App("pause");
    ASSERT_EQ(Pending().size(), 2u);
    // Extras follow the hourly series, so with one remote hour the accepted extra is at index 1.
    EXPECT_EQ(Pending()[1].title, "later");
    EXPECT_EQ(Pending()[1].smallIcon, "icon_x");
    EXPECT_EQ(Pending()[1].fireTime, now + hours(2));
}

TEST_F(NotificationGame, APlainLaunchIsNotAReturnFromAReminder) {
    SendOk({{"cmd", "step"}, {"frames", 2}});
    EXPECT_FALSE(Manager()->SendEventOnOpenFromNotificationIfNeed());
    // Asking must not count either: the stored counter stays at 0 after the call above.
    EXPECT_EQ(qb::CountFromNotification::Value(), 0);
}

TEST_F(NotificationGame, TheChannelIsRegisteredAtStart) {
    SendOk({{"cmd", "step"}, {"frames", 2}});
    const auto& channels = Manager()->Service().Channels();
    ASSERT_EQ(channels.count("regularly"), 1u);
    EXPECT_EQ(channels.at("regularly").name, "regularly push");
    EXPECT_EQ(channels.at("regularly").description, "Notification is pushed regularly");
    EXPECT_EQ(channels.at("regularly").importance, 4);
}

// Starts the game as if the player had opened it from a reminder, the opposite of the plain launch
// tested above.
class ReminderLaunch : public NotificationGame {
protected:
    app::AppOptions Options() const override {
        app::AppOptions options;
        options.fromNotification = true;
        return options;
    }
};

TEST_F(ReminderLaunch, CountsOnceAndReportsTheReturn) {
    SendOk({{"cmd", "step"}, {"frames", 2}});
    // The count is already 1 before the test asks the manager anything, so the game made the check
    // itself during start-up.
    EXPECT_EQ(qb::CountFromNotification::Value(), 1);
    // Asking again in the same launch does not count it twice.
    EXPECT_TRUE(Manager()->SendEventOnOpenFromNotificationIfNeed());
    EXPECT_EQ(qb::CountFromNotification::Value(), 1);
    json events = SendOk({{"cmd", "events"}})["events"];
    int returns = 0;
    for (const auto& e : events)
        if (e["name"] == "from_push_1")
            ++returns;
    // A lower bound, because this test fixes the counter at one but not how many times the event
    // is reported.
    EXPECT_GE(returns, 1) << events.dump();
}

// Pairs a device language with the function that returns its expected texts. Holding the function
// instead of the list means the texts are fetched only when the test runs.
struct LanguageCase {
    const char* lang;
    const std::vector<qb::NotificationContent>& (*texts)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.lang;
}

class LanguageGame : public NotificationGame, public ::testing::WithParamInterface<LanguageCase> {
protected:
    app::AppOptions Options() const override {
        app::AppOptions options;
        options.language = GetParam().lang;
        return options;
    }
};

TEST_P(LanguageGame, TheDeviceLanguagePicksTheTexts) {
    Remote().PushHourList.Value = {12};
    // Text number 2 is index 1 in the expected list. Using a text other than the first keeps the
    // fallback to text 1 from passing unnoticed.
    Remote().PushTextNumberList.Value = {2};
    App("pause");
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].title, GetParam().texts()[1].Title);
    EXPECT_EQ(Pending()[0].body, GetParam().texts()[1].Body);
}

// Spanish has no texts of its own here and expects the English ones. The last argument names each
// case by its language code, which works because the codes are unique and purely alphabetic.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageGame,
                         ::testing::Values(LanguageCase{"ja", &qb::NotificationTexts::Japanese},
                                           LanguageCase{"zh", &qb::NotificationTexts::Chinese},
                                           LanguageCase{"en", &qb::NotificationTexts::English},
                                           LanguageCase{"es", &qb::NotificationTexts::English}),
                         [](const auto& info) { return std::string(info.param.lang); });

}  // namespace
