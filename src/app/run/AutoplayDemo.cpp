/*
 * Plays the game through the driver's JSON commands, taking screenshots and gathering a JSON
 * summary on the way. Run enters the stage screen, plays the drawing levels in order, then calls
 * PlayMerge, which plays more levels until the merge mode's button shows and works through its
 * first stage. The code steps the game itself, so a wait is a loop that looks at the scene and
 * steps a little. Results collect in json records, where an "error" or a false "solved" ends the
 * run early, while steps_ and pictured_ carry over from one part to the next.
 */
#include "app/run/AutoplayDemo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "app/run/GameRunner.h"
#include "app/run/MergeAutoplay.h"
#include "engine/Log.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace app {
namespace {

using json = nlohmann::json;

// The answer line as a finger draws it: a point every 8 px along each segment.
json Sampled(const json& points) {
    json out = json::array();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double x = points[i][0].get<double>(), y = points[i][1].get<double>();
        if (i == 0) {
            out.push_back({x, y});
            continue;
        }
        const double px = points[i - 1][0].get<double>(), py = points[i - 1][1].get<double>();
        // A segment of 20 px gives ceil(20 / 8) = 3 pieces, so points land at 6.67, 13.33 and 20
        // px and the corner itself is always hit. The lower bound of 1 keeps a point that repeats
        // the one before it, where the length is 0.
        const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(x - px, y - py) / 8)));
        for (int k = 1; k <= n; ++k)
            out.push_back({px + (x - px) * k / n, py + (y - py) * k / n});
    }
    return out;
}

}  // namespace

// A refused command is logged but not thrown: the reply goes back as it came, and the caller
// decides whether the refusal matters.
json AutoplayDemo::Send(const json& command) {
    json reply = runner_.GetDriver().Handle(command);
    if (!reply.value("ok", false))
        engine::Log::Error("demo: " + command.dump() + " -> " + reply.dump());
    return reply;
}

void AutoplayDemo::StepSeconds(double seconds) {
    Send({{"cmd", "step"}, {"seconds", seconds}});
}

bool AutoplayDemo::Active(const std::string& name) {
    // Asks the driver directly instead of through Send, since this runs in polling loops where a
    // name not found is an ordinary answer and should not fill the log with errors. Several
    // objects can share a name; one active among them is enough.
    const json reply = runner_.GetDriver().Handle({{"cmd", "find"}, {"name", name}});
    for (const json& o : reply.value("objects", json::array()))
        if (o.value("active", false))
            return true;
    return false;
}

std::string AutoplayDemo::Text(const std::string& name) {
    return runner_.GetDriver().Handle({{"cmd", "text"}, {"name", name}}).value("text", "");
}

bool AutoplayDemo::WaitActive(const std::string& name, double seconds) {
    // Looks before it steps, so a name that is already active costs no game time.
    for (double waited = 0; waited <= seconds; waited += 0.1) {
        if (Active(name))
            return true;
        StepSeconds(0.1);
    }
    return false;
}

bool AutoplayDemo::Click(const std::string& name) {
    // Only clicks the driver accepted enter steps_. The day is read after the click, so it is the
    // one on screen once the press was handled.
    const bool ok = Send({{"cmd", "click"}, {"name", name}}).value("ok", false);
    if (ok)
        steps_.push_back({{"click", name}, {"day", Text("dayText")}});
    return ok;
}

bool AutoplayDemo::EnterStage() {
    if (!WaitActive("buttonStart", 20) || !Click("buttonStart"))
        return false;
    if (!WaitActive("dayText", 10))
        return false;
    StepSeconds(0.5);
    // Later launches have no notice, so its absence is no failure and the stage counts as entered
    // either way.
    if (Active("okButton"))  // the consent notice of a first launch
        Click("okButton");
    StepSeconds(0.5);
    return true;
}

json AutoplayDemo::ActiveAnswerLine() {
    const json reply = runner_.GetDriver().Handle({{"cmd", "find"}, {"name", "answerLine"}});
    // Other answer lines may be in the scene but inactive; the first active one that carries
    // points is taken. A null json means there is none yet, which is what PlayLevel polls for.
    for (const json& o : reply.value("objects", json::array()))
        if (o.value("active", false) && o.contains("points"))
            return o["points"];
    return json();
}

