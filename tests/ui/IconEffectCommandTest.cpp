/*
 * Sends icon_effect commands to a running game and compares three views of the coins: the
 * command's reply, the saved preference and the counter's text on screen. The reply and the saved
 * value hold the new total at once, while the text catches up as icons land. Time moves through
 * step commands, so the frame counts between checks decide which part of the flight is seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

// The reward flight driven through the driver onto the stage screen's coin counter.
class IconEffectCommand : public testkit::TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        ASSERT_TRUE(EnterStage());
        SendOk({{"cmd", "step"}, {"frames", 2}});
    }
    std::string CounterText() {
        return SendOk({{"cmd", "text"}, {"name", "totalCoinText"}})["text"];
    }
    json SavedCoins() { return SendOk({{"cmd", "prefs"}, {"key", "TotalCoin"}})["value"]; }
    std::size_t IconsInFlight() {
        json reply = Send({{"cmd", "find"}, {"name", "merge_coin_icon"}});
        // Uses Send instead of SendOk because find may fail once no icon is left, and that failure
        // counts as zero icons here.
        return reply.value("ok", false) ? reply["objects"].size() : 0;
    }
};

TEST_F(IconEffectCommand, PaysAtOnceAndTicksTheCounterAsIconsLand) {
    json reply =
        SendOk({{"cmd", "icon_effect"}, {"from", "drawSurface"}, {"add", 10}, {"count", 5}});
    EXPECT_EQ(reply["effect"], "merge_coin");
    EXPECT_EQ(reply["icons"], 5);
    // A batch of 0 stands for one icon per frame, the pace of small runs.
    EXPECT_EQ(reply["batch"], 0);
    EXPECT_EQ(reply["coins_before"], 0);
    EXPECT_EQ(reply["coins_after"], 10);
    // Saved before anything flies: a quit mid-flight loses nothing.
    EXPECT_EQ(SavedCoins(), 10);
    EXPECT_EQ(CounterText(), "0");
    SendOk({{"cmd", "step"}, {"frames", 10}});
    EXPECT_EQ(IconsInFlight(), 5u);
    EXPECT_EQ(CounterText(), "0");
    // This makes 35 frames since the launch, still short of the first landing.
    SendOk({{"cmd", "step"}, {"frames", 25}});
    EXPECT_EQ(CounterText(), "0");  // the scatter and the flight take 0.75 s
    // Frame by frame the counter climbs through the landings' values only.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        SendOk({{"cmd", "step"}, {"frames", 1}});
        // Stores a text only when it differs from the last one, so frames without a landing add
        // nothing.
        if (std::string text = CounterText(); shown.empty() || shown.back() != text)
            shown.push_back(text);
    }
    // Three entries mean at least one value between 0 and 10 was shown, so the counter did not
    // jump straight to the total.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "0");
    EXPECT_EQ(shown.back(), "10");
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // Each of the five icons is worth 10 / 5 = 2 coins, so the text is even at every stop,
        // even if two icons land within one frame.
        EXPECT_EQ(std::stoi(shown[i]) % 2, 0) << shown[i];
        EXPECT_GT(std::stoi(shown[i]), std::stoi(shown[i - 1]));
    }
    EXPECT_EQ(IconsInFlight(), 0u);
    SendOk({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(CounterText(), "10");
}

TEST_F(IconEffectCommand, CountDefaultsToOneIconPerCoinUpToTheCap) {
    EXPECT_EQ(SendOk({{"cmd", "icon_effect"}, {"from", "drawSurface"}, {"add", 7}})["icons"], 7);
    // Sent while the first run is still in flight, so the totals below also prove that overlapping
    // runs add up: 7 + 900 = 907, although just 200 icons fly for the 900.
    EXPECT_EQ(SendOk({{"cmd", "icon_effect"}, {"from", "drawSurface"}, {"add", 900}})["icons"],
              200);
    SendOk({{"cmd", "step"}, {"seconds", 2}});
    EXPECT_EQ(CounterText(), "907");
    EXPECT_EQ(SavedCoins(), 907);
}

TEST_F(IconEffectCommand, BadRequestsAreRefusedAndPayNothing) {
    struct Case {
        json command;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{{"cmd", "icon_effect"}, {"add", 3}}, "missing field: from"},
        {{{"cmd", "icon_effect"}, {"from", "nowhere"}, {"add", 3}}, "no object at path or named"},
        {{{"cmd", "icon_effect"}, {"from", "drawSurface"}}, "field add"},
        {{{"cmd", "icon_effect"}, {"from", "drawSurface"}, {"add", -3}}, "field add must be"},
        {{{"cmd", "icon_effect"}, {"from", "drawSurface"}, {"add", 3}, {"count", -1}},
         "field count must be"},
        {{{"cmd", "icon_effect"}, {"from", "drawSurface"}, {"add", 3}, {"name", "merge_gems"}},
         "no icon effect named merge_gems"},
    };
    for (const Case& c : cases) {
        json reply = Send(c.command);
        EXPECT_FALSE(reply["ok"].get<bool>()) << c.command.dump();
        // Matches a fragment, so the rest of the message may change without breaking the test.
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos)
            << reply.dump() << " for " << c.command.dump();
    }
    // The key may never have been written, in which case the value is null; both forms mean that
    // nothing was paid.
    EXPECT_TRUE(SavedCoins().is_null() || SavedCoins() == 0);
    EXPECT_EQ(CounterText(), "0");
}

}  // namespace
