#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One typed parameter of a primary-service event: text, a 64-bit integer or a double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

}  // namespace platform
