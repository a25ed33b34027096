#include "platform/Settings.h"

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"

namespace platform {
namespace {

std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v)
        return std::nullopt;
    return std::string(v);
}

bool Truthy(const std::string& v) {
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

template <typename T>
void Read(const nlohmann::json& doc, const char* key, T& out) {
    if (!doc.contains(key))
        return;
    try {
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
    }
    if (s.adInitTimeoutSeconds_ < 0)
        s.adInitTimeoutSeconds_ = 0;
    s.ApplyEnvironment();
    return s;
}

Settings Settings::Load(const std::filesystem::path& dataDir) {
    nlohmann::json doc = nlohmann::json::object();
    auto file = dataDir / "settings.json";
    std::error_code ec;
    if (!dataDir.empty() && std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            engine::Log::Error("settings: " + file.string() +
                               " is not a JSON object; using defaults");
            doc = nlohmann::json::object();
        }
    }
    return FromJson(doc);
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
        if (end && *end == '\0' && f >= 0) {
            adInitTimeoutSeconds_ = f;
        } else {
            engine::Log::Error("settings: QB_AD_INIT_TIMEOUT_SECONDS is not a number of seconds");
        }
    }
    if (auto v = Env("QB_NO_ADS"))
        noAds_ = Truthy(*v);
}

std::string Settings::Describe() const {
    auto state = [](const std::string& s) { return s.empty() ? "not set" : "set"; };
    return std::string("mediation key ") + state(mediationSdkKey_) + ", attribution key " +
           state(attributionApiKey_) + ", test device " + state(testDeviceId_) +
           ", ad init timeout " + std::to_string(adInitTimeoutSeconds_) + " s" +
           (noAds_ ? ", no-ads right granted" : "");
}

}  // namespace platform
