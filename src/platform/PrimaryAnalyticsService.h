#pragma once

#include <string>
#include <vector>

#include "platform/AnalyticsParameter.h"
#include "platform/AnalyticsService.h"

namespace platform {

// Stand-in for the primary analytics service: named events with typed parameters, written
// through an AnalyticsService log ("firebase").
//
// A parameter list may name a parameter twice; the service keeps the first value of a name
// (the typed one, when the game sends a typed value followed by its text form).
class PrimaryAnalyticsService {
public:
    explicit PrimaryAnalyticsService(AnalyticsService& log) : log_(log) {}

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& value);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    AnalyticsService& Log() { return log_; }

private:
    AnalyticsService& log_;
};

}  // namespace platform
