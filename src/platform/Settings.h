#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Build settings and secrets that must not live in code: read from <data-dir>/settings.json
// and overridden by environment variables. Secrets are never logged; Describe() masks them.
//
//   settings.json key          environment variable        meaning
//   "mediation_sdk_key"        QB_MEDIATION_SDK_KEY         ad mediation SDK key
//   "attribution_api_key"      QB_ATTRIBUTION_API_KEY       attribution service API key
//   "test_device_id"           QB_TEST_DEVICE_ID            ad test device id
//   "ad_init_timeout_seconds"  QB_AD_INIT_TIMEOUT_SECONDS   loading-scene wait for the ad SDK
//   "no_ads"                   QB_NO_ADS                    grant the no-ads right ("1"/"true")
//   "interstitial_ad_unit_id"  QB_INTERSTITIAL_AD_UNIT_ID   interstitial ad unit
//   "rewarded_ad_unit_ids"     QB_REWARDED_AD_UNIT_IDS      rewarded ad units: a JSON list of
//                                                           strings, or the variable as a
//                                                           comma-separated list
//   "banner_ad_unit_id"        QB_BANNER_AD_UNIT_ID         banner ad unit
//   "terms_of_use_url"         QB_TERMS_OF_USE_URL          terms-of-use page of the consent notice
//   "follow_url"               QB_FOLLOW_URL                the publisher's page the settings
//                                                           panel's follow link opens (http or
//                                                           https); empty: the link is hidden
// Ad unit ids are not secrets, but like the keys they stay out of code and logs.
class Settings {
public:
    static Settings Load(const std::filesystem::path& dataDir);
    static Settings FromJson(const nlohmann::json& doc);

    const std::string& MediationSdkKey() const { return mediationSdkKey_; }
    const std::string& AttributionApiKey() const { return attributionApiKey_; }
    const std::string& TestDeviceId() const { return testDeviceId_; }
    float AdInitTimeoutSeconds() const { return adInitTimeoutSeconds_; }
    bool NoAds() const { return noAds_; }
    const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId_; }
    const std::vector<std::string>& RewardedAdUnitIds() const { return rewardedAdUnitIds_; }
    const std::string& BannerAdUnitId() const { return bannerAdUnitId_; }
    const std::string& TermsOfUseUrl() const { return termsOfUseUrl_; }
    const std::string& FollowUrl() const { return followUrl_; }

    // Without configured ad units the stand-in SDK still serves its placeholder ads under
    // these demo units, so a fresh checkout plays with ads; a real build sets its own ids.
    bool HasAdUnits() const;
    void UseDemoAdUnitsIfNone();

    // Safe to log: secrets shown as set / not set.
    std::string Describe() const;

private:
    void ApplyEnvironment();
    std::string mediationSdkKey_;
    std::string attributionApiKey_;
    std::string testDeviceId_;
    float adInitTimeoutSeconds_ = 5.0f;
    bool noAds_ = false;
    std::string interstitialAdUnitId_;
    std::vector<std::string> rewardedAdUnitIds_;
    std::string bannerAdUnitId_;
    std::string termsOfUseUrl_;
    std::string followUrl_;
};

}  // namespace platform
