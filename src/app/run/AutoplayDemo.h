#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class GameRunner;

// The autoplay demo (`--demo DIR`): plays drawing levels 1 to 6 the way a player would, through
// the driver's commands (start, consent, hint, the answer line read from the scene, one stroke
// through the event system, next; the ten-times bonus once it is offered), writes one
// screenshot per level and DIR/summary.json (coins, levels, events). Headless.
class AutoplayDemo {
public:
    static constexpr int kLevels = 6;

    explicit AutoplayDemo(GameRunner& runner) : runner_(runner) {}
    // Returns the process exit code: 0 when every level was solved and written.
    int Run(const std::filesystem::path& dir);

private:
    nlohmann::json Send(const nlohmann::json& command);
    void StepSeconds(double seconds);
    bool Active(const std::string& name);
    std::string Text(const std::string& name);
    // Steps until `name` is active; false after `seconds`.
    bool WaitActive(const std::string& name, double seconds);
    bool Click(const std::string& name);
    bool EnterStage();
    nlohmann::json PlayLevel(int level, const std::filesystem::path& dir, bool& tenTimesUsed);
    nlohmann::json ActiveAnswerLine();

    GameRunner& runner_;
    nlohmann::json steps_ = nlohmann::json::array();
};

}  // namespace app
