// The merge mode as a new player meets it, through the real binary's driver: drawing levels up
// to MergeShowLv bring the mode button, the entry popup greets the player, the button opens
// the merge screen, the tutorial holds back what its step does not allow and runs to its end,
// play goes on until the third lock space opens; after a quit and a relaunch the board, the
// boxes, the level, the wallets and the locks are exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run/MergeAutoplay.h"
#include "testkit/DriverSession.h"
#include "testkit/TempDirectory.h"

namespace {

using nlohmann::json;
using testkit::DriverSession;
using testkit::TempDirectory;

constexpr const char* kModeButton = "StageManager/mergeBtnSlot/MergeButton/button";
constexpr const char* kBadge = "StageManager/mergeBtnSlot/MergeButton/button/batchObj";
// Ads come at once and end quickly, so levels follow each other without waiting on them.
const std::vector<std::string> kOptions = {"--seed", "7", "--ads",
                                           "init_delay=0,latency=0,show_seconds=0.5"};

bool ActivePath(DriverSession& game, const std::string& path) {
    const json objects =
        game.SendOk({{"cmd", "find"}, {"path", path}}).value("objects", json::array());
    return !objects.empty() && objects[0].value("active", false);
}

// Whether any object of that name is active (several screens may name a button alike).
bool Active(DriverSession& game, const std::string& name) {
    const json objects =
        game.SendOk({{"cmd", "find"}, {"name", name}}).value("objects", json::array());
    return std::any_of(objects.begin(), objects.end(),
                       [](const json& o) { return o.value("active", false); });
}

bool WaitActive(DriverSession& game, const std::string& name, double seconds) {
    for (double waited = 0; waited <= seconds; waited += 0.1) {
        if (Active(game, name))
            return true;
        game.SendOk({{"cmd", "step"}, {"seconds", 0.1}});
    }
    return false;
}

void EnterStage(DriverSession& game) {
    ASSERT_GE(game.StepUntilActive("buttonStart", 600), 0);
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    ASSERT_GE(game.StepUntilActive("StageManager", 60), 0);
    game.SendOk({{"cmd", "step"}, {"seconds", 0.5}});
    if (Active(game, "okButton"))  // the consent notice of a first start
        game.SendOk({{"cmd", "click"}, {"name", "okButton"}});
    game.SendOk({{"cmd", "step"}, {"seconds", 0.5}});
}

std::string Text(DriverSession& game, const std::string& name) {
    return game.SendOk({{"cmd", "text"}, {"name", name}}).value("text", "");
}

// The answer line as a finger draws it: a point every 8 px.
json Sampled(const json& points) {
    json out = json::array();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double x = points[i][0], y = points[i][1];
        if (i > 0) {
            const double px = points[i - 1][0], py = points[i - 1][1];
            const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(x - px, y - py) / 8)));
            for (int k = 1; k < n; ++k)
                out.push_back({px + (x - px) * k / n, py + (y - py) * k / n});
        }
        out.push_back({x, y});
    }
    return out;
}

// Takes what may stand between two levels: an ad playing, a present offered, the skin reveal's
// skip and the merge mode's entry popup (put off for the mode button).
void TakeWhatComes(DriverSession& game) {
    if (game.SendOk({{"cmd", "ads"}}).value("showing", false))
        game.SendOk({{"cmd", "ads"}, {"finish", true}});
    for (const char* take : {"getBtn", "skipBtn"})
        if (Active(game, take))
            game.SendOk({{"cmd", "click"}, {"name", take}});
    // The store's rating dialog, once; it may have come up mid-click and taken a press of next.
    if (Active(game, "ratingNotNowButton")) {
        game.SendOk({{"cmd", "click"}, {"name", "ratingNotNowButton"}});
        for (const json& o : game.SendOk({{"cmd", "find"}, {"name", "btnNext"}})["objects"])
            if (o.value("active", false) && o.value("interactable", false))
                game.SendOk({{"cmd", "click"}, {"name", "btnNext"}});
    }
}

// The stage on screen, from its caption's path (`…/captions/stage_NNN/telopBefore`).
std::string CurrentStageKey(DriverSession& game) {
    const json captions = game.SendOk({{"cmd", "find"}, {"name", "telopBefore"}})["objects"];
    for (const json& o : captions) {
        if (!o.value("active", false))
            continue;
        const std::string path = o.value("path", "");
        const std::size_t end = path.rfind('/');
        const std::size_t begin = path.rfind('/', end - 1);
        if (end != std::string::npos && begin != std::string::npos)
            return path.substr(begin + 1, end - begin - 1);
    }
    return {};
}

