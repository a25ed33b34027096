#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/AdError.h"
#include "platform/AdReward.h"

namespace qb {

// The second argument the facade's listeners get: nothing, the SDK's error (load or display
// failures), the rewarded unit's index, or the reward granted.
using AdListenerArg = std::variant<std::monostate, platform::AdError, int, platform::AdReward>;

// A facade listener: (ad unit id, argument).
using AdListener = std::function<void(const std::string& adUnitId, const AdListenerArg& arg)>;

}  // namespace qb
