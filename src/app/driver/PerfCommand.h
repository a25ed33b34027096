#pragma once

#include <nlohmann/json.hpp>

namespace app {

class Driver;
class GameRunner;

// The driver's "perf": steps and draws N frames of whatever screen is showing and answers the
// update and render times apart, so a script can measure any screen it can reach.
class PerfCommand {
public:
    static constexpr long long kMaxFrames = 600;

    static void Register(Driver& driver, GameRunner& runner);

private:
    static nlohmann::json Run(GameRunner& runner, const nlohmann::json& command);
};

}  // namespace app
