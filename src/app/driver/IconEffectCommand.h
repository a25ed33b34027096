#pragma once

#include <nlohmann/json.hpp>

namespace app {

class Driver;

// The driver's "icon_effect": pays coins into the drawing coin counter with a reward flight
// of the shared icon effects, so the flight the merge mode uses can be seen and tested on the
// screen that exists now.
class IconEffectCommand {
public:
    // Longest flight a request may ask for, in icons (the effect caps it further).
    static constexpr long long kMaxCount = 10000;
    static constexpr long long kMaxAdd = 1000000000;

    static void Register(Driver& driver);

private:
    static nlohmann::json Run(const nlohmann::json& command);
};

}  // namespace app
