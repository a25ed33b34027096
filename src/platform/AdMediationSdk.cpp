/*
 * Plays the part of an ad mediation SDK inside the game: loads and shows succeed or fail as
 * AdSdkOptions says, after a delay, and listeners hear of it through event objects. A full-screen
 * unit moves from idle to loading, ready and showing, then back to idle, and a single full-screen
 * ad can be up at a time, held in showing_. Show opens an AdPlaceholder, whose end comes back
 * through FinishShow. Banners live apart in banners_, each reloading on its own timer and drawn by
 * AdBannerView. Initialize has to finish before a load can succeed.
 */
#include "platform/AdMediationSdk.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AdBannerView.h"
#include "platform/AdPlaceholder.h"

namespace platform {
namespace {

// The stand-in's own error codes; the game only tells failure from success.
constexpr int kNoFill = 204;
constexpr int kNotInitialized = -5;
constexpr int kForcedLoadFailure = -5001;
constexpr int kAlreadyShowing = -23;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -4205;
constexpr int kNoUnit = -6;

// What one impression of each format pays: typical figures, so analytics see sensible sums.
double RevenueOf(AdFormat format) {
    // US dollars per impression: a thousand interstitials add up to 12.50, a thousand banners to
    // 0.60.
    switch (format) {
        case AdFormat::Interstitial:
            return 0.0125;
        case AdFormat::Rewarded:
            return 0.0215;
        case AdFormat::Banner:
            return 0.0006;
        case AdFormat::MRec:
            return 0.0015;
    }
    return 0.0;
}

const char* Noun(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "medium rectangle";
    }
    return "ad";
}

// Shared by all rewarded ads, whatever their unit or placement.
const AdReward kReward{"Reward", 1};

}  // namespace

// The options are copied and not moved, so the other two initialisers can still read the
// parameter, in whatever order the members are declared.
AdMediationSdk::AdMediationSdk(AdSdkOptions options)
    : options_(options),
      immersive_(options.immersiveFill, options.latencySeconds),
      consent_(options.consent) {}

AdMediationSdk::~AdMediationSdk() {
    // Timers go first, since their work refers to this object: the start-up delay, the loads under
    // way and the banner cycles.
    pendingInit_.Cancel();
    for (auto& [key, unit] : units_)
        unit.pending.Cancel();
    for (auto& [id, banner] : banners_)
        banner.cycle.Cancel();
    // Views live in the engine; take them down only while that engine is still the current one.
    if (!SameEngine())
        return;
    if (showing_)
        if (engine::GameObject* view = showing_->view.Get())
            engine_->Destroy(view);
    for (auto& [id, banner] : banners_)
        if (engine::GameObject* view = banner.view.Get())
            engine_->Destroy(view);
}

bool AdMediationSdk::SameEngine() const {
    // engine_ may point to an engine that is already gone, so it is compared by address and not
    // dereferenced here. HasCurrent is asked before Current. The result is false if no engine was
    // ever used.
    return engine_ && engine::Engine::HasCurrent() && &engine::Engine::Current() == engine_;
}

void AdMediationSdk::Post(std::function<void()> work) {
    // Remembers the engine for the destructor. The work is wrapped in a check that this SDK still
    // exists, which is what lets callers capture `this` or a reference to one of its event members
    // without looking after their lifetime.
    engine_ = &engine::Engine::Current();
    engine_->MainThread().Post([self = engine::HandleOf(this), work = std::move(work)] {
        if (self.Get())
            work();
    });
}

engine::RoutineHandle AdMediationSdk::After(float seconds, std::function<void()> work) {
    // The same guard as in Post, for delayed work. The returned handle is what the destructor
    // cancels, so callers that may outlive their purpose store it.
    engine_ = &engine::Engine::Current();
    return engine_->Routines().After(seconds,
                                     [self = engine::HandleOf(this), work = std::move(work)] {
                                         if (self.Get())
                                             work();
                                     });
}

