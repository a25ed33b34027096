#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/RoutineScheduler.h"
#include "engine/Signal.h"
#include "platform/AdFormat.h"
#include "platform/AdInfo.h"
#include "platform/AdSdkOptions.h"
#include "platform/AdViewEvents.h"
#include "platform/BannerPosition.h"
#include "platform/ConsentSdk.h"
#include "platform/FullScreenAdEvents.h"
#include "platform/ImmersiveAdSdk.h"

namespace engine {
class Engine;
}

namespace platform {

class AdPlaceholder;
class AdBannerView;

// Stand-in for the ad mediation SDK: banner, interstitial and rewarded units by id.
//
// Initialisation completes after a short delay of engine time. Loads take the configured
// latency and succeed when there is fill. Showing a ready full-screen ad puts the game in the
// background (application pause), draws a placeholder for a few seconds with a close control,
// then raises displayed, revenue, reward (rewarded ads watched to the end) and hidden, and
// resumes the game. A shown ad is used up: the unit must be loaded again. A banner, once
// created, loads by itself and reloads on a cycle; while shown it is drawn across the bottom.
//
// Every event is posted to the main thread, the way the real SDK hands its callbacks back, so
// a handler never runs inside the call that caused it. Unit ids and the SDK key are settings
// and never appear in the log.
//
// The stand-in also carries the second ad SDK (immersive display ads) and the consent SDK,
// which the game reaches alongside it.
class AdMediationSdk : public engine::Trackable {
public:
    explicit AdMediationSdk(AdSdkOptions options = {});
    ~AdMediationSdk();
    AdMediationSdk(const AdMediationSdk&) = delete;
    AdMediationSdk& operator=(const AdMediationSdk&) = delete;

    const AdSdkOptions& Options() const { return options_; }
    AdSdkOptions& MutableOptions() { return options_; }

    // Starts initialisation with the SDK key (a setting; never logged). A second call does
    // nothing. An empty key still initialises: the stand-in serves placeholder ads.
    void Initialize(const std::string& sdkKey);
    bool IsInitialized() const { return initialized_; }
    bool InitializationStarted() const { return started_; }
    // Raised once, when initialisation completes.
    engine::Signal<> OnSdkInitialized;

    // Per-format events.
    FullScreenAdEvents Interstitial;
    FullScreenAdEvents Rewarded;
    AdViewEvents Banner;
    AdViewEvents MRec;

    // Full-screen ads. Loading a unit that is loading, ready or showing does nothing. Showing a
    // unit that is not ready, or while another full-screen ad is up, raises display failed.
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {});
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {});

    // Banners. Showing or hiding takes effect at once (the same frame).
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool IsBannerShowing(const std::string& adUnitId) const;

    // Steering, for the `--ads` options' run-time counterparts (the driver's `ads` command).
    void SetFill(bool fill) { options_.fill = fill; }
    bool Fill() const { return options_.fill; }
    // The next `count` load requests fail whatever the fill.
    void FailNextLoads(int count = 1);
    // The next `count` ready ads fail to display.
    void FailNextShows(int count = 1);
    // The next rewarded ad closes before its reward.
    void SkipNextReward(int count = 1);
    // Ends the full-screen ad on screen now, as watched to the end (a skipped reward stays
    // skipped). False when none is up.
    bool EndCurrentAd();
    bool IsShowingFullScreenAd() const { return showing_.has_value(); }

    // For tools: fill, pending steering, initialisation, what is on screen and per-format
    // unit states. Units are counted, never named.
    nlohmann::json Describe() const;

    // Expires when this SDK is destroyed; subscribers that may outlive it check it before they
    // disconnect.

    ImmersiveAdSdk& Immersive() { return immersive_; }
    ConsentSdk& Consent() { return consent_; }

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        UnitState state = UnitState::Idle;
        engine::RoutineHandle pending;
        AdInfo info;
    };
    struct Showing {
        AdFormat format;
        std::string adUnitId;
        AdInfo info;
        bool skipReward = false;
        engine::ObjectHandle view;
    };
    struct BannerUnit {
        bool created = false;
        bool loaded = false;
        bool showing = false;
        engine::Color background = engine::Color::Black();
        AdInfo info;
        engine::RoutineHandle cycle;
        engine::ObjectHandle view;
    };
    using UnitKey = std::pair<AdFormat, std::string>;

    void Load(AdFormat format, const std::string& adUnitId);
    void FinishLoad(AdFormat format, const std::string& adUnitId, bool forcedFailure);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void FinishShow(bool watchedToEnd);
    void FailDisplay(AdFormat format, const std::string& adUnitId, const AdError& error,
                     const AdInfo& info);
    void LoadBanner(const std::string& adUnitId);
    void FinishBannerLoad(const std::string& adUnitId);
    void DrawBanner(BannerUnit& banner);
    FullScreenAdEvents& EventsOf(AdFormat format);
    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId) const;
    // Runs `work` on the main thread during the next frame, unless this SDK is gone by then.
    void Post(std::function<void()> work);
    engine::RoutineHandle After(float seconds, std::function<void()> work);
    bool SameEngine() const;

    AdSdkOptions options_;
    engine::Engine* engine_ = nullptr;  // the engine the views were made in
    bool started_ = false;
    bool initialized_ = false;
    engine::RoutineHandle pendingInit_;
    std::map<UnitKey, Unit> units_;
    std::map<std::string, BannerUnit> banners_;
    std::optional<Showing> showing_;
    ImmersiveAdSdk immersive_;
    ConsentSdk consent_;
};

}  // namespace platform
