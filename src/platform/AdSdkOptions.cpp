/*
 * Reads comma-separated key=value text into options, starting from the defaults. Parse splits the
 * text, Apply picks the reader for the key, and the reader takes the whole value or refuses it. A
 * refused item is logged and costs only itself; when a key is repeated, the last accepted value
 * wins.
 */
#include "platform/AdSdkOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "engine/Log.h"

namespace platform {
namespace {

// The end pointer refuses trailing text such as 0.5s, isfinite refuses inf and nan, and errno,
// cleared first because success does not reset it, catches overflow such as 1e99. An empty value
// needs its own test, since there the end pointer also sits on the terminator.
bool ReadSeconds(const std::string& value, float& out) {
    char* end = nullptr;
    errno = 0;
    float f = std::strtof(value.c_str(), &end);
    if (value.empty() || *end != '\0' || errno != 0 || !std::isfinite(f) || f < 0)
        return false;
    out = f;
    return true;
}

bool ReadCount(const std::string& value, int& out) {
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(value.c_str(), &end, 10);
    // Where long is wider than int, the upper bound stops 3000000000 from being cut down; where it
    // is not, errno reports it.
    if (value.empty() || *end != '\0' || errno != 0 || n < 0 || n > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(n);
    return true;
}

bool ReadFlag(const std::string& value, bool& out) {
    if (value == "1" || value == "true" || value == "on")
        return out = true, true;
    // The comma expression stores false but returns true: the read succeeded.
    if (value == "0" || value == "false" || value == "off")
        return out = false, true;
    return false;
}

bool ReadConsent(const std::string& value, AdSdkOptions::Consent& out) {
    if (value == "not_required")
        return out = AdSdkOptions::Consent::NotRequired, true;
    if (value == "required")
        return out = AdSdkOptions::Consent::Required, true;
    if (value == "fail")
        return out = AdSdkOptions::Consent::Fail, true;
    return false;
}

bool ReadName(const std::string& value, std::string& out) {
    if (value.empty())
        return false;
    out = value;
    return true;
}

bool ReadInit(const std::string& value, bool& never) {
    if (value == "never")
        return never = true, true;
    if (value == "normal")
        return never = false, true;
    return false;
}

bool Apply(AdSdkOptions& o, const std::string& key, const std::string& value) {
    if (key == "init_delay")
        return ReadSeconds(value, o.initDelaySeconds);
    if (key == "init")
        return ReadInit(value, o.initNever);
    if (key == "fill")
        return ReadFlag(value, o.fill);
    if (key == "latency")
        return ReadSeconds(value, o.latencySeconds);
    if (key == "show_seconds")
        return ReadSeconds(value, o.showSeconds);
    if (key == "fail_loads")
        return ReadCount(value, o.failLoads);
    if (key == "fail_shows")
        return ReadCount(value, o.failShows);
    if (key == "skip_reward")
        return ReadCount(value, o.skipRewards);
    // Other durations may be 0, this one not. The 0 is already stored when the second test fails,
    // so the caller has to discard o.
    if (key == "banner_refresh")
        return ReadSeconds(value, o.bannerRefreshSeconds) && o.bannerRefreshSeconds > 0;
    if (key == "network")
        return ReadName(value, o.networkName);
    if (key == "immersive_fill")
        return ReadFlag(value, o.immersiveFill);
    if (key == "consent")
        return ReadConsent(value, o.consent);
    return false;
}

}  // namespace

AdSdkOptions AdSdkOptions::Parse(const std::string& text) {
    AdSdkOptions o;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty())
            continue;
        auto eq = item.find('=');
        // Without '=' the whole item is the key and the value is empty, which every reader
        // refuses. The first '=' splits, so network=a=b gives the name a=b.
        std::string key = item.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        // Each key is tried on a copy, so a rejected value (banner_refresh=0) leaves the
        // default untouched instead of half-applied.
        AdSdkOptions candidate = o;
        if (Apply(candidate, key, value))
            o = candidate;
        else
            engine::Log::Error("--ads: ignored '" + item + "'");
    }
    return o;
}

}  // namespace platform
