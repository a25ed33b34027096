/*
 * Checks that the rating panel asks for a review at most once per installation, and how the review
 * service answers. The panel stores its flag as soon as it is shown, then requests and launches on
 * engine time, so the tests show it, step the engine and read the service's counters. The last two
 * tests drive the service without a panel, to cover its delays, the single use of a request's info
 * and its destruction while a request is pending.
 */
#include "ExtrasFixture.h"
#include "drawing/extras/RatingPanel.h"
#include "platform/ReviewService.h"

namespace extrastest {
namespace {

class RatingTest : public ExtrasTest {
protected:
    // Null is allowed for the service: the panel then falls back on the installed one, if there is
    // one.
    qb::RatingPanel* Panel(platform::ReviewService* service) {
        auto* panel = Screen()->CreateChild("RatingPanel")->AddComponent<qb::RatingPanel>();
        panel->SetReviewService(service);
        return panel;
    }
};

TEST_F(RatingTest, TheReviewFlowIsRequestedAndLaunchedOnce) {
    platform::ReviewService service;
    qb::RatingPanel* panel = Panel(&service);
    panel->Show();
    // Read before any engine time passes. The fallback of -1 tells a key that was not written from
    // a stored value.
    EXPECT_EQ(Prefs().GetInt(qb::RatingPanel::ALREADY_RATED_KEY, -1), 1)
        << "stored before the service answers";
    EXPECT_TRUE(panel->IsRequesting());
    StepSeconds(1.0f);
    EXPECT_EQ(service.RequestCount(), 1);
    EXPECT_EQ(service.LaunchCount(), 1);
    EXPECT_FALSE(panel->IsRequesting());
    panel->Show();
    StepSeconds(1.0f);
    EXPECT_EQ(service.RequestCount(), 1);
}

TEST_F(RatingTest, AskedAtMostOncePerInstallationWhateverTheServiceDoes) {
    struct Case {
        const char* name;
        platform::ReviewService::Behaviour behaviour;
        // Flows that really launched; a launch that fails is not counted.
        int launches;
    };
    for (const Case& c : {Case{"request fails", {.failRequest = true}, 0},
                          Case{"launch fails", {.failLaunch = true}, 0}, Case{"works", {}, 1}}) {
        // Clears the flag left by the previous case, which would otherwise suppress this case's
        // request.
        Prefs().DeleteAll();
        platform::ReviewService service(c.behaviour);
        qb::RatingPanel* panel = Panel(&service);
        panel->Show();
        StepSeconds(1.0f);
        panel->Show();
        panel->Show();
        StepSeconds(1.0f);
        EXPECT_EQ(service.RequestCount(), 1) << c.name;
        EXPECT_EQ(service.LaunchCount(), c.launches) << c.name;
        EXPECT_TRUE(qb::RatingPanel::AlreadyRated()) << c.name;
        engine_.Destroy(&panel->Object());
        Step();
    }
}

TEST_F(RatingTest, ARatedInstallationIsNeverAskedAgainAfterARestart) {
    Prefs().SetInt(qb::RatingPanel::ALREADY_RATED_KEY, 1);
    platform::ReviewService service;
    Panel(&service)->Show();
    StepSeconds(1.0f);
    EXPECT_EQ(service.RequestCount(), 0);
}

TEST_F(RatingTest, WithoutAServiceTheFlagIsStillStored) {
    // Leaves the panel nothing to fall back on when it is given null below.
    platform::ReviewService::Install(nullptr);
    Panel(nullptr)->Show();
    EXPECT_TRUE(qb::RatingPanel::AlreadyRated());
}

TEST_F(RatingTest, TheInstalledServiceIsUsedWhenNoneIsGiven) {
    platform::ReviewService service;
    platform::ReviewService::Install(&service);
    Panel(nullptr)->Show();
    StepSeconds(1.0f);
    EXPECT_EQ(service.LaunchCount(), 1);
}

TEST_F(ExtrasTest, TheReviewStandInAnswersOnEngineTime) {
    platform::ReviewService service({.requestSeconds = 0.5f, .launchSeconds = 0.5f});
    std::optional<platform::ReviewService::RequestResult> result;
    service.RequestReviewFlow([&](const auto& r) { result = r; });
    // 0.4 s is short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s and passes it.
    StepSeconds(0.4f);
    EXPECT_FALSE(result.has_value());
    StepSeconds(0.2f);
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->Ok());
    int launchedSignals = 0;
    service.OnLaunched.Connect([&] { ++launchedSignals; });
    std::vector<bool> launches;
    // The first launch uses up the info, the second repeats it and the third passes one the
    // request did not hand out, hence true, false, false.
    service.LaunchReviewFlow(*result->info, [&](bool ok) { launches.push_back(ok); });
    service.LaunchReviewFlow(*result->info, [&](bool ok) { launches.push_back(ok); });
    service.LaunchReviewFlow({12345}, [&](bool ok) { launches.push_back(ok); });
    StepSeconds(0.6f);
    EXPECT_EQ(launches, (std::vector<bool>{true, false, false})) << "one request, one flow";
    EXPECT_EQ(launchedSignals, 1);
}

TEST_F(ExtrasTest, ADestroyedReviewServiceCallsNobodyBack) {
    bool called = false;
    {
        // The service dies at the end of this block with its request still pending, so the time
        // stepped afterwards would expose a late callback.
        platform::ReviewService service;
        service.RequestReviewFlow([&](const auto&) { called = true; });
    }
    StepSeconds(1.0f);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace extrastest
