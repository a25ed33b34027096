/*
 * Builds the settings in layers: member defaults, then the keys of a JSON object, then environment
 * variables, with the later layer winning. Load only finds and parses the file; it hands the
 * result to FromJson, which ends with ApplyEnvironment, so both entry points honour the
 * environment. A JSON value of the wrong type is logged and skipped without affecting the other
 * keys. The demo ad units are a separate step for after loading, since they depend on what the
 * layers left empty.
 */
#include "platform/Settings.h"

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"

namespace platform {
namespace {

std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to the empty string counts as unset, so it cannot blank out a value from
    // settings.json.
    if (!v || !*v)
        return std::nullopt;
    return std::string(v);
}

// "a,b,,c" -> {"a", "b", "c"}: empty pieces are dropped.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The last piece sets start to size + 1, which ends the loop. With "a," start reaches 2, equal
    // to the size; find accepts that position and the empty piece is dropped. Spaces are kept: "a,
    // b" gives "a" and " b".
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        if (comma > start)
            out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// Case matters, and any other text is false: "True" or "0" in QB_NO_ADS turns off a right that
// settings.json granted.
bool Truthy(const std::string& v) {
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

template <typename T>
void Read(const nlohmann::json& doc, const char* key, T& out) {
    if (!doc.contains(key))
        return;
    try {
        // get throws before the assignment, so out keeps its default. A list is taken whole or not
        // at all: one number among the strings rejects it.
        out = doc.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Error(std::string("settings: '") + key + "' has the wrong type; ignored");
    }
}

}  // namespace

Settings Settings::FromJson(const nlohmann::json& doc) {
    Settings s;
    if (doc.is_object()) {
        Read(doc, "mediation_sdk_key", s.mediationSdkKey_);
        Read(doc, "attribution_api_key", s.attributionApiKey_);
        Read(doc, "test_device_id", s.testDeviceId_);
        Read(doc, "ad_init_timeout_seconds", s.adInitTimeoutSeconds_);
        Read(doc, "no_ads", s.noAds_);
        Read(doc, "interstitial_ad_unit_id", s.interstitialAdUnitId_);
        Read(doc, "rewarded_ad_unit_ids", s.rewardedAdUnitIds_);
        Read(doc, "banner_ad_unit_id", s.bannerAdUnitId_);
        Read(doc, "terms_of_use_url", s.termsOfUseUrl_);
        Read(doc, "follow_url", s.followUrl_);
    }
    // Clamps the file's value before the environment is applied; ApplyEnvironment checks its own
    // value. -3 becomes 0.
    if (s.adInitTimeoutSeconds_ < 0)
        s.adInitTimeoutSeconds_ = 0;
    s.ApplyEnvironment();
    return s;
}

Settings Settings::Load(const std::filesystem::path& dataDir) {
    nlohmann::json doc = nlohmann::json::object();
    auto file = dataDir / "settings.json";
    std::error_code ec;
    // An empty dataDir must skip the file, or the path would be "settings.json" in the current
    // directory. With ec, a failed existence check counts as no file instead of throwing.
    if (!dataDir.empty() && std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        // The false argument makes bad JSON come back as a discarded value rather than an
        // exception.
        doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            engine::Log::Error("settings: " + file.string() +
                               " is not a JSON object; using defaults");
            doc = nlohmann::json::object();
        }
    }
    return FromJson(doc);
}

bool Settings::HasAdUnits() const {
    return !interstitialAdUnitId_.empty() || !rewardedAdUnitIds_.empty() ||
           !bannerAdUnitId_.empty();
}

void Settings::UseDemoAdUnitsIfNone() {
    // One configured unit of any kind is enough to keep the demo units out: with just a banner id
    // set, the interstitial and rewarded ids stay empty.
    if (HasAdUnits())
        return;
    interstitialAdUnitId_ = "demo-interstitial";
    rewardedAdUnitIds_ = {"demo-rewarded"};
    bannerAdUnitId_ = "demo-banner";
    engine::Log::Info("settings: no ad units configured; the ad stand-in serves its demo units");
}

void Settings::ApplyEnvironment() {
    if (auto v = Env("QB_MEDIATION_SDK_KEY"))
        mediationSdkKey_ = *v;
    if (auto v = Env("QB_ATTRIBUTION_API_KEY"))
        attributionApiKey_ = *v;
    if (auto v = Env("QB_TEST_DEVICE_ID"))
        testDeviceId_ = *v;
    if (auto v = Env("QB_AD_INIT_TIMEOUT_SECONDS")) {
        char* end = nullptr;
        float f = std::strtof(v->c_str(), &end);
        // The end check refuses trailing text such as "5s" and text with no number at all; f >= 0
        // refuses negatives and also NaN, which compares false. A refused value leaves the file's
        // or default timeout in place.
        if (end && *end == '\0' && f >= 0) {
            adInitTimeoutSeconds_ = f;
        } else {
            engine::Log::Error("settings: QB_AD_INIT_TIMEOUT_SECONDS is not a number of seconds");
        }
    }
    if (auto v = Env("QB_NO_ADS"))
        noAds_ = Truthy(*v);
    if (auto v = Env("QB_INTERSTITIAL_AD_UNIT_ID"))
        interstitialAdUnitId_ = *v;
    // Replaces the file's list rather than adding to it. A lone "," splits into nothing and so
    // clears the list, which an empty variable cannot do.
    if (auto v = Env("QB_REWARDED_AD_UNIT_IDS"))
        rewardedAdUnitIds_ = SplitList(*v);
    if (auto v = Env("QB_BANNER_AD_UNIT_ID"))
        bannerAdUnitId_ = *v;
    if (auto v = Env("QB_TERMS_OF_USE_URL"))
        termsOfUseUrl_ = *v;
    if (auto v = Env("QB_FOLLOW_URL"))
        followUrl_ = *v;
}

// Rewarded units appear as a count and the other ids, keys and the follow page as set or not set,
// so the values themselves stay out of the text.
std::string Settings::Describe() const {
    auto state = [](const std::string& s) { return s.empty() ? "not set" : "set"; };
    return std::string("mediation key ") + state(mediationSdkKey_) + ", attribution key " +
           state(attributionApiKey_) + ", test device " + state(testDeviceId_) +
           ", ad init timeout " + std::to_string(adInitTimeoutSeconds_) + " s" +
           ", interstitial unit " + state(interstitialAdUnitId_) + ", rewarded units " +
           std::to_string(rewardedAdUnitIds_.size()) + ", banner unit " + state(bannerAdUnitId_) +
           ", follow page " + state(followUrl_) + (noAds_ ? ", no-ads right granted" : "");
}

}  // namespace platform