void AdMediationSdk::Initialize(const std::string& sdkKey) {
    // started_ is set at once, initialized_ after the delay, so a second call while the first is
    // still waiting starts nothing. The key has no effect beyond the log, which says whether one
    // was set and leaves out its value.
    if (started_)
        return;
    started_ = true;
    engine::Log::Info(std::string("ad mediation: initialising (") +
                      (sdkKey.empty() ? "no SDK key set" : "SDK key set") + ")");
    // started_ stays true in this mode, so a later Initialize does nothing either, and loads go on
    // failing with kNotInitialized.
    if (options_.initNever) {
        engine::Log::Info("ad mediation: configured never to finish initialising");
        return;
    }
    pendingInit_ = After(options_.initDelaySeconds, [this] {
        // Set before the event, so a listener that loads its first ad from OnSdkInitialized passes
        // the check in Load.
        initialized_ = true;
        engine::Log::Info("ad mediation: initialised");
        OnSdkInitialized.Emit();
    });
}

FullScreenAdEvents& AdMediationSdk::EventsOf(AdFormat format) {
    // Any format other than Rewarded ends up at Interstitial. The callers here pass the two
    // full-screen formats; banner code uses the Banner events directly.
    return format == AdFormat::Rewarded ? Rewarded : Interstitial;
}

AdInfo AdMediationSdk::MakeInfo(AdFormat format, const std::string& adUnitId) const {
    // The placement is left empty because it is not known until the ad is shown; Show fills it in
    // on its own copy.
    return AdInfo{adUnitId, AdFormatLabel(format), options_.networkName, "", RevenueOf(format)};
}

void AdMediationSdk::FailNextLoads(int count) {
    // Requests add up: 2 still open and 3 more make 5, while zero or a negative count changes
    // nothing. Interstitial, rewarded and banner loads all draw on this one number.
    options_.failLoads += count > 0 ? count : 0;
}

void AdMediationSdk::FailNextShows(int count) {
    // Used up by a show that has passed the ready check; a show refused earlier for another reason
    // does not count.
    options_.failShows += count > 0 ? count : 0;
}

void AdMediationSdk::SkipNextReward(int count) {
    options_.skipRewards += count > 0 ? count : 0;
}

// ---- full-screen ads ----

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(AdFormat::Interstitial, adUnitId);
}
bool AdMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Interstitial, adUnitId);
}
void AdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Interstitial, adUnitId, placement);
}
void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(AdFormat::Rewarded, adUnitId);
}
bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Rewarded, adUnitId);
}
void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Rewarded, adUnitId, placement);
}

bool AdMediationSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
    // find is used so that a question about an unknown unit answers false without adding an entry
    // for it.
    auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second.state == UnitState::Ready;
}

void AdMediationSdk::Load(AdFormat format, const std::string& adUnitId) {
    FullScreenAdEvents& events = EventsOf(format);
    if (adUnitId.empty()) {
        engine::Log::Error(std::string("ad mediation: ") + Noun(format) +
                           " load without a unit id");
        // Failures found during the call are posted and not raised inside it, so the caller has
        // returned before its own failure handler runs and a handler that retries does not nest.
        Post([&events] { events.OnAdLoadFailed.Emit("", AdError{kNoUnit, "No ad unit id"}); });
        return;
    }
    if (!initialized_) {
        Post([&events, adUnitId] {
            events.OnAdLoadFailed.Emit(adUnitId, AdError{kNotInitialized, "SDK not initialized"});
        });
        return;
    }
    Unit& unit = units_[{format, adUnitId}];
    // A unit that is loading, ready or showing ignores a further load and raises no event for it;
    // whoever asked still gets the result of the load under way.
    if (unit.state != UnitState::Idle)
        return;
    unit.state = UnitState::Loading;
    // Decided when the load is requested, not when it ends. Forced failures are thus handed out in
    // the order of the requests, and a FailNextLoads during the delay touches later loads alone.
    const bool forcedFailure = options_.failLoads > 0;
    if (forcedFailure)
        --options_.failLoads;
    unit.pending = After(options_.latencySeconds, [this, format, adUnitId, forcedFailure] {
        FinishLoad(format, adUnitId, forcedFailure);
    });
}

