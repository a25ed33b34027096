/*
 * Checks that an event has a name and passes it to the AnalyticsService log, with its parameters,
 * if given, gathered into one JSON object.
 */
#include "platform/PrimaryAnalyticsService.h"

#include "engine/Log.h"

namespace platform {
namespace {

nlohmann::json ValueOf(const AnalyticsParameter& parameter) {
    // The held alternative keeps its type, so a number becomes a JSON number and not text.
    return std::visit([](const auto& v) { return nlohmann::json(v); }, parameter.value);
}

bool ValidName(const std::string& name) {
    if (!name.empty())
        return true;
    engine::Log::Error("primary analytics: an event without a name was dropped");
    return false;
}

}  // namespace

void PrimaryAnalyticsService::LogEvent(const std::string& name) {
    if (ValidName(name))
        log_.LogEvent(name);
}

void PrimaryAnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                       const std::string& value) {
    if (ValidName(name))
        log_.LogEvent(name, nlohmann::json{{parameterName, value}});
}

void PrimaryAnalyticsService::LogEvent(const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
    if (!ValidName(name))
        return;
    // Made an object up front, so an empty list is sent as {} and not as null.
    nlohmann::json params = nlohmann::json::object();
    // With n = 3 followed by n = "3", the second is skipped and {"n":3} is sent.
    for (const AnalyticsParameter& p : parameters)
        if (!params.contains(p.name))
            params[p.name] = ValueOf(p);
    log_.LogEvent(name, std::move(params));
}

}  // namespace platform
