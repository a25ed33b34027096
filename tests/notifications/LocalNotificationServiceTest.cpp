/*
 * Tests a notification service by itself, with no game around it. A notification is accepted only
 * when its channel has been registered, then waits in the pending list, which is mirrored to a
 * JSON file in the data directory, so the scheduling tests register a channel first or check the
 * refusal.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/LocalNotificationService.h"
#include "testkit/TempDirectory.h"

namespace {

using namespace std::chrono;

platform::LocalNotification On(const char* channel, const char* title) {
    platform::LocalNotification n;
    n.title = title;
    n.body = "b";
    n.fireTime = system_clock::now() + hours(1);
    n.channel = channel;
    return n;
}

platform::NotificationChannel Channel(const char* id) {
    platform::NotificationChannel channel;
    channel.id = id;
    return channel;
}

TEST(LocalNotificationService, ANotificationOnAnUnregisteredChannelIsDropped) {
    platform::LocalNotificationService service("", "");
    EXPECT_FALSE(service.Schedule(On("regularly", "t")));
    service.RegisterChannel(Channel("regularly"));
    EXPECT_TRUE(service.Schedule(On("regularly", "t")));
    EXPECT_FALSE(service.Schedule(On("other", "t")));
    EXPECT_EQ(service.Pending().size(), 1u);
}

TEST(LocalNotificationService, TheFileMirrorsThePendingListAndStartsEmpty) {
    testkit::TempDirectory dir;
    // The temporary stream closes at the end of this statement, so the stale entry is on disk
    // before the service is constructed and the first read shows that construction replaced it.
    std::ofstream(dir.Path() / "notifications.json") << R"([{"title":"stale"}])";
    platform::LocalNotificationService service(dir.Path(), "");
    auto read = [&] {
        return nlohmann::json::parse(std::ifstream(dir.Path() / "notifications.json"));
    };
    EXPECT_TRUE(read().empty());
    service.RegisterChannel(Channel("c"));
    service.Schedule(On("c", "first"));
    ASSERT_EQ(read().size(), 1u);
    EXPECT_EQ(read()[0]["title"], "first");
    EXPECT_EQ(read()[0]["channel"], "c");
    service.CancelAllScheduled();
    EXPECT_TRUE(read().empty());
}

TEST(LocalNotificationService, TheLaunchChannelIsKept) {
    EXPECT_EQ(platform::LocalNotificationService("", "regularly").LaunchChannel(), "regularly");
    EXPECT_EQ(platform::LocalNotificationService("", "").LaunchChannel(), "");
}

TEST(LocalNotificationService, LocalTimesAreFormattedToTheSecond) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 1;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 7;
    // With -1, mktime works out daylight saving for the date. The zero left by the initializer
    // would mean standard time, and in a zone on summer time in May the result would read
    // 10:05:07.
    local.tm_isdst = -1;
    auto t = system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(platform::LocalNotificationService::FormatLocal(t), "2026-05-01T09:05:07");
}

}  // namespace