// Solves the level on screen with its own answer line and goes on to the next one.
bool SolveLevel(DriverSession& game) {
    const std::string stage = CurrentStageKey(game);
    if (stage.empty())
        return false;
    json points;
    const json lines = game.SendOk({{"cmd", "find"}, {"name", "answerLine"}})["objects"];
    for (const json& o : lines)
        if (o.value("path", "").find("/" + stage + "/") != std::string::npos &&
            o.contains("points"))
            points = o["points"];
    if (points.empty())
        return false;
    game.SendOk({{"cmd", "stroke"}, {"points", Sampled(points)}});
    if (!WaitActive(game, "btnNext", 5))
        return false;
    game.SendOk({{"cmd", "step"}, {"seconds", 0.3}});
    TakeWhatComes(game);
    const std::string day = Text(game, "dayText");
    game.SendOk({{"cmd", "click"}, {"name", "btnNext"}});
    // Coins fly, an interstitial may come; the next level shows a new day, under a page turn.
    for (double waited = 0; waited < 30 && Text(game, "dayText") == day; waited += 0.25) {
        TakeWhatComes(game);
        game.SendOk({{"cmd", "step"}, {"seconds", 0.25}});
    }
    for (double waited = 0; waited < 5 && Active(game, "PageTurn"); waited += 0.1)
        game.SendOk({{"cmd", "step"}, {"seconds", 0.1}});
    game.SendOk({{"cmd", "step"}, {"seconds", 0.2}});
    return Text(game, "dayText") != day;
}

json Board(DriverSession& game) {
    json reply = game.SendOk({{"cmd", "merge"}});
    reply.erase("ok");
    return reply;
}

json Wallets(DriverSession& game) {
    return game.SendOk({{"cmd", "wallet"}}).value("balances", json());
}

int BusCount(DriverSession& game, const std::string& name) {
    int n = 0;
    for (const json& e : game.SendOk({{"cmd", "bus"}}).value("events", json::array()))
        n += e.value("name", "") == name ? 1 : 0;
    return n;
}

std::vector<std::string> OpenPopUps(DriverSession& game) {
    return game.SendOk({{"cmd", "popups"}}).value("open", std::vector<std::string>{});
}