json AutoplayDemo::PlayLevel(int level, const std::filesystem::path& dir, bool& tenTimesUsed) {
    json record = {{"level", level}, {"day", Text("dayText")}};
    // The hint: free at first, behind a rewarded ad later; the line shows once it is given.
    Click("btnHint");
    json line;
    // Up to 60 looks, a quarter second of game time apart, which leaves room for a rewarded ad to
    // run before the line appears.
    for (double waited = 0; waited < 15 && line.is_null(); waited += 0.25) {
        line = ActiveAnswerLine();
        if (line.is_null())
            StepSeconds(0.25);
    }
    if (line.is_null()) {
        record["solved"] = false;
        record["error"] = "no answer line after the hint";
        return record;
    }
    StepSeconds(0.5);
    // The line is sent as closely spaced points rather than bare corners, so the game gets the
    // stroke as it would from a moving finger. The step log keeps only the number of corners.
    Send({{"cmd", "stroke"}, {"points", Sampled(line)}});
    steps_.push_back({{"stroke", line.size()}, {"day", record["day"]}});
    // The next button doubles as the test of success: it shows only if the game took the stroke as
    // the answer.
    if (!WaitActive("btnNext", 5)) {
        record["solved"] = false;
        record["error"] = "the stroke was not accepted";
        return record;
    }
    // From here on the level counts as solved; nothing that happens with presents, dialogs or the
    // bonus below takes that back.
    record["solved"] = true;
    StepSeconds(0.6);  // confetti mid-flight
    const std::filesystem::path shot = dir / ("level_" + std::to_string(level) + ".png");
    Send({{"cmd", "screenshot"}, {"file", shot.string()}});
    record["screenshot"] = shot.filename().string();
    // A present: take the new pen from the reveal panel (its ad form when that is all it offers).
    for (const char* take : {"getBtn", "getWithAdBtn"})
        if (Active(take)) {
            Click(take);
            record["present"] = take;
            // The ad form needs the longer wait, as the ad has to play before the pen is given.
            StepSeconds(take == std::string("getBtn") ? 1.0 : 5.0);
            break;
        }
    // The dialog lies over the stage, so it is answered before the next button is pressed.
    RateIfAsked(record);
    // The flag belongs to Run and is passed through both parts, so the bonus is taken at most once
    // in the whole demo, on the first level that offers it.
    const bool tenTimes = !tenTimesUsed && Active("btnNextAds");
    tenTimesUsed = tenTimesUsed || tenTimes;
    record["tenTimes"] = tenTimes;
    // Must be read before the click: the loop below knows the next level has come by the day
    // differing from this text.
    const std::string day = Text("dayText");
    Click(tenTimes ? "btnNextAds" : "btnNext");
    // Coins fly, an interstitial may come between levels; the next level shows a new day.
    for (double waited = 0; waited < 20 && Text("dayText") == day; waited += 0.25) {
        // The dialog can come up between the press and the release of that click and take
        // it; then the button is still waiting once the dialog is answered.
        if (RateIfAsked(record) && Pressable("btnNext"))
            Click(tenTimes && Pressable("btnNextAds") ? "btnNextAds" : "btnNext");
        StepSeconds(0.25);
    }
    // The solved page turns away over the next level and holds the input until it is gone.
    for (double waited = 0; waited < 5 && Active("PageTurn"); waited += 0.1)
        StepSeconds(0.1);
    StepSeconds(0.3);
    // Read last, after the coins have flown and the page has turned, so the total includes this
    // level's reward.
    record["coins"] = Text("totalCoinText");
    return record;
}

// The store's rating dialog comes once, over the stage; the demo player gives five stars.
bool AutoplayDemo::RateIfAsked(json& record) {
    if (!Active("ratingDialog"))
        return false;
    Click("ratingStar5");
    Click("ratingSubmitButton");
    record["rated"] = 5;
    StepSeconds(0.1);
    return true;
}

// Stricter than Active: the same object must be both active and interactable. A button can be
// visible while it no longer takes a press, and PlayLevel must not click again in that case.
bool AutoplayDemo::Pressable(const std::string& name) {
    const json reply = runner_.GetDriver().Handle({{"cmd", "find"}, {"name", name}});
    for (const json& o : reply.value("objects", json::array()))
        if (o.value("active", false) && o.value("interactable", false))
            return true;
    return false;
}

