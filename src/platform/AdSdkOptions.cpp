#include "platform/AdSdkOptions.h"

#include <cstdlib>
#include <sstream>

#include "engine/Log.h"

namespace platform {
namespace {

bool ReadSeconds(const std::string& value, float& out) {
    char* end = nullptr;
    float f = std::strtof(value.c_str(), &end);
    if (value.empty() || *end != '\0' || f < 0)
        return false;
    out = f;
    return true;
}

bool ReadFlag(const std::string& value, bool& out) {
    if (value == "1" || value == "true" || value == "on")
        return out = true, true;
    if (value == "0" || value == "false" || value == "off")
        return out = false, true;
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
        std::string key = item.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        bool ok = false;
        if (key == "init_delay")
            ok = ReadSeconds(value, o.initDelaySeconds);
        else if (key == "init")
            ok = value == "never" ? (o.initNever = true) : value == "normal";
        else if (key == "fill")
            ok = ReadFlag(value, o.fill);
        else if (key == "latency")
            ok = ReadSeconds(value, o.latencySeconds);
        else if (key == "show_seconds")
            ok = ReadSeconds(value, o.showSeconds);
        if (!ok)
            engine::Log::Error("--ads: ignored '" + item + "'");
    }
    return o;
}

}  // namespace platform
