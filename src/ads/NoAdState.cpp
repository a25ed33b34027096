/*
 * Works out whether ads are switched off and pushes the answer to the banner, the interstitial
 * switch and the listeners. Start loads the stored expiry and evaluates the permanent right; later
 * grants change the flags and Update ends a time-limited right once the clock passes it. The two
 * rights are held as separate flags, and the banner and the signal follow their combination while
 * the interstitial switch follows the permanent one alone. The flags must be updated before
 * FollowBanner or the signal, because both report the current flags.
 */
#include "ads/NoAdState.h"

#include <cstdio>
#include <ctime>

#include "ads/AdInitBase.h"
#include "ads/IAdManager.h"
#include "core/ED.h"
#include "core/GameStores.h"
#include "core/Locator.h"
#include "engine/Engine.h"
#include "engine/RunContext.h"

namespace qb {

bool NoAdState::IsUnlimited() {
    const NoAdState* state = Instance();
    return state && state->isUnlimited_;
}

bool NoAdState::IsLimited() {
    const NoAdState* state = Instance();
    return state && state->isLimited_;
}

NoAdState::TimePoint NoAdState::ExpiredTime() {
    const NoAdState* state = Instance();
    return state ? state->expiredTime_ : TimePoint::min();
}

// The signal lives in the run context, not in the component, so listeners can connect before a
// NoAdState exists.
engine::Signal<bool>& NoAdState::OnValueChanged() {
    struct Changes {
        engine::Signal<bool> signal;
    };
    return engine::RunContext::Current().Get<Changes>().signal;
}

NoAdState::TimePoint NoAdState::Now() {
    return engine::Engine::Current().Clock().Now();
}

std::string NoAdState::FormatTime(TimePoint t) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::optional<NoAdState::TimePoint> NoAdState::ParseTime(const std::string& text) {
    std::tm utc{};
    char zone = 0;
    int consumed = 0;
    // Seven conversions must succeed (%n is not counted), and the consumed length must equal the
    // text's, which rejects trailing characters. "2026-12-23T10:04:10Z" gives 7 and 20.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone, &consumed) != 7 ||
        zone != 'Z' || static_cast<std::size_t>(consumed) != text.size())
        return std::nullopt;
    if (utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 ||
        utc.tm_hour > 23 || utc.tm_min > 59 || utc.tm_sec > 60)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    const std::time_t secs = timegm(&utc);
    if (secs == static_cast<std::time_t>(-1))
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(secs);
}

void NoAdState::Start() {
    if (!IsInstance())
        return;
    if (!Object().Parent())
        engine::Engine::Current().DontDestroyOnLoad(&Object());
    Load();
    if (IAdManager* ads = IAdManager::Instance())
        ads->ChangeBannerVisible(!IsNoAd());
}

void NoAdState::Load() {
    auto& prefs = GameStores::Prefs();
    if (prefs.HasKey(_key)) {
        const std::string text = prefs.GetString(_key, "");
        if (auto parsed = ParseTime(text)) {
            expiredTime_ = *parsed;
        } else {
            ED::LogError("NoAdState: the stored expiry is unreadable; no time-limited right");
            expiredTime_ = TimePoint::min();
        }
    }
    const TimePoint now = Now();
    isLimited_ = expiredTime_ != TimePoint::min() && expiredTime_ > now;
    // Also true for TimePoint::min(), so an unreadable text is deleted from the preferences here
    // as well.
    if (expiredTime_ <= now)
        Reset();
    // Needs isLimited_ settled first, since it compares the combined right before and after.
    ApplyUnlimitedState();
    OnValueChanged().Emit(IsNoAd());
}

void NoAdState::Reset() {
    GameStores::Prefs().DeleteKey(_key);
    expiredTime_ = TimePoint::min();
    isLimited_ = false;
}

// Re-evaluates the permanent right from its two sources, the setting and the stored flag; either
// one is enough. If it is gained while a time-limited right runs, the interstitial switch changes
// but no signal is emitted, because the combined answer was already true.
void NoAdState::ApplyUnlimitedState() {
    const bool wasNoAd = isUnlimited_ || isLimited_;
    const bool unlimited = settingsGrant_ || GameStores::Prefs().GetInt(kPermanentKey, 0) == 1;
    // The first evaluation counts as a change: a right that was withdrawn while the game was
    // closed (the setting removed) must turn the switches back on.
    const bool changed = !unlimitedKnown_ || unlimited != isUnlimited_;
    unlimitedKnown_ = true;
    isUnlimited_ = unlimited;
    if (changed)
        if (IAdManager* ads = IAdManager::Instance())
            ads->ChangeInterstitialVisible(!unlimited);
    if (changed || wasNoAd != (isUnlimited_ || isLimited_))
        FollowBanner();
    if (wasNoAd != (isUnlimited_ || isLimited_))
        OnValueChanged().Emit(isUnlimited_ || isLimited_);
}

void NoAdState::FollowBanner() {
    if (IAdManager* ads = IAdManager::Instance())
        ads->ChangeBannerVisible(!(isUnlimited_ || isLimited_));
}

void NoAdState::SetSettingsGrant(bool granted) {
    settingsGrant_ = granted;
    // Before the first evaluation the value is only stored; Load picks it up through
    // ApplyUnlimitedState.
    if (unlimitedKnown_)
        ApplyUnlimitedState();
}

void NoAdState::SetPermanentRight(bool granted) {
    if (granted)
        GameStores::Prefs().SetInt(kPermanentKey, 1);
    else
        GameStores::Prefs().DeleteKey(kPermanentKey);
    ApplyUnlimitedState();
}

void NoAdState::GrantLimited(std::chrono::seconds duration) {
    if (duration <= std::chrono::seconds::zero()) {
        ED::LogError("NoAdState: a time-limited right needs a positive duration; ignored");
        return;
    }
    const bool wasNoAd = isUnlimited_ || isLimited_;
    const TimePoint now = Now();
    // Extends from the current end only if that is still ahead, as isLimited_ can stay set until
    // the next Update. With 60 s left, a grant of 3600 s ends 3660 s from now.
    const TimePoint from = isLimited_ && expiredTime_ > now ? expiredTime_ : now;
    expiredTime_ = from + duration;
    isLimited_ = true;
    GameStores::Prefs().SetString(_key, FormatTime(expiredTime_));
    // Prolonging a right or adding to a permanent one leaves the combined answer unchanged, so
    // nothing is emitted.
    if (!wasNoAd)
        OnValueChanged().Emit(true);
    // The banner goes at once, and stays away at the next stage start while the right runs.
    if (auto ad = Locator::Resolve<AdInitBase>())
        ad->HideBanner();
    FollowBanner();
}

void NoAdState::Update() {
    if (!IsInstance() || !isLimited_)
        return;
    if (expiredTime_ < Now()) {
        Reset();
        FollowBanner();
        // Emits the combined answer, which is still true if a permanent right remains.
        OnValueChanged().Emit(IsNoAd());
    }
}

}  // namespace qb