// Looks up by full path, for objects whose own name is as general as "button" and would match many
// others.
bool AutoplayDemo::ActivePath(const std::string& path) {
    const json reply = runner_.GetDriver().Handle({{"cmd", "find"}, {"path", path}});
    for (const json& o : reply.value("objects", json::array()))
        if (o.value("active", false))
            return true;
    return false;
}

void AutoplayDemo::Screenshot(const std::filesystem::path& dir, const std::string& name,
                              json& record) {
    const std::filesystem::path shot = dir / (name + ".png");
    Send({{"cmd", "screenshot"}, {"file", shot.string()}});
    // Only the file name is kept, since the pictures lie in the same folder as summary.json. The
    // push also works on a record without the key, because json turns a null into an array.
    record["screenshots"].push_back(shot.filename().string());
}

json AutoplayDemo::PlayMerge(const std::filesystem::path& dir, bool& tenTimesUsed) {
    constexpr const char* kModeButton = "StageManager/mergeBtnSlot/MergeButton/button";
    // Both arrays exist from the start because Run reads "levels" even from a record that ended
    // early. An "error" key is the only sign of failure Run looks for here, so it must be set on
    // failed paths alone.
    json record = {{"levels", json::array()}, {"screenshots", json::array()}};
    // The mode's button comes once enough drawing levels are cleared.
    for (int level = kLevels + 1; !ActivePath(kModeButton) && level <= kMaxLevelsToMerge; ++level) {
        json played = PlayLevel(level, dir, tenTimesUsed);
        // Taken out before the record is moved into the list, after which played no longer holds
        // it.
        const bool solved = played.value("solved", false);
        record["levels"].push_back(std::move(played));
        if (!solved) {
            record["error"] = "a drawing level on the way to the merge mode was not solved";
            return record;
        }
    }
    // The loop also ends when the level limit is reached, so the button is checked once more to
    // tell the two endings apart.
    if (!ActivePath(kModeButton)) {
        record["error"] = "the merge mode's button did not show";
        return record;
    }
    // The entry popup greets a player reaching the mode's level; its start opens the mode.
    const json open = Send({{"cmd", "popups"}}).value("open", json::array());
    const bool entry = std::find(open.begin(), open.end(), "MERGE_GAME") != open.end();
    record["entryPopup"] = entry;
    if (entry)
        Screenshot(dir, "merge_entry", record);
    // With the entry popup up, its own start button leads into the mode; otherwise the mode's
    // button on the stage does. Both ways must end at the same merge screen.
    Click(entry ? "startButton" : "MergeButton");
    if (!WaitActive("MergeGame", 5)) {
        record["error"] = "the merge screen did not open";
        return record;
    }
    StepSeconds(1.0);
    Screenshot(dir, "merge_open", record);

    // The player's commands run through Send, so its refused ones are logged like the demo's own.
    MergeAutoplay player({[this](const json& c) { return Send(c); }, {}, {}});
    const bool tutorial = player.FinishTutorial();
    record["tutorialEnd"] = tutorial;
    Screenshot(dir, "merge_tutorial_end", record);
    if (!tutorial) {
        record["error"] = "the merge tutorial did not end";
        return record;
    }
    // Lock indices count from 0 and picture names from 1: lock 0 gives merge_lock_1. The picture
    // is also taken when a lock stays shut, which shows the board where play got stuck, and then
    // the loop ends.
    bool opened = true;
    for (int lock = 0; opened && lock <= kMergeLock; ++lock) {
        opened = player.PlayUntilLockOpen(lock, 300);
        StepSeconds(0.9);  // the new land's effect
        Screenshot(dir, "merge_lock_" + std::to_string(lock + 1), record);
    }
    std::string error = opened ? PlayStageOne(player, dir, record) : "";
    // Read after stage 1 was played, so on a full run the stage, level and locks below describe
    // the new board of stage 2, not the one just finished.
    const json board = player.Board();
    record["moves"] = player.Moves();
    record["stage"] = board.value("stage", 0);
    record["level"] = board.value("level", 0);
    record["currentLevel"] = board.value("current_level", 0);
    int locksOpen = 0;
    // A lock that does not report its state counts as locked.
    for (const json& lock : board.value("locks", json::array()))
        locksOpen += lock.value("locked", true) ? 0 : 1;
    record["locksOpen"] = locksOpen;
    record["wallets"] = Send({{"cmd", "wallet"}}).value("balances", json::object());
    if (!opened)
        error = "lock space " + std::to_string(kMergeLock + 1) + " did not open";
    if (!error.empty())
        record["error"] = error;
    return record;
}

