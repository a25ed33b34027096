/*
 * Checks how the merge ad service turns SDK events into the callbacks of one request and into
 * events on the shared callback hub. Ready() builds the services, the drawing-mode facade and the
 * service, then runs frames until the first loads are done. A test shows an ad through the service
 * or the facade, steps past its end and compares the request's own log with what hub listeners
 * heard. The two differ on purpose in several cases, since a request can be over while the hub
 * still reports.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/MAXAdInit.h"
#include "analytics/Listen.h"
#include "analytics/UserEventSender.h"
#include "platform/AnalyticsServices.h"
#include "platform/Settings.h"

namespace adstest {
namespace {

// The merge ad service over the same SDK as the drawing-mode facade, which does the first loads.
class AdServiceTest : public AdsTest {
protected:
    // The order matters: services first, then the manager, then the service that is initialised on
    // top of them. With the default options the closing 18 frames outlast the 6 frames of load
    // latency. With fill=0 the service is initialised all the same but has no ad to show.
    std::shared_ptr<qb::MAXAdInit> Ready(
        const std::string& adOptions = "init_delay=0,latency=0.1,show_seconds=1") {
        StartServices(adOptions);
        AddMaxManager();
        qb::AdUnitSettings units;
        // These ids repeat the first ones of TestUnits(), so the service and the facade refer to
        // the same loaded ads.
        units._interAnd = "inter-unit";
        units._rewardedAnd = "reward-unit-0";
        units._bannerAnd = "banner-unit";
        auto service = std::make_shared<qb::MAXAdInit>(units);
        service->Initialize();
        qb::Locator::Register<qb::AdInitBase>(service);
        StepSeconds(0.3f);
        return service;
    }

    // Every callback of one request, in order.
    struct Calls {
        std::vector<std::string> log;
        // Logs the name and the amount together: a reward of 10 coins becomes "reward:coins:10".
        qb::AdInitBase::RewardCallback reward() {
            return [this](const std::string& n, int c) {
                log.push_back("reward:" + n + ":" + std::to_string(c));
            };
        }
        qb::AdInitBase::NameCallback named(const char* what) {
            return
                [this, what](const std::string& n) { log.push_back(std::string(what) + ":" + n); };
        }
        // For interstitial requests, whose callbacks carry no placement name.
        qb::AdInitBase::Callback plain(const char* what) {
            return [this, what] { log.push_back(what); };
        }
    };
};

TEST_F(AdServiceTest, RewardedRequestDuringAnInterstitialDoesNothingAndCallsNothing) {
    auto service = Ready();
    Calls inter, reward;
    service->ShowInterstitial(inter.plain("close"), inter.plain("failed"), inter.plain("pre"));
    ASSERT_TRUE(service->IsInterAdRunning);

    int hubEvents = 0;
    std::vector<engine::Subscription> keep;
    keep.push_back(qb::Listen(qb::AdCallBacks::Rewarded::OnPreShow(), [&] { ++hubEvents; }));
    keep.push_back(qb::Listen(qb::AdCallBacks::Rewarded::OnOpenFailed(),
                              [&](const std::string&) { ++hubEvents; }));
    // A rewarded ad is loaded, so the refusal below is due to the running interstitial and not to
    // a lack of ads.
    ASSERT_TRUE(service->IsRewardedReady());
    service->ShowRewarded("coins", 10, reward.reward(), reward.named("close"),
                          reward.named("failed"), reward.named("pre"));
    EXPECT_FALSE(service->IsRewardAdRunning);
    // 90 frames cover the one-second interstitial, which must still finish normally, and would
    // also reveal a late callback from the refused request.
    StepSeconds(1.5f);
    EXPECT_TRUE(reward.log.empty());
    EXPECT_EQ(hubEvents, 0);
    EXPECT_EQ(inter.log, (std::vector<std::string>{"pre", "close"}));
    EXPECT_FALSE(service->IsFullScreenAdRunning());
}

TEST_F(AdServiceTest, RewardReceivedEndsTheRequestSoTheLaterCloseCallsNothing) {
    auto service = Ready();
    std::vector<std::string> hubClosed;
    auto closedWatch = qb::Listen(qb::AdCallBacks::Rewarded::OnClosed(),
                                  [&](const std::string& n) { hubClosed.push_back(n); });
    Calls calls;
    service->ShowRewarded("coins", 10, calls.reward(), calls.named("close"), calls.named("failed"),
                          calls.named("pre"));
    EXPECT_TRUE(service->IsRewardAdRunning);
    StepSeconds(1.5f);
    // The reward settles the request, so its close callback stays silent although the ad is hidden
    // afterwards.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"pre:coins", "reward:coins:10"}));
    EXPECT_EQ(hubClosed, std::vector<std::string>{"coins"}) << "the hub still heard the close";
    EXPECT_FALSE(service->IsRewardAdRunning);
}

TEST_F(AdServiceTest, ClosedBeforeTheRewardCallsOnCloseOnly) {
    auto service = Ready();
    Sdk().SkipNextReward();
    Calls calls;
    service->ShowRewarded("coins", 10, calls.reward(), calls.named("close"), calls.named("failed"),
                          {});
    StepSeconds(1.5f);
    // Without a reward the request is still open when the ad is hidden, so this time the close
    // callback runs. The empty pre-show callback is accepted.
    EXPECT_EQ(calls.log, std::vector<std::string>{"close:coins"});
}

TEST_F(AdServiceTest, NotReadyInterstitialReachesEveryOpenFailedSubscriber) {
    auto service = Ready("init_delay=0,latency=0.1,fill=0");
    int first = 0, second = 0;
    auto a = qb::Listen(qb::AdCallBacks::Interstitial::OnOpenFailed(), [&] { ++first; });
    auto b = qb::Listen(qb::AdCallBacks::Interstitial::OnOpenFailed(), [&] { ++second; });
    Calls calls;
    service->ShowInterstitial(calls.plain("close"), calls.plain("failed"), calls.plain("pre"));
    // The failure is reported inside the call, before any frame runs, and the pre-show callback is
    // not reached.
    EXPECT_EQ(calls.log, std::vector<std::string>{"failed"});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(service->IsInterAdRunning);
    // The one-shot handler is gone: a later failure reaches the subscribers only.
    qb::AdCallBacks::Interstitial::OnOpenFailed().Emit();
    EXPECT_EQ(calls.log.size(), 1u);
    EXPECT_EQ(first, 2);
}

TEST_F(AdServiceTest, DisplayFailureCallsOnFailedAndTheUnitIsLoadedAgain) {
    auto service = Ready();
    Sdk().FailNextShows();
    Calls calls;
    service->ShowRewarded("gift", 1, calls.reward(), calls.named("close"), calls.named("failed"),
                          {});
    Step(2);
    EXPECT_EQ(calls.log, std::vector<std::string>{"failed:gift"});
    EXPECT_FALSE(service->IsRewardAdRunning);
    // The failed show used up the ad. Readiness after another 18 frames proves that a new load was
    // started without the caller asking.
    StepSeconds(0.3f);
    EXPECT_TRUE(service->IsRewardedReady());
}

TEST_F(AdServiceTest, InitialisingTwiceForwardsEachEventOnce) {
    auto service = Ready();
    service->Initialize();  // a second registration in the same run
    int loaded = 0;
    // Listening starts after the first load, so the count holds just the reload that follows the
    // show. Doubled forwarding would make it 2.
    auto watch = qb::Listen(qb::AdCallBacks::Interstitial::OnLoaded(), [&] { ++loaded; });
    auto* facade = qb::IAdManager::Instance();
    facade->ShowInterstitial({});
    StepSeconds(1.5f);  // shown, hidden, reloaded
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdServiceTest, ServiceMadeAfterTheSdkInitialisedCountsAsInitialised) {
    StartServices();
    Sdk().Initialize("");
    // The SDK has finished starting before the service exists, so its own initialised event is
    // already past. The service has to notice the state and announce it on the hub itself.
    Step(2);
    int announced = 0;
    auto watch = qb::Listen(qb::AdCallBacks::OnSdkInitialized(), [&] { ++announced; });
    auto service = std::make_shared<qb::MAXAdInit>();
    service->Initialize();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(announced, 1);
    // The test registers no event source of its own, yet one must be found and must report the
    // same initialised state.
    auto source = qb::Locator::Resolve<qb::AdEventSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsInitialized());
}

TEST_F(AdServiceTest, EachPaidImpressionReachesThePrimaryServiceTwice) {
    auto service = Ready();
    platform::AnalyticsServices analytics(Services().Analytics(), dir_.Path(),
                                          platform::Settings::FromJson(nlohmann::json::object()));
    engine_.CreateObject("UserEventSender")->AddComponent<qb::UserEventSender>();
    std::vector<qb::AdRevenuePaid> paid;
    auto watch = qb::Listen(qb::AdCallBacks::OnAdRevenuePaid(),
                            [&](const qb::AdRevenuePaid& p) { paid.push_back(p); });
    // Gives the sender a frame before the ad is shown.
    Step();

    qb::IAdManager::Instance()->ShowReward({}, {}, 0);
    StepSeconds(1.5f);
    // One shown ad gives two "ad_impression" events at the primary service, but one hub event and
    // one "adImpression" at the second service. The two event names are spelled differently, so
    // each count needs its own.
    EXPECT_EQ(CountPrimary("ad_impression"), 2);
    // An ASSERT, because the lines below read the first element.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Type, qb::AdType::Rewarded);
    EXPECT_EQ(paid[0].AdPlatform, "AppLovin");
    EXPECT_EQ(paid[0].AdUnitName, "reward-unit-0");
    EXPECT_EQ(paid[0].AdFormat, "REWARDED");
    EXPECT_EQ(paid[0].Currency, "USD");
    EXPECT_GT(paid[0].Value, 0.0);
    int secondImpressions = 0;
    for (const auto& e : analytics.Second().Log().Recent())
        secondImpressions += e.name == "adImpression";
    EXPECT_EQ(secondImpressions, 1);
}

}  // namespace
}  // namespace adstest
