#pragma once

#include <string>

namespace platform {

// The reward a rewarded ad grants, as configured for its unit.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

}  // namespace platform