// Cells that are not objects are passed over first, because value() throws on any other json type.
// Of the rest, only those at the house level whose kind belongs to a merge family count.
int AutoplayDemo::Houses() {
    int houses = 0;
    for (const json& row : Send({{"cmd", "merge"}}).value("rows", json::array()))
        for (const json& c : row)
            houses += c.is_object() && c.value("lv", 0) == qb::MergeGameStageObjectData::HouseLv &&
                      qb::MergeGameStageObjectData::IsMergeKind(c.value("kind", ""));
    return houses;
}

std::vector<std::string> AutoplayDemo::OpenPopups() {
    std::vector<std::string> keys;
    for (const json& key : Send({{"cmd", "popups"}}).value("open", json::array()))
        if (key.is_string())
            keys.push_back(key.get<std::string>());
    return keys;
}

void AutoplayDemo::PictureNewPopups(const std::filesystem::path& dir, json& record) {
    // Only the last key in the list, the popup on top, is considered. One lying underneath gets
    // its picture on a later call, once it has become the last.
    const std::vector<std::string> open = OpenPopups();
    if (open.empty() || pictured_.count(open.back()))
        return;
    const std::string key = open.back();
    pictured_.insert(key);
    StepSeconds(0.6);  // the card's opening
    std::string name = key;
    // A key such as GET_EXPERT becomes merge_popup_get_expert. The unsigned char parameter
    // matters, as std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Screenshot(dir, "merge_popup_" + name, record);
}

// False means the button is not there yet, so PlayStageOne tries again on a later move; the other
// visits follow the same rule.
bool AutoplayDemo::VisitJournal(const std::filesystem::path& dir, json& record) {
    if (!Active("journalButton"))
        return false;
    Click("journalButton");
    StepSeconds(0.8);
    Screenshot(dir, "merge_journal", record);
    Click("journalCloseButton");
    StepSeconds(0.4);
    return true;
}

bool AutoplayDemo::VisitWorkers(const std::filesystem::path& dir, json& record) {
    // Worker figures live at houses: the trial waits until the board has some.
    if (!Active("workerButton") || Houses() < 2)
        return false;
    // The trial prompt may have opened the popup already.
    const std::vector<std::string> open = OpenPopups();
    // Clicks only when the popup is not open yet, since it would otherwise lie over the button.
    if (std::find(open.begin(), open.end(), "MARGE_GAME_WORKERS") == open.end())
        Click("workerButton");
    StepSeconds(0.8);
    Screenshot(dir, "merge_workers", record);
    // Marking the key by hand keeps PictureNewPopups from taking the same popup a second time.
    pictured_.insert("MARGE_GAME_WORKERS");
    if (Active("tryButton")) {
        Click("tryButton");
        record["workerTrial"] = true;
    } else {
        Send({{"cmd", "popups"}, {"close", "MARGE_GAME_WORKERS"}});
    }
    // Boxes for them to open, then the figures leave their homes for the board's work: the
    // picture catches one on its way.
    for (int i = 0; i < 3; ++i) {
        Click("mergeGamePopButton");
        StepSeconds(0.2);
    }
    // Waits at least 0.3 s and at most about 4 s for a worker in the "Moving" state. The break
    // comes before the step, so the picture shows the very moment in which the figure was seen
    // walking. If none walks, the picture is taken all the same.
    for (double waited = 0; waited < 4; waited += 0.1) {
        bool walking = false;
        for (const json& w : Send({{"cmd", "workers"}}).value("workers", json::array()))
            walking = walking || w.value("state", "") == "Moving";
        if (walking && waited >= 0.3)
            break;
        StepSeconds(0.1);
    }
    Screenshot(dir, "merge_workers_at_work", record);
    return true;
}