void AdMediationSdk::FinishLoad(AdFormat format, const std::string& adUnitId, bool forcedFailure) {
    Unit& unit = units_[{format, adUnitId}];
    if (unit.state != UnitState::Loading)
        return;
    FullScreenAdEvents& events = EventsOf(format);
    if (forcedFailure || !options_.fill) {
        // Back to idle before the event, so a listener can call Load again from its failure
        // handler; in the loading state that retry would be ignored.
        unit.state = UnitState::Idle;
        AdError error = forcedFailure ? AdError{kForcedLoadFailure, "Ad load failed"}
                                      : AdError{kNoFill, "No Fill"};
        events.OnAdLoadFailed.Emit(adUnitId, error);
        return;
    }
    unit.state = UnitState::Ready;
    unit.info = MakeInfo(format, adUnitId);
    events.OnAdLoaded.Emit(adUnitId, unit.info);
}

void AdMediationSdk::FailDisplay(AdFormat format, const std::string& adUnitId, const AdError& error,
                                 const AdInfo& info) {
    engine::Log::Error(std::string("ad mediation: ") + Noun(format) + " ad failed to display (" +
                       error.Message + ")");
    // The info passed on carries the placement, so the listener can tell which request failed. The
    // state of the unit is the caller's business.
    FullScreenAdEvents& events = EventsOf(format);
    Post(
        [&events, adUnitId, error, info] { events.OnAdDisplayFailed.Emit(adUnitId, error, info); });
}

void AdMediationSdk::Show(AdFormat format, const std::string& adUnitId,
                          const std::string& placement) {
    AdInfo info = MakeInfo(format, adUnitId);
    info.Placement = placement;
    // Checked before readiness and without touching the unit, so an ad that was ready stays ready
    // and can be shown after the current one closes.
    if (showing_) {
        FailDisplay(format, adUnitId, {kAlreadyShowing, "Another ad is already showing"}, info);
        return;
    }
    if (!IsReady(format, adUnitId)) {
        FailDisplay(format, adUnitId, {kNotReady, "Ad not ready"}, info);
        return;
    }
    Unit& unit = units_[{format, adUnitId}];
    if (options_.failShows > 0) {
        --options_.failShows;
        unit.state = UnitState::Idle;  // the failed ad is used up, like a real one
        FailDisplay(format, adUnitId, {kDisplayFailed, "Ad display failed"}, info);
        return;
    }
    unit.state = UnitState::Showing;
    const bool rewarded = format == AdFormat::Rewarded;
    // Interstitials leave the count alone. The choice is stored in showing_ because the reward is
    // not settled until FinishShow.
    const bool skipReward = rewarded && options_.skipRewards > 0;
    if (skipReward)
        --options_.skipRewards;
    // Filled in before the pause is sent, so code that reacts to the pause already finds an ad
    // showing. The view handle is empty until the placeholder exists.
    showing_ = Showing{format, adUnitId, info, skipReward, {}};
    engine::Log::Info(std::string("ad mediation: showing a ") + Noun(format) + " ad");

    engine::Engine& engine = engine::Engine::Current();
    engine_ = &engine;
    // The ad takes over the screen: the game is in the background until it closes.
    engine.SendApplicationPause(true);
    // The pause just sent also reaches NotificationManager, which leaves its reminders alone if
    // IsAd is set by then. WhileAlive ties the callback to this SDK, as the placeholder belongs to
    // the engine and may outlast it.
    AdPlaceholder* view = AdPlaceholder::Create(
        engine, rewarded, options_.showSeconds,
        engine::WhileAlive(
            this, [](AdMediationSdk& sdk, bool watchedToEnd) { sdk.FinishShow(watchedToEnd); }));
    showing_->view = engine::ObjectHandle(&view->Object());

    FullScreenAdEvents& events = EventsOf(format);
    // Posted, so Show returns before its listeners run. A full-screen ad pays when it is
    // displayed, not when it is loaded.
    Post([&events, adUnitId, info] {
        events.OnAdDisplayed.Emit(adUnitId, info);
        events.OnAdRevenuePaid.Emit(adUnitId, info);
    });
}

