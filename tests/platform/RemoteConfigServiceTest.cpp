#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "platform/RemoteConfigService.h"
#include "testkit/TempDirectory.h"

namespace {

using platform::RemoteConfigService;
using Status = RemoteConfigService::FetchStatus;

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    RemoteConfigServiceTest() {
        std::ofstream(dir_.Path() / "remote.json") << R"({"RoomCost": 250})";
        service_->SetSource((dir_.Path() / "remote.json").string());
    }
    void DrainMainThread() { engine_.Step(1.0f / 60.0f); }

    testkit::TempDirectory dir_;
    engine::Engine engine_;
    std::unique_ptr<RemoteConfigService> service_ =
        std::make_unique<RemoteConfigService>(engine_.MainThread());
};

// The dependency check's worker starts the fetch's worker: waiting must cover both.
TEST_F(RemoteConfigServiceTest, WaitingForTheWorkersCoversTheOnesTheyStart) {
    std::atomic<bool> fetched{false};
    service_->CheckDependenciesAsync(
        [this, &fetched](bool) { service_->FetchAsync([&fetched] { fetched = true; }); });
    service_->WaitForWorkers();
    EXPECT_EQ(service_->WorkerCount(), 0u);
    EXPECT_EQ(service_->LastFetchStatus(), Status::Success);
    DrainMainThread();
    EXPECT_TRUE(fetched);
    EXPECT_EQ(service_->GetValue("RoomCost").StringValue(), "");  // fetched, not yet active
}

TEST_F(RemoteConfigServiceTest, FinishedWorkersDoNotPileUp) {
    for (int i = 0; i < 40; ++i) {
        service_->FetchAsync({});
        while (service_->LastFetchStatus() == Status::Pending)
            std::this_thread::yield();
    }
    // Every finished worker is joined as the next one starts; at most the last may remain.
    EXPECT_LE(service_->WorkerCount(), 1u);
    service_->WaitForWorkers();
    EXPECT_EQ(service_->WorkerCount(), 0u);
}

// A completion posted by a worker for a service that is gone by the time the main thread runs
// it calls nothing.
TEST_F(RemoteConfigServiceTest, ACompletionForAServiceThatWentRunsNothing) {
    bool called = false;
    service_->FetchAsync([&called] { called = true; });
    service_->WaitForWorkers();
    service_.reset();
    DrainMainThread();
    EXPECT_FALSE(called);
}

// The source is read when a fetch starts: changing it afterwards does not change what that
// fetch reads.
TEST_F(RemoteConfigServiceTest, AFetchReadsTheSourceAsItWasWhenItStarted) {
    service_->FetchAsync({});
    service_->SetSource("");
    service_->WaitForWorkers();
    EXPECT_EQ(service_->LastFetchStatus(), Status::Success);
    EXPECT_EQ(service_->Source(), "");
}

}  // namespace
