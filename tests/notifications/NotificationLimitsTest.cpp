#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/RemoteConfigDataStore.h"
#include "notifications/NotificationManager.h"
#include "platform/LocalNotificationService.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestGame.h"

namespace {

using namespace std::chrono;
using nlohmann::json;
using platform::LocalNotificationService;

platform::LocalNotification At(int hour, std::string title) {
    platform::LocalNotification n;
    n.title = std::move(title);
    n.fireTime = system_clock::time_point{} + hours(24 * 365 * 60 + hour);
    n.channel = "regularly";
    return n;
}

// A phone keeps 64 pending: the stand-in keeps the 64 that fire first, whatever the order of
// scheduling.
TEST(NotificationLimits, AtMostSixtyFourArePendingAndTheOnesThatFireFirstStay) {
    LocalNotificationService service("", "");
    platform::NotificationChannel channel;
    channel.id = "regularly";
    service.RegisterChannel(channel);
    for (int hour = 1; hour <= 70; ++hour)
        service.Schedule(At(hour, "h" + std::to_string(hour)));
    ASSERT_EQ(service.Pending().size(), LocalNotificationService::kMaxPending);
    auto latest = [&service] {
        return std::max_element(
                   service.Pending().begin(), service.Pending().end(),
                   [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; })
            ->title;
    };
    EXPECT_EQ(latest(), "h64");
    // One that fires before the latest takes its place; one after it is refused.
    EXPECT_TRUE(service.Schedule(At(0, "early")));
    EXPECT_EQ(service.Pending().size(), 64u);
    EXPECT_EQ(latest(), "h63");
    EXPECT_FALSE(service.Schedule(At(500, "late")));
    EXPECT_EQ(service.Pending().size(), 64u);
    const auto titles = [&service] {
        std::vector<std::string> out;
        for (const auto& n : service.Pending())
            out.push_back(n.title);
        return out;
    }();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "early"), titles.end());
    EXPECT_EQ(std::find(titles.begin(), titles.end(), "late"), titles.end());
}

class NotificationLimitsGame : public testkit::TestGame {
protected:
    app::AppOptions Options() const override {
        const std::filesystem::path file = remoteDir_.Path() / "remote.json";
        std::string hours;
        for (int i = 0; i < 10000; ++i)
            hours += (i ? "," : "") + std::to_string(12 + i);
        std::ofstream(file) << json{
            {"PushHourList", hours},
            {"PushTimeDecreasing", 2147483000},
            {"PushTextNumberList",
             "1,2,2147483647"}}.dump();
        app::AppOptions options;
        options.remoteConfig = file.string();
        return options;
    }
    void SetUp() override {
        TestGame::SetUp();
        ASSERT_TRUE(EnterStage());
        ASSERT_NE(qb::NotificationManager::Instance(), nullptr);
    }
    qb::RemoteConfigDataStore& Remote() { return *qb::RemoteConfigDataStore::Instance(); }
    std::size_t PendingCount() {
        return SendOk({{"cmd", "notifications"}})["notifications"].size();
    }
    testkit::TempDirectory remoteDir_;
};

// Ten thousand remote hours once held the pause for 105 s, and an hour or a decrease near the
// int limit overflowed the fire times: the remote values are refused at the fetch and the
// default series is booked.
TEST_F(NotificationLimitsGame, RemoteHoursBeyondTheirRangeAreRefusedAndTheSeriesStaysTheDefault) {
    for (int i = 0; i < 120 && !Remote().IsAlreadyFetched(); ++i)
        SendOk({{"cmd", "step"}});
    ASSERT_TRUE(Remote().IsAlreadyFetched());
    EXPECT_EQ(Remote().PushHourList.Value.size(), 8u);
    EXPECT_EQ(Remote().PushTimeDecreasing.Value, 6);
    EXPECT_EQ(Remote().PushTextNumberList.Value.size(), 10u);
    SendOk({{"cmd", "app"}, {"event", "pause"}});
    EXPECT_EQ(PendingCount(), 8u);
    SendOk({{"cmd", "app"}, {"event", "resume"}});
}

// A list that reaches the scheduler some other way is still cut at what a phone keeps.
TEST_F(NotificationLimitsGame, ALongSeriesIsCutAtSixtyFour) {
    Remote().PushHourList.Value = std::vector<int>(5000, 24);
    SendOk({{"cmd", "app"}, {"event", "pause"}});
    EXPECT_EQ(PendingCount(), 64u);
    const json file = json::parse(std::ifstream(DataDir() / "notifications.json"));
    EXPECT_EQ(file.size(), 64u);
}

}  // namespace
