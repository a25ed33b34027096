// The experts through the real binary: what a player drew and equipped, and the price the
// draws raised, are all there after a quit and a relaunch.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "testkit/DriverSession.h"
#include "testkit/TempDirectory.h"

namespace {

using nlohmann::json;
using testkit::DriverSession;
using testkit::TempDirectory;

void EnterStage(DriverSession& game) {
    ASSERT_GE(game.StepUntilActive("buttonStart", 600), 0);
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    ASSERT_GE(game.StepUntilActive("StageManager", 60), 0);
}

// The reply without what the driver adds.
json State(DriverSession& game) {
    json reply = game.SendOk({{"cmd", "expert"}});
    reply.erase("ok");
    return reply;
}

TEST(ExpertRelaunch, DrawsSlotsAndPricesSurviveAQuit) {
    TempDirectory dir;
    json before;
    {
        DriverSession game(dir.Path());
        EnterStage(game);
        game.SendOk({{"cmd", "clock"}, {"now", "2026-06-17T15:00:00"}});
        game.SendOk({{"cmd", "wallet"}, {"key", "MergeCoin"}, {"add", 2300000000.0}});
        EXPECT_EQ(game.SendOk({{"cmd", "expert"}, {"action", "draw"}, {"rarity", "rare"}})["paid"],
                  true);
        game.SendOk({{"cmd", "expert"}, {"action", "give"}, {"expert", 2}});
        // The drawn expert took slot 0 and the given one slot 1; the player moves it to 4.
        const json refused =
            game.SendOk({{"cmd", "expert"}, {"action", "equip"}, {"slot", 4}, {"expert", 2}});
        EXPECT_EQ(refused["equipped"], false);
        game.SendOk({{"cmd", "expert"}, {"action", "unequip"}, {"slot", 1}});
        EXPECT_EQ(
            game.SendOk(
                {{"cmd", "expert"}, {"action", "equip"}, {"slot", 4}, {"expert", 2}})["equipped"],
            true);
        before = State(game);
        EXPECT_EQ(before["gacha_num"], json({0, 1, 0}));
        EXPECT_EQ(before["owned"].size(), 2u);
        EXPECT_EQ(before["equip"],
                  json({before["owned"][0] == 2 ? before["owned"][1] : before["owned"][0], -1, -1,
                        -1, 2, -1}));
        EXPECT_EQ(game.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
        EXPECT_EQ(game.Process().Wait(), 0);
    }
    DriverSession again(dir.Path());
    EnterStage(again);
    again.SendOk({{"cmd", "clock"}, {"now", "2026-06-17T15:00:00"}});
    const json after = State(again);
    for (const char* field : {"owned", "equip", "gacha_num", "prices", "values", "left"})
        EXPECT_EQ(after[field], before[field]) << field;
}

}  // namespace