void AdMediationSdk::FinishShow(bool watchedToEnd) {
    // showing_ is emptied right below, so a second end of the same ad stops here and cannot pay a
    // reward twice.
    if (!showing_)
        return;
    Showing shown = std::move(*showing_);
    showing_.reset();
    // Idle before the events go out, so a listener can load the next ad from OnAdHidden. The shown
    // ad is used up and has to be loaded again.
    units_[{shown.format, shown.adUnitId}].state = UnitState::Idle;
    const bool rewarded = shown.format == AdFormat::Rewarded;
    // Three conditions must hold. A rewarded ad watched to its end but marked by SkipNextReward
    // still closes normally, with OnAdHidden and no reward.
    const bool reward = rewarded && watchedToEnd && !shown.skipReward;
    if (rewarded && !reward)
        engine::Log::Info("ad mediation: rewarded ad closed before its reward");
    engine::Log::Info(std::string("ad mediation: ") + Noun(shown.format) + " ad closed");
    FullScreenAdEvents& events = EventsOf(shown.format);
    // The order matters to listeners: the reward comes before OnAdHidden, so by the time the ad is
    // reported closed it is settled whether the player earned anything.
    Post([&events, reward, id = shown.adUnitId, info = shown.info] {
        if (reward)
            events.OnAdReceivedReward.Emit(id, kReward, info);
        events.OnAdHidden.Emit(id, info);
        // Back in the foreground once the ad's own callbacks have run.
        engine::Engine::Current().SendApplicationPause(false);
    });
}

bool AdMediationSdk::EndCurrentAd() {
    if (!showing_)
        return false;
    engine::GameObject* view = showing_->view.Get();
    // If the view has disappeared by other means there is nobody left to report the end, so
    // FinishShow is called directly; otherwise showing_ would stay set and block later shows.
    AdPlaceholder* placeholder = view ? view->GetComponent<AdPlaceholder>() : nullptr;
    if (placeholder)
        placeholder->End(true);  // reports back through FinishShow
    else
        FinishShow(true);
    return true;
}

// ---- banners ----

void AdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (adUnitId.empty()) {
        engine::Log::Error("ad mediation: banner without a unit id");
        return;
    }
    if (position != BannerPosition::BottomCenter)
        engine::Log::Info("ad mediation: the stand-in draws every banner at the bottom");
    BannerUnit& banner = banners_[adUnitId];
    // Keeps one load cycle per unit. A second cycle would overwrite the stored timer handle, and
    // the first could then no longer be cancelled.
    if (banner.created)
        return;
    banner.created = true;
    LoadBanner(adUnitId);
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.created) {
        engine::Log::Error("ad mediation: background colour for a banner that was not created");
        return;
    }
    // Stored even when nothing is drawn, because DrawBanner uses it for the next view. A view on
    // screen is recoloured as well.
    it->second.background = color;
    if (engine::GameObject* view = it->second.view.Get())
        if (auto* banner = view->GetComponent<AdBannerView>())
            banner->SetBackground(color);
}

void AdMediationSdk::LoadBanner(const std::string& adUnitId) {
    const bool forcedFailure = options_.failLoads > 0;
    if (forcedFailure)
        --options_.failLoads;
    // cycle holds whichever timer is pending, first the load delay and then the refresh, so one
    // Cancel stops the chain. With a delay of 1 s and a refresh of 30 s, a load finishes every 31
    // s.
    banners_[adUnitId].cycle = After(options_.latencySeconds, [this, adUnitId, forcedFailure] {
        BannerUnit& banner = banners_[adUnitId];
        // Initialisation is checked when the delay ends, unlike in Load, so a banner created
        // shortly before the SDK is up can still succeed. A failure leaves banner.loaded as it
        // was, and an ad drawn earlier stays on screen.
        if (forcedFailure || !options_.fill || !initialized_) {
            AdError error = !initialized_   ? AdError{kNotInitialized, "SDK not initialized"}
                            : forcedFailure ? AdError{kForcedLoadFailure, "Ad load failed"}
                                            : AdError{kNoFill, "No Fill"};
            Banner.OnAdLoadFailed.Emit(adUnitId, error);
        } else {
            FinishBannerLoad(adUnitId);
        }
        // Banners keep themselves fresh (and retry after a failure) on their own cycle.
        banner.cycle =
            After(options_.bannerRefreshSeconds, [this, adUnitId] { LoadBanner(adUnitId); });
    });
}

