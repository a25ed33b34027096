#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class GameRunner;

// The autoplay demo (`--demo DIR`): plays drawing levels 1 to 6 the way a player would, through
// the driver's commands (start, consent, hint, the answer line read from the scene, one stroke
// through the event system, next; the ten-times bonus once it is offered), writes one
// screenshot per level and DIR/summary.json. Then it plays on until the merge mode's button
// shows, enters the mode, finishes its tutorial and plays until the third lock space opens, with
// screenshots of the merge screen on the way. The summary tells how the demo left the game
// (the cleared level, day and coins at the end, every picture written in "screenshots"), with
// the six levels of the drawing part ("levels") and that part's figures ("drawing"), the merge
// part ("merge": the drawing levels on the way, its pictures, stage, level, locks open,
// wallets), the steps and the analytics events.
// Headless.
class AutoplayDemo {
public:
    static constexpr int kLevels = 6;
    // The merge part ends when this lock space (0-based) opens.
    static constexpr int kMergeLock = 2;
    // Drawing levels played at most to reach the merge mode's button.
    static constexpr int kMaxLevelsToMerge = 24;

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
    // The merge part; its summary, with the drawing levels played on the way to the mode's
    // button in "levels".
    nlohmann::json PlayMerge(const std::filesystem::path& dir, bool& tenTimesUsed);
    bool ActivePath(const std::string& path);
    // Answers the store's rating dialog when it is up; true when it was.
    bool RateIfAsked(nlohmann::json& record);
    bool Pressable(const std::string& name);
    void Screenshot(const std::filesystem::path& dir, const std::string& name,
                    nlohmann::json& record);

    GameRunner& runner_;
    nlohmann::json steps_ = nlohmann::json::array();
};

}  // namespace app
