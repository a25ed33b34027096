#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/SingletonComponent.h"
#include "engine/Signal.h"
#include "engine/WallClock.h"

namespace qb {

// The no-ads right: permanent, and/or time-limited until ExpiredTime. The game has no purchase
// flow; the permanent right comes from the `no_ads` setting or from SetPermanentRight (the
// driver's stand-in for a purchase, kept in the preferences store), a time-limited one from
// GrantLimited. A change takes effect at once: the banner is hidden (or back), the facade's
// interstitial switch follows the permanent right, and OnValueChanged tells the layout.
//
// The expiry is kept under "LimitedNoAdExpiredTime" as ISO 8601 UTC text
// ("2026-12-23T10:04:10Z"); an unreadable text counts as no time-limited right.
class NoAdState : public SingletonComponent<NoAdState> {
public:
    using TimePoint = engine::WallClock::TimePoint;
    static constexpr const char* _key = "LimitedNoAdExpiredTime";
    static constexpr const char* kPermanentKey = "NoAdPermanent";

    static bool IsUnlimited();
    static bool IsLimited();
    static bool IsNoAd() { return IsUnlimited() || IsLimited(); }
    // TimePoint::min() when there is no time-limited right.
    static TimePoint ExpiredTime();
    // (isNoAd)
    static engine::Signal<bool>& OnValueChanged();

    // The `no_ads` setting.
    void SetSettingsGrant(bool granted);
    // Grants or revokes the permanent right (stand-in for a purchase and its refund).
    void SetPermanentRight(bool granted);
    // Extends the time-limited right by `duration` from its current end, or from now when none
    // runs; never moves it earlier. A non-positive duration is refused.
    void GrantLimited(std::chrono::seconds duration);
    void Load();

    static std::string FormatTime(TimePoint t);
    // nullopt when the text is not such a time.
    static std::optional<TimePoint> ParseTime(const std::string& text);

protected:
    void Start() override;
    void Update() override;

private:
    static TimePoint Now();
    void ApplyUnlimitedState();
    void Reset();
    // After any change of the right: the banner follows it at once.
    void FollowBanner();

    bool settingsGrant_ = false;
    bool unlimitedKnown_ = false;
    bool isUnlimited_ = false;
    bool isLimited_ = false;
    TimePoint expiredTime_ = TimePoint::min();
};

}  // namespace qb