void AdMediationSdk::FinishBannerLoad(const std::string& adUnitId) {
    BannerUnit& banner = banners_[adUnitId];
    // Set before DrawBanner, which passes it on to the view to replace the house ad.
    banner.loaded = true;
    banner.info = MakeInfo(AdFormat::Banner, adUnitId);
    if (banner.showing)
        DrawBanner(banner);
    Banner.OnAdLoaded.Emit(adUnitId, banner.info);
    // An impression needs a visible banner. One loaded while hidden pays later, in ShowBanner.
    if (banner.showing)
        Banner.OnAdRevenuePaid.Emit(adUnitId, banner.info);
}

void AdMediationSdk::DrawBanner(BannerUnit& banner) {
    // Reuses the view as long as its handle still finds one; after HideBanner, or if the object
    // was destroyed, a new one is created with the stored colour.
    if (engine::GameObject* view = banner.view.Get()) {
        view->SetActive(true);
        if (auto* drawn = view->GetComponent<AdBannerView>())
            drawn->SetLoaded(banner.loaded);
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    engine_ = &engine;
    AdBannerView* view = AdBannerView::Create(engine, banner.background, banner.loaded);
    banner.view = engine::ObjectHandle(&view->Object());
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.created) {
        engine::Log::Error("ad mediation: show of a banner that was not created");
        return;
    }
    BannerUnit& banner = it->second;
    // Read before the flag changes, so repeated calls do not pay for the same impression again.
    // Without a loaded ad the strip shows the house ad and pays nothing until FinishBannerLoad.
    const bool wasShowing = banner.showing;
    banner.showing = true;
    DrawBanner(banner);
    if (!wasShowing && banner.loaded)
        Post([this, adUnitId, info = banner.info] { Banner.OnAdRevenuePaid.Emit(adUnitId, info); });
}

void AdMediationSdk::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end())
        return;
    // The load cycle keeps running while the banner is hidden, so a fresh ad can be waiting when
    // it is shown again.
    it->second.showing = false;
    if (engine::GameObject* view = it->second.view.Get()) {
        view->SetActive(false);  // gone this frame, freed at its end
        view->GetEngine().Destroy(view);
    }
    // The destroyed object lasts until the end of the frame. Dropping the handle now makes a
    // ShowBanner in the same frame build a new view and not revive one about to be freed.
    it->second.view.Reset();
}

bool AdMediationSdk::IsBannerShowing(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second.showing;
}

// ---- tools ----

nlohmann::json AdMediationSdk::Describe() const {
    // Counts the units of one format in one state; a true comparison adds 1. One interstitial unit
    // loading and two ready give {"loading": 1, "ready": 2}, while idle and showing units appear
    // in neither.
    auto count = [this](AdFormat format, UnitState state) {
        int n = 0;
        for (const auto& [key, unit] : units_)
            n += key.first == format && unit.state == state;
        return n;
    };
    auto units = [&](AdFormat format) {
        return nlohmann::json{{"loading", count(format, UnitState::Loading)},
                              {"ready", count(format, UnitState::Ready)}};
    };
    int bannersShown = 0;
    for (const auto& [id, banner] : banners_)
        bannersShown += banner.showing;
    // Stays JSON null when no full-screen ad is up; otherwise it holds the format label, such as
    // "INTER".
    nlohmann::json showing = nullptr;
    if (showing_)
        showing = AdFormatLabel(showing_->format);
    // The fail and skip numbers are what is still left to use, since Load, LoadBanner and Show
    // count them down in options_ itself.
    return {
        {"initialized", initialized_},
        {"fill", options_.fill},
        {"latency", options_.latencySeconds},
        {"show_seconds", options_.showSeconds},
        {"fail_loads", options_.failLoads},
        {"fail_shows", options_.failShows},
        {"skip_reward", options_.skipRewards},
        {"showing", showing},
        {"interstitial", units(AdFormat::Interstitial)},
        {"rewarded", units(AdFormat::Rewarded)},
        {"banners_shown", bannersShown},
    };
}

}  // namespace platform
