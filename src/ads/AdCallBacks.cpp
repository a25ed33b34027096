/*
 * Hands out the ad signals of the current run. Each accessor fetches the run's single hub from the
 * run context and returns a reference to one of its signals, so the code that raises an event and
 * the code that subscribes meet on the same object without knowing each other. Nothing is raised
 * or subscribed here. A reference belongs to the run that was current at the call, so it should
 * not be kept for a later run.
 */
#include "ads/AdCallBacks.h"

#include "engine/RunContext.h"

namespace qb {
namespace {

// The type is local to this file, so other code reaches these signals only through the accessors
// below.
struct Hub {
    engine::Signal<> sdkInitialized;
    engine::Signal<const AdRevenuePaid&> revenuePaid;
    struct {
        engine::Signal<> loaded, loadFailed, open, openFailed, closed, preShow;
    } interstitial;
    struct {
        engine::Signal<> loaded, loadFailed;
        // The text travels by reference, so a subscriber that needs it after its handler returns
        // should take a copy.
        engine::Signal<const std::string&> open, openFailed, closed;
        engine::Signal<const std::string&, int> receivedReward;
        engine::Signal<> preShow;
    } rewarded;
    struct {
        engine::Signal<> loaded, loadFailed, shown, showFailed, hidden;
    } banner;
};

// One hub a run.
Hub& TheHub() {
    // Looked up on every call; a cached static reference would tie later runs to the first run's
    // hub.
    return engine::RunContext::Current().Get<Hub>();
}

}  // namespace

engine::Signal<>& AdCallBacks::OnSdkInitialized() {
    return TheHub().sdkInitialized;
}
engine::Signal<const AdRevenuePaid&>& AdCallBacks::OnAdRevenuePaid() {
    return TheHub().revenuePaid;
}

engine::Signal<>& AdCallBacks::Interstitial::OnLoaded() {
    return TheHub().interstitial.loaded;
}
engine::Signal<>& AdCallBacks::Interstitial::OnLoadFailed() {
    return TheHub().interstitial.loadFailed;
}
engine::Signal<>& AdCallBacks::Interstitial::OnOpen() {
    return TheHub().interstitial.open;
}
engine::Signal<>& AdCallBacks::Interstitial::OnOpenFailed() {
    return TheHub().interstitial.openFailed;
}
engine::Signal<>& AdCallBacks::Interstitial::OnClosed() {
    return TheHub().interstitial.closed;
}
engine::Signal<>& AdCallBacks::Interstitial::OnPreShow() {
    return TheHub().interstitial.preShow;
}

engine::Signal<>& AdCallBacks::Rewarded::OnLoaded() {
    return TheHub().rewarded.loaded;
}
engine::Signal<>& AdCallBacks::Rewarded::OnLoadFailed() {
    return TheHub().rewarded.loadFailed;
}
engine::Signal<const std::string&>& AdCallBacks::Rewarded::OnOpen() {
    return TheHub().rewarded.open;
}
engine::Signal<const std::string&>& AdCallBacks::Rewarded::OnOpenFailed() {
    return TheHub().rewarded.openFailed;
}
engine::Signal<const std::string&>& AdCallBacks::Rewarded::OnClosed() {
    return TheHub().rewarded.closed;
}
// Handlers receive the text first and the number second.
engine::Signal<const std::string&, int>& AdCallBacks::Rewarded::OnReceivedReward() {
    return TheHub().rewarded.receivedReward;
}
engine::Signal<>& AdCallBacks::Rewarded::OnPreShow() {
    return TheHub().rewarded.preShow;
}

// These share names with the other formats' signals but are separate objects, so a banner load
// does not reach interstitial or rewarded subscribers.
engine::Signal<>& AdCallBacks::Banner::OnLoaded() {
    return TheHub().banner.loaded;
}
engine::Signal<>& AdCallBacks::Banner::OnLoadFailed() {
    return TheHub().banner.loadFailed;
}
engine::Signal<>& AdCallBacks::Banner::OnShown() {
    return TheHub().banner.shown;
}
engine::Signal<>& AdCallBacks::Banner::OnShowFailed() {
    return TheHub().banner.showFailed;
}
engine::Signal<>& AdCallBacks::Banner::OnHidden() {
    return TheHub().banner.hidden;
}

}  // namespace qb