TEST(MergeEndToEnd, AFreshPlayerReachesTheThirdLockSpaceAndARelaunchKeepsItAll) {
    TempDirectory dir;
    json board;
    json wallets;
    {
        DriverSession game(dir.Path(), kOptions);
        EnterStage(game);
        const int showLv =
            game.SendOk({{"cmd", "remote"}, {"key", "MergeGameConstant.MergeShowLv"}})["value"];
        ASSERT_GE(showLv, 2);
        // The button shows once the level about to be played reaches MergeShowLv.
        for (int cleared = 0; cleared < showLv - 1; ++cleared) {
            EXPECT_FALSE(ActivePath(game, kModeButton)) << cleared << " cleared";
            ASSERT_TRUE(SolveLevel(game)) << "level " << cleared + 1 << "\n" << game.Stderr();
        }
        ASSERT_TRUE(ActivePath(game, kModeButton));
        EXPECT_TRUE(ActivePath(game, kBadge));
        // The entry popup greets the player at that level; "Later" leaves it for the button.
        std::vector<std::string> open = OpenPopUps(game);
        ASSERT_NE(std::find(open.begin(), open.end(), "MERGE_GAME"), open.end());
        game.SendOk({{"cmd", "click"}, {"name", "laterButton"}});
        EXPECT_TRUE(OpenPopUps(game).empty());

        const json press = game.SendOk({{"cmd", "click"}, {"name", "MergeButton"}});
        EXPECT_EQ(press.value("hit", ""), std::string(kModeButton) + "/face");
        ASSERT_TRUE(WaitActive(game, "MergeGame", 2));
        EXPECT_FALSE(ActivePath(game, kBadge));
        EXPECT_EQ(BusCount(game, "MERGE_GAME_OPEN"), 1);
        game.SendOk({{"cmd", "step"}, {"seconds", 0.5}});

        // Step 0: only the box button works. A source and a cell take no tap.
        const json start = Board(game);
        for (const char* cell : {"cell_1_6", "cell_4_6", "cell_0_7"})
            game.SendOk({{"cmd", "click"}, {"name", cell}});
        game.SendOk({{"cmd", "step"}, {"seconds", 0.5}});
        EXPECT_EQ(Board(game)["rows"], start["rows"]) << "a tap the tutorial holds back";
        EXPECT_TRUE(Active(game, "tutorial_0"));

        app::MergeAutoplay player({[&game](const json& c) { return game.Send(c); }, {}, {}});
        for (int i = 0; i < 6; ++i) {
            game.SendOk({{"cmd", "click"}, {"name", "mergeGamePopButton"}});
            game.SendOk({{"cmd", "step"}, {"seconds", 0.3}});
        }
        EXPECT_TRUE(player.Sent("MERGE_GAME_BOX_FULL"));
        EXPECT_TRUE(Active(game, "tutorial_1"));
        // The box row is full; the box button is done for the tutorial.
        const json boxes = Board(game)["boxes"];
        game.SendOk({{"cmd", "click"}, {"name", "mergeGamePopButton"}});
        game.SendOk({{"cmd", "step"}, {"seconds", 0.3}});
        EXPECT_EQ(Board(game)["boxes"], boxes);

        ASSERT_TRUE(player.FinishTutorial()) << game.Stderr();
        EXPECT_TRUE(player.Sent("MERGE_GAME_SPACE_FULL"));
        EXPECT_TRUE(player.Sent("MERGE_GAME_TUTORIAL_END"));
        EXPECT_FALSE(Active(game, "MergeGameTutorial"));

        ASSERT_TRUE(player.PlayUntilLockOpen(2, 300)) << game.Stderr();
        game.SendOk({{"cmd", "step"}, {"seconds", 1.0}});
        board = Board(game);
        wallets = Wallets(game);
        EXPECT_GE(board["level"], 5);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(board["locks"][i]["locked"]) << i;
        EXPECT_TRUE(board["tutorial_end"]);
        EXPECT_EQ(game.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
        EXPECT_EQ(game.Process().Wait(), 0);
    }
    DriverSession again(dir.Path(), kOptions);
    EnterStage(again);
    EXPECT_EQ(Board(again), board);
    EXPECT_EQ(Wallets(again), wallets);
    // The mode is one tap away, without a badge or an entry popup now.
    ASSERT_TRUE(ActivePath(again, kModeButton));
    EXPECT_FALSE(ActivePath(again, kBadge));
    EXPECT_TRUE(OpenPopUps(again).empty());
    again.SendOk({{"cmd", "click"}, {"name", "MergeButton"}});
    ASSERT_TRUE(WaitActive(again, "MergeGame", 2));
    again.SendOk({{"cmd", "step"}, {"seconds", 0.5}});
    EXPECT_FALSE(Active(again, "MergeGameTutorial")) << "the tutorial is over for good";
    EXPECT_EQ(Board(again), board) << "opening the screen changes nothing";
    // The board shows what the model holds: an object on each of its cells.
    const json& rows = board["rows"];
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            EXPECT_TRUE(
                again.Find("cell_" + std::to_string(x) + "_" + std::to_string(y)).is_object())
                << x << "," << y;
    EXPECT_EQ(again.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
    EXPECT_EQ(again.Process().Wait(), 0);
}

// The worker time through a relaunch: saved on quit, read as saved (not as the 0 the new run's
// workers start from) until the board is built, kept by a save pass before that, and given back
// by the board's first build.
TEST(MergeEndToEnd, WorkerTimeReadsAsSavedUntilTheBoardGivesItBackAfterARelaunch) {
    TempDirectory dir;
    double left = 0;
    {
        DriverSession game(dir.Path(), kOptions);
        EnterStage(game);
        for (int level = 1; level < 20 && !Active(game, "startButton"); ++level)
            ASSERT_TRUE(SolveLevel(game)) << "level " << level << "\n" << game.Stderr();
        game.SendOk({{"cmd", "click"}, {"name", "startButton"}});
        ASSERT_TRUE(WaitActive(game, "MergeGame", 2));
        game.SendOk({{"cmd", "step"}, {"seconds", 0.5}});
        app::MergeAutoplay player({[&game](const json& c) { return game.Send(c); }, {}, {}});
        ASSERT_TRUE(player.FinishTutorial()) << game.Stderr();
        game.SendOk({{"cmd", "workers"}, {"grant", 90}});
        game.SendOk({{"cmd", "step"}, {"seconds", 2}});
        left = game.SendOk({{"cmd", "workers"}})["time"];
        EXPECT_GT(left, 80);
        EXPECT_LT(left, 90);
        EXPECT_EQ(game.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
        EXPECT_EQ(game.Process().Wait(), 0);
    }
    DriverSession again(dir.Path(), kOptions);
    EnterStage(again);
    json workers = again.SendOk({{"cmd", "workers"}});
    EXPECT_FALSE(workers["built"]) << workers;
    EXPECT_FALSE(workers.contains("time")) << "no running count to report before the board";
    EXPECT_NEAR(workers["saved_time"].get<double>(), left, 0.01);
    const json refused = again.Send({{"cmd", "workers"}, {"grant", 30}});
    EXPECT_FALSE(refused.value("ok", true)) << refused;
    again.SendOk({{"cmd", "app"}, {"event", "pause"}});
    again.SendOk({{"cmd", "app"}, {"event", "resume"}});
    EXPECT_NEAR(again.SendOk({{"cmd", "workers"}})["saved_time"].get<double>(), left, 0.01)
        << "a save pass on the stage screen keeps the saved time";
    again.SendOk({{"cmd", "click"}, {"name", "MergeButton"}});
    ASSERT_TRUE(WaitActive(again, "MergeGame", 2));
    workers = again.SendOk({{"cmd", "workers"}});
    EXPECT_TRUE(workers["built"]);
    EXPECT_TRUE(workers["active"]);
    EXPECT_LE(workers["time"].get<double>(), left + 0.01);
    EXPECT_GT(workers["time"].get<double>(), left - 3) << "given back, less the frames since";
    EXPECT_EQ(again.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
    EXPECT_EQ(again.Process().Wait(), 0);
}

}  // namespace