bool AutoplayDemo::VisitStore(const std::filesystem::path& dir, json& record) {
    if (!Active("shopButton"))
        return false;
    Click("shopButton");
    StepSeconds(0.8);
    pictured_.insert("MARGE_GAME_SHOP");
    // The order must match the button numbers: tabButton_1 is pictured as merge_store_city.
    const char* tabs[] = {"boosts", "city", "experts", "offers"};
    for (int i = 0; i < 4; ++i) {
        Click("tabButton_" + std::to_string(i));
        StepSeconds(0.5);
        Screenshot(dir, std::string("merge_store_") + tabs[i], record);
    }
    // The free expert draw of the day: a rewarded ad, then the drawn expert's card.
    Click("tabButton_2");
    StepSeconds(0.3);
    constexpr const char* kFreeDraw =
        "MergePopUps/MARGE_GAME_SHOP/Card/pages/tab_expert/MargeGameExpertShop/adCashButton/button";
    // Clicked by path, which Click does not offer, so the step is added to steps_ here by hand.
    if (ActivePath(kFreeDraw) && Send({{"cmd", "click"}, {"path", kFreeDraw}}).value("ok", false)) {
        steps_.push_back({{"click", "expert free draw"}});
        for (double waited = 0; waited < 8 && !Active("GET_EXPERT"); waited += 0.25)
            StepSeconds(0.25);
        StepSeconds(0.8);
        record["expertDraw"] = Active("GET_EXPERT");
        Screenshot(dir, "merge_expert_draw", record);
        pictured_.insert("GET_EXPERT");
        // The card is closed before the store beneath it, so both are gone when play goes on.
        Send({{"cmd", "popups"}, {"close", "GET_EXPERT"}});
        StepSeconds(0.4);
    }
    Send({{"cmd", "popups"}, {"close", "MARGE_GAME_SHOP"}});
    StepSeconds(0.4);
    return true;
}

bool AutoplayDemo::VisitExperts(const std::filesystem::path& dir, json& record) {
    if (!Active("expertButton"))
        return false;
    Click("expertButton");
    StepSeconds(0.8);
    pictured_.insert("MARGE_GAME_EXPERT");
    Screenshot(dir, "merge_experts", record);
    Send({{"cmd", "popups"}, {"close", "MARGE_GAME_EXPERT"}});
    StepSeconds(0.4);
    return true;
}

std::string AutoplayDemo::PlayStageOne(MergeAutoplay& player, const std::filesystem::path& dir,
                                       json& record) {
    // Each flag turns true once its visit has been made, and the || below then skips the call.
    // Visits still false are tried again each round without an open popup.
    bool journal = false, workers = false, store = false, experts = false;
    for (int move = 0; move < kMaxStageMoves; ++move) {
        PictureNewPopups(dir, record);
        const json world = Send({{"cmd", "merge_world"}});
        bool allOpen = true;
        for (const json& lock : player.Board().value("locks", json::array()))
            allOpen = allOpen && !lock.value("locked", true);
        // The stage ends only when the locks are open, the goal is met and no popup is up, because
        // a popup would lie over the goal button.
        if (allOpen && world["goal"].value("ok", false) && OpenPopups().empty()) {
            record["stageOneMoves"] = player.Moves();
            record["stageOneLevel"] = world.value("level", 0);
            return PassWorldMap(player, dir, record);
        }
        if (OpenPopups().empty()) {
            journal = journal || VisitJournal(dir, record);
            store = store || VisitStore(dir, record);
            workers = workers || VisitWorkers(dir, record);
            experts = experts || VisitExperts(dir, record);
        }
        // An empty result means the player found nothing to do. One second of game time gives the
        // board a chance to change, and only a second empty result ends the stage as stuck.
        if (player.Move().empty()) {
            StepSeconds(1.0);  // the workers may still find work; a box may be on its way
            if (player.Move().empty())
                return "no move left on stage 1";
        }
    }
    return "stage 1 did not end within " + std::to_string(kMaxStageMoves) + " moves";
}

