// The merge model through the real binary's driver: a fresh data directory shows the first
// stage's board as its authored setting builds it, and a quit and relaunch shows it again.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "testkit/DriverSession.h"
#include "testkit/TempDirectory.h"

namespace {

using nlohmann::json;
using testkit::DriverSession;
using testkit::TempDirectory;

// Expected values are taken from the authored files and not from a recorded reply, so the tests
// follow changes to the content.
json ReadAsset(const std::string& name) {
    std::ifstream in(std::string(QB_SOURCE_DIR "/assets/data/") + name + ".json");
    return json::parse(in);
}

// Both waits have a step limit and give a negative number when it runs out. The assertions leave
// only this helper, so after a failure the calling test still goes on.
void EnterStage(DriverSession& game) {
    ASSERT_GE(game.StepUntilActive("buttonStart", 600), 0);
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    ASSERT_GE(game.StepUntilActive("StageManager", 60), 0);
}

// Without fields the command only reports the board. With fields it changes the model first, and
// the reply shows the result. Commands expected to fail go through Send instead, because SendOk is
// for replies that succeed.
json Merge(DriverSession& game, json command = json::object()) {
    command["cmd"] = "merge";
    return game.SendOk(command);
}

// The reply without its "ok".
json Board(json reply) {
    // The reply was passed by value, so the caller's own copy keeps its "ok".
    reply.erase("ok");
    return reply;
}

// The first board of authored stage 1, cell by cell, from the asset files themselves.
void ExpectFirstStageBoard(const json& reply) {
    const json stage = ReadAsset("ModelMergeLvSettings")["LvSettings"][0];
    const json datas = ReadAsset("ModelMergeObjectDatas");
    // Maps each family to its need count at level 0, the count a source starts with. Kinds without
    // NeedCount are skipped, as a const json must not be indexed by a key it lacks.
    json needs = json::object();
    for (const json& d : datas["Datas"])
        if (d.contains("NeedCount"))
            needs[d["Kind"].get<std::string>()] = d["NeedCount"][0];
    const int height = stage["Height"];
    ASSERT_EQ(reply["height"], height);
    ASSERT_EQ(reply["rows"].size(), static_cast<std::size_t>(height));
    // Starts with every cell null, which is how the reply shows an empty one. The array_t
    // constructors are spelled out to get rows of six nulls each.
    json expected = json::array_t(height, json(json::array_t(6, nullptr)));
    for (const json& e : stage["InitObjectSetting"]["DataList"]) {
        // Pos is x then y, while the board is a list of rows: an object at [2, 4] belongs in
        // expected[4][2].
        const int x = e["Pos"][0], y = e["Pos"][1];
        if (e["kind"] == "Other") {
            const std::string kind = e["kindStr"];
            if (kind == "House")
                continue;  // the first stage has no previous house
            expected[y][x] = {
                {"kind", kind}, {"lv", 1}, {"count", 1}, {"lock", false}, {"copy", false}};
        } else {
            // For a family the kind is a number that indexes the stage's popKinds. The text
            // "Other" was handled above, since reading it as an int would throw.
            const std::string kind = stage["popKinds"][e["kind"].get<int>()];
            expected[y][x] = {{"kind", kind},
                              {"lv", 0},
                              {"count", needs[kind]},
                              {"lock", false},
                              {"copy", false}};
        }
    }
    EXPECT_EQ(reply["rows"], expected);
    EXPECT_EQ(reply["pop_kinds"], stage["popKinds"]);
    for (const json& row : reply["ground"])
        EXPECT_EQ(row.size(), 6u);
    // Checks only the tiles the stage sets itself, again turning x and y into row and column.
    for (const json& t : stage["InitMapSetting"]["DataList"])
        EXPECT_EQ(reply["ground"][t["Pos"][1].get<int>()][t["Pos"][0].get<int>()], t["Kind"]);
}

TEST(MergeDriver, AFreshGameShowsTheFirstStageBoardAndARelaunchShowsTheSame) {
    TempDirectory dir;
    json first;
    {
        DriverSession game(dir.Path());
        // Sent before the stage is entered, when the command must be refused with a reason.
        const json early = game.Send({{"cmd", "merge"}});
        EXPECT_EQ(early["ok"], false);
        EXPECT_NE(early.value("error", "").find("merge: the model registry is not running"),
                  std::string::npos)
            << early.dump();
        EnterStage(game);
        first = Merge(game);
        EXPECT_EQ(first["stage"], 1);
        EXPECT_EQ(first["level"], 1);
        EXPECT_EQ(first["current_level"], 1);
        EXPECT_EQ(first["exp"], 0);
        EXPECT_EQ(first["tutorial_end"], false);
        // Six box slots, all empty.
        EXPECT_EQ(first["boxes"], json(json::array_t(6, nullptr)));
        ExpectFirstStageBoard(first);
        ASSERT_EQ(first["locks"].size(), 9u);
        for (int i = 0; i < 9; ++i) {
            // The first lock opens at level 3 and the ninth, at i = 8, at level 11.
            EXPECT_EQ(first["locks"][i]["need_lv"], 3 + i);
            EXPECT_EQ(first["locks"][i]["locked"], true);
            EXPECT_FALSE(first["locks"][i]["cells"].empty());
        }
        const json models = game.SendOk({{"cmd", "state"}})["models"];
        EXPECT_NE(std::find(models.begin(), models.end(), "ModelMergeGame"), models.end());
        const json state = game.SendOk({{"cmd", "state"}, {"model", "ModelMergeGame"}})["values"];
        EXPECT_EQ(state["MERGE_GAME_LV"], 1);
        EXPECT_FALSE(state.contains("MERGE_GAME_STAGE")) << "the board waits for the tutorial";
        // Waits for the process to end before a second one opens the same data directory.
        EXPECT_EQ(game.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
        EXPECT_EQ(game.Process().Wait(), 0);
    }
    DriverSession again(dir.Path());
    EnterStage(again);
    // No board was stored during the tutorial, so equal replies mean that it was built from the
    // authored setting the same way twice.
    EXPECT_EQ(Board(Merge(again)), Board(first));
}

TEST(MergeDriver, ABoardPlayedAfterTheTutorialIsStoredAndComesBackAsItWas) {
    TempDirectory dir;
    json played;
    {
        DriverSession game(dir.Path());
        EnterStage(game);
        played = Merge(game, {{"end_tutorial", true}, {"add_exp", 4}});
        EXPECT_EQ(played["tutorial_end"], true);
        EXPECT_EQ(played["level"], 2);
        EXPECT_EQ(played["exp"], 1) << "4 minus the 3 level 1 needs";
        const json bus = game.SendOk({{"cmd", "bus"}})["events"];
        bool lvup = false;
        // The name is tested first so that params is looked into only for the event that carries
        // merge_level.
        for (const json& e : bus)
            lvup = lvup || (e["name"] == "MERGE_GAME_LVUP" && e["params"]["merge_level"] == 2);
        EXPECT_TRUE(lvup) << bus.dump();
        EXPECT_EQ(game.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
        EXPECT_EQ(game.Process().Wait(), 0);
    }
    DriverSession again(dir.Path());
    // Read before the stage is entered, so the stored board must come from the first run.
    EXPECT_TRUE(again.SendOk({{"cmd", "store"}, {"key", "MERGE_GAME_STAGE"}})["value"].is_array());
    EnterStage(again);
    EXPECT_EQ(Board(Merge(again)), Board(played));
}

TEST(MergeDriver, AStageLevelUpBeginsTheSecondStageWithTheFirstStagesHouse) {
    TempDirectory dir;
    DriverSession game(dir.Path());
    EnterStage(game);
    const json stage2 = Merge(game, {{"end_tutorial", true}, {"stage_lv_up", true}});
    EXPECT_EQ(stage2["stage"], 2);
    // The level runs on across stages while current_level starts over: 11 here is 2 within the
    // stage. The first lock at 12 is thus one level away, as a lock at 3 is from level 2.
    EXPECT_EQ(stage2["level"], 11);
    EXPECT_EQ(stage2["current_level"], 2);
    EXPECT_EQ(stage2["locks"][0]["need_lv"], 12);
    const json settings = ReadAsset("ModelMergeLvSettings")["LvSettings"];
    const std::string house = settings[0]["popKinds"][0];
    int houses = 0;
    for (const json& e : settings[1]["InitObjectSetting"]["DataList"])
        if (e["kind"] == "Other" && e["kindStr"] == "House") {
            const json cell = stage2["rows"][e["Pos"][1].get<int>()][e["Pos"][0].get<int>()];
            EXPECT_EQ(cell["kind"], house);
            EXPECT_EQ(cell["lv"], 5);
            ++houses;
        }
    // Without this the loop could match no entry and the test would pass without checking a house.
    EXPECT_GT(houses, 0) << "stage 2 is authored with the first stage's house";
}

TEST(MergeDriver, BadFieldsAreRefusedAndChangeNothing) {
    TempDirectory dir;
    DriverSession game(dir.Path());
    EnterStage(game);
    // A number out of range, a wrong type, and a bad field beside a good one. The last shows that
    // fields are checked before any is applied: 50 experience would have raised level 1, yet the
    // level stays 1 below.
    for (const json& bad :
         {json{{"cmd", "merge"}, {"add_exp", -1}}, json{{"cmd", "merge"}, {"add_exp", "lots"}},
          json{{"cmd", "merge"}, {"end_tutorial", "yes"}, {"add_exp", 50}}}) {
        const json reply = game.Send(bad);
        EXPECT_EQ(reply["ok"], false) << bad.dump();
        // rfind from position 0 finds the text only at the very start of the message.
        EXPECT_EQ(reply.value("error", "").rfind("merge: field", 0), 0u) << reply.dump();
    }
    const json after = Merge(game);
    EXPECT_EQ(after["level"], 1);
    EXPECT_EQ(after["tutorial_end"], false);
}

}  // namespace
