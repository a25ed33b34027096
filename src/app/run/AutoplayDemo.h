#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class GameRunner;
class MergeAutoplay;

// The autoplay demo (`--demo DIR`): plays drawing levels 1 to 6 the way a player would, through
// the driver's commands (start, consent, hint, the answer line read from the scene, one stroke
// through the event system, next; the ten-times bonus once it is offered), writes one
// screenshot per level and DIR/summary.json. Then it plays on until the merge mode's button
// shows, enters the mode, finishes its tutorial and plays stage 1 to its end: every lock space,
// the four families' houses, the goal panel, the reset popup and the world map into stage 2.
// On the way it opens the journal, the workers (their free trial, then the board with the
// figures at work), every tab of the store (the city among them), the experts and a free expert
// draw, and pictures each popup the game opens by itself the first time it shows (a discovery,
// the completion, the free gift). The summary tells how the demo left the game
// (the cleared level, day and coins at the end, every picture written in "screenshots"), with
// the six levels of the drawing part ("levels") and that part's figures ("drawing"), the merge
// part ("merge": the drawing levels on the way, its pictures, stage, level, locks open,
// wallets), the steps and the analytics events.
// Headless.
class AutoplayDemo {
public:
    static constexpr int kLevels = 6;
    // Lock spaces (0-based) after which the merge screen is pictured.
    static constexpr int kMergeLock = 2;
    // Moves allowed for the whole of stage 1 after its tutorial.
    static constexpr int kMaxStageMoves = 1500;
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
    // Stage 1 after the tutorial, through the world map into stage 2; an error text, or "".
    std::string PlayStageOne(MergeAutoplay& player, const std::filesystem::path& dir,
                             nlohmann::json& record);
    // The stage's end: the goal panel, the reset popup, the world map, the next stage.
    std::string PassWorldMap(MergeAutoplay& player, const std::filesystem::path& dir,
                             nlohmann::json& record);
    // The mode's buttons, each visited once as it appears: false when it has not shown yet.
    bool VisitJournal(const std::filesystem::path& dir, nlohmann::json& record);
    bool VisitWorkers(const std::filesystem::path& dir, nlohmann::json& record);
    bool VisitStore(const std::filesystem::path& dir, nlohmann::json& record);
    bool VisitExperts(const std::filesystem::path& dir, nlohmann::json& record);
    // A picture of every popup on top the first time its key shows.
    void PictureNewPopups(const std::filesystem::path& dir, nlohmann::json& record);
    std::vector<std::string> OpenPopups();
    // Houses (level-5 objects of the merge families) standing on the board.
    int Houses();
    bool ActivePath(const std::string& path);
    // Answers the store's rating dialog when it is up; true when it was.
    bool RateIfAsked(nlohmann::json& record);
    bool Pressable(const std::string& name);
    void Screenshot(const std::filesystem::path& dir, const std::string& name,
                    nlohmann::json& record);

    GameRunner& runner_;
    nlohmann::json steps_ = nlohmann::json::array();
    std::set<std::string> pictured_;
};

}  // namespace app
