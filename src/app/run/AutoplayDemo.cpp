#include "app/run/AutoplayDemo.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/run/GameRunner.h"
#include "app/run/MergeAutoplay.h"
#include "engine/Log.h"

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
        const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(x - px, y - py) / 8)));
        for (int k = 1; k <= n; ++k)
            out.push_back({px + (x - px) * k / n, py + (y - py) * k / n});
    }
    return out;
}

}  // namespace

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
    for (double waited = 0; waited <= seconds; waited += 0.1) {
        if (Active(name))
            return true;
        StepSeconds(0.1);
    }
    return false;
}

bool AutoplayDemo::Click(const std::string& name) {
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
    if (Active("okButton"))  // the consent notice of a first launch
        Click("okButton");
    StepSeconds(0.5);
    return true;
}

json AutoplayDemo::ActiveAnswerLine() {
    const json reply = runner_.GetDriver().Handle({{"cmd", "find"}, {"name", "answerLine"}});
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
    Send({{"cmd", "stroke"}, {"points", Sampled(line)}});
    steps_.push_back({{"stroke", line.size()}, {"day", record["day"]}});
    if (!WaitActive("btnNext", 5)) {
        record["solved"] = false;
        record["error"] = "the stroke was not accepted";
        return record;
    }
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
            StepSeconds(take == std::string("getBtn") ? 1.0 : 5.0);
            break;
        }
    RateIfAsked(record);
    const bool tenTimes = !tenTimesUsed && Active("btnNextAds");
    tenTimesUsed = tenTimesUsed || tenTimes;
    record["tenTimes"] = tenTimes;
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

bool AutoplayDemo::Pressable(const std::string& name) {
    const json reply = runner_.GetDriver().Handle({{"cmd", "find"}, {"name", name}});
    for (const json& o : reply.value("objects", json::array()))
        if (o.value("active", false) && o.value("interactable", false))
            return true;
    return false;
}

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
    record["screenshots"].push_back(shot.filename().string());
}

json AutoplayDemo::PlayMerge(const std::filesystem::path& dir, bool& tenTimesUsed) {
    constexpr const char* kModeButton = "StageManager/mergeBtnSlot/MergeButton/button";
    json record = {{"levels", json::array()}, {"screenshots", json::array()}};
    // The mode's button comes once enough drawing levels are cleared.
    for (int level = kLevels + 1; !ActivePath(kModeButton) && level <= kMaxLevelsToMerge; ++level) {
        json played = PlayLevel(level, dir, tenTimesUsed);
        const bool solved = played.value("solved", false);
        record["levels"].push_back(std::move(played));
        if (!solved) {
            record["error"] = "a drawing level on the way to the merge mode was not solved";
            return record;
        }
    }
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
    Click(entry ? "startButton" : "MergeButton");
    if (!WaitActive("MergeGame", 5)) {
        record["error"] = "the merge screen did not open";
        return record;
    }
    StepSeconds(1.0);
    Screenshot(dir, "merge_open", record);

    MergeAutoplay player({[this](const json& c) { return Send(c); }, {}, {}});
    const bool tutorial = player.FinishTutorial();
    record["tutorialEnd"] = tutorial;
    Screenshot(dir, "merge_tutorial_end", record);
    if (!tutorial) {
        record["error"] = "the merge tutorial did not end";
        return record;
    }
    bool opened = true;
    for (int lock = 0; opened && lock <= kMergeLock; ++lock) {
        opened = player.PlayUntilLockOpen(lock, 300);
        StepSeconds(0.9);  // the new land's effect
        Screenshot(dir, "merge_lock_" + std::to_string(lock + 1), record);
    }
    const json board = player.Board();
    record["moves"] = player.Moves();
    record["stage"] = board.value("stage", 0);
    record["level"] = board.value("level", 0);
    record["currentLevel"] = board.value("current_level", 0);
    int locksOpen = 0;
    for (const json& lock : board.value("locks", json::array()))
        locksOpen += lock.value("locked", true) ? 0 : 1;
    record["locksOpen"] = locksOpen;
    record["wallets"] = Send({{"cmd", "wallet"}}).value("balances", json::object());
    if (!opened)
        record["error"] = "lock space " + std::to_string(kMergeLock + 1) + " did not open";
    return record;
}

int AutoplayDemo::Run(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    engine::Log::Info("demo: playing levels 1 to " + std::to_string(kLevels) + " into " +
                      dir.string());
    json summary = {{"levels", json::array()}};
    bool ok = EnterStage();
    if (!ok)
        summary["error"] = "the stage screen did not open";
    bool tenTimesUsed = false;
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
    std::ofstream(dir / "summary.json") << summary.dump(2) << "\n";
    engine::Log::Info(std::string("demo: ") + (ok ? "done" : "stopped") + "; summary in " +
                      (dir / "summary.json").string());
    return ok ? 0 : 1;
}

}  // namespace app