std::string AutoplayDemo::PassWorldMap(MergeAutoplay& player, const std::filesystem::path& dir,
                                       json& record) {
    Screenshot(dir, "merge_stage_1_goal", record);
    // Each screen here opens from the one before it, so a step that fails returns at once with a
    // text naming the place where the chain broke.
    if (!Click("goalButton"))
        return "the goal button did not show";
    StepSeconds(0.6);
    Screenshot(dir, "merge_goal_panel", record);
    if (!Click("nextButton") || !WaitActive("nextStageButton", 3))
        return "the reset popup did not open";
    StepSeconds(0.6);
    Screenshot(dir, "merge_reset", record);
    Click("nextStageButton");
    StepSeconds(0.8);
    Screenshot(dir, "merge_world_map", record);
    if (!WaitActive("tapToPlayButton", 15))
        return "the world map did not offer the next stage";
    StepSeconds(0.5);
    Screenshot(dir, "merge_world_map_next", record);
    Click("tapToPlayButton");
    // The default of 1 makes a reply without a stage count as still being on stage 1, so the loop
    // keeps waiting instead of ending too early.
    for (double waited = 0; waited < 10 && player.Board().value("stage", 1) < 2; waited += 0.25)
        StepSeconds(0.25);
    if (player.Board().value("stage", 1) < 2)
        return "stage 2 did not begin";
    StepSeconds(2.0);  // the cloud lifts off the new board
    // The new stage's first notice is pictured, then read and closed, as a player would.
    PictureNewPopups(dir, record);
    // OpenPopups returns a list of its own, so closing popups does not disturb the loop over it.
    for (const std::string& key : OpenPopups())
        Send({{"cmd", "popups"}, {"close", key}});
    StepSeconds(0.5);
    Screenshot(dir, "merge_stage_2", record);
    return "";
}

int AutoplayDemo::Run(const std::filesystem::path& dir) {
    // With the error code, a folder that cannot be made does not throw; one that already exists is
    // no error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    engine::Log::Info("demo: playing levels 1 to " + std::to_string(kLevels) + " into " +
                      dir.string());
    json summary = {{"levels", json::array()}};
    bool ok = EnterStage();
    if (!ok)
        summary["error"] = "the stage screen did not open";
    bool tenTimesUsed = false;
    // Stops at the first unsolved level, whose record is still stored so the summary tells why.
    for (int level = 1; ok && level <= kLevels; ++level) {
        json record = PlayLevel(level, dir, tenTimesUsed);
        ok = record.value("solved", false);
        summary["levels"].push_back(std::move(record));
    }
    // The drawing part's figures, as they stand after its six levels.
    summary["drawing"] = {{"coins", Text("totalCoinText")},
                          {"day", Text("dayText")},
                          {"clearedLevel", runner_.GetDriver()
                                               .Handle({{"cmd", "prefs"}, {"key", "ClearedLevel"}})
                                               .value("value", json())}};
    if (ok) {
        summary["merge"] = PlayMerge(dir, tenTimesUsed);
        ok = !summary["merge"].contains("error");
    }
    // The figures as the demo leaves the game (the drawing levels played on the way to the
    // merge mode are in "merge"), and every picture it wrote.
    summary["coins"] = Text("totalCoinText");
    summary["day"] = Text("dayText");
    summary["clearedLevel"] = runner_.GetDriver()
                                  .Handle({{"cmd", "prefs"}, {"key", "ClearedLevel"}})
                                  .value("value", json());
    summary["tenTimesUsed"] = tenTimesUsed;
    // Gathered in order of play groups: the six levels, the levels on the way to the merge mode,
    // then the merge pictures. Failed levels have no "screenshot" key and are passed over.
    json screenshots = json::array();
    for (const json& level : summary["levels"])
        if (level.contains("screenshot"))
            screenshots.push_back(level["screenshot"]);
    if (summary.contains("merge")) {
        for (const json& level : summary["merge"]["levels"])
            if (level.contains("screenshot"))
                screenshots.push_back(level["screenshot"]);
        for (const json& shot : summary["merge"].value("screenshots", json::array()))
            screenshots.push_back(shot);
    }
    summary["screenshots"] = screenshots;
    summary["steps"] = steps_;
    json events = json::array();
    for (const json& e :
         runner_.GetDriver().Handle({{"cmd", "events"}}).value("events", json::array()))
        events.push_back({{"name", e.value("name", "")}, {"service", e.value("service", "")}});
    summary["events"] = events;
    summary["ok"] = ok;
    // Written on failure too. The temporary stream closes at the end of this statement, so the
    // file is complete before the log names it.
    std::ofstream(dir / "summary.json") << summary.dump(2) << "\n";
    engine::Log::Info(std::string("demo: ") + (ok ? "done" : "stopped") + "; summary in " +
                      (dir / "summary.json").string());
    return ok ? 0 : 1;
}

}  // namespace app
