// The experts' popups in the running game, pressed through the event system as a finger
// presses them: the store's expert tab with its prices, grey covers, coin draws and the daily
// draw behind a video, and the equip screen's slots.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "merge/model/MergePowers.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

constexpr const char* kTab = "MergePopUps/MARGE_GAME_SHOP";

class ExpertInGame : public testkit::TestGame {
protected:
    app::AppOptions Options() const override {
        app::AppOptions options;
        options.ads = "init_delay=0,latency=0,show_seconds=0.2";
        return options;
    }
    void SetUp() override {
        TestGame::SetUp();
        ASSERT_TRUE(EnterStage());
        SendOk({{"cmd", "step"}, {"frames", 60}});
        if (Send({{"cmd", "click"}, {"name", "okButton"}})["ok"] == true)
            SendOk({{"cmd", "step"}, {"frames", 30}});
    }

    // The first active object named `name` whose path holds `under`.
    std::string PathOf(const std::string& name, const std::string& under = "") {
        const json objects = SendOk({{"cmd", "find"}, {"name", name}})["objects"];
        for (const json& o : objects)
            if (o.value("active", false) && o.value("path", "").find(under) != std::string::npos)
                return o["path"];
        last_ = objects.dump();
        return {};
    }
    // What the last PathOf that found nothing saw, for the failure message.
    std::string last_;
    bool Active(const std::string& path) {
        const json objects = SendOk({{"cmd", "find"}, {"path", path}})["objects"];
        return !objects.empty() && objects[0].value("active", false);
    }
    void Click(const std::string& path) {
        ASSERT_FALSE(path.empty()) << last_;
        SendOk({{"cmd", "click"}, {"path", path}});
        SendOk({{"cmd", "step"}, {"frames", 2}});
    }
    std::string Text(const std::string& path) {
        return SendOk({{"cmd", "text"}, {"path", path}}).value("text", "");
    }
    json Expert(json command = json::object()) {
        command["cmd"] = "expert";
        return SendOk(command);
    }
    json OpenPopUps() { return SendOk({{"cmd", "popups"}})["open"]; }
    bool IsOpen(const std::string& key) {
        for (const json& k : OpenPopUps())
            if (k == key)
                return true;
        return false;
    }
    // The store open on its expert tab; the row of `row` ("gacha_common", "adCashButton").
    std::string OpenDrawTab(const std::string& row = "gacha_common") {
        SendOk({{"cmd", "popups"}, {"open", "MARGE_GAME_SHOP"}});
        SendOk({{"cmd", "step"}, {"frames", 2}});
        Click(PathOf("tabButton_2", kTab));
        return PathOf(row, "tab_expert");
    }
    void AddCoins(double amount) {
        SendOk({{"cmd", "wallet"}, {"key", "MergeCoin"}, {"add", amount}});
        SendOk({{"cmd", "step"}, {"frames", 2}});
    }
};

TEST_F(ExpertInGame, ACoinDrawIsGreyUntilAffordableThenPaysDrawsAndRaisesThePrice) {
    const std::string row = OpenDrawTab();
    ASSERT_FALSE(row.empty());
    json state = Expert();
    EXPECT_EQ(Text(row + "/button/face/costText"), state["prices"]["common"]["shown"]);
    EXPECT_TRUE(Active(row + "/button/grayImage"));
    // A press on the grey price does nothing: the wallet refuses.
    Click(row + "/button");
    EXPECT_TRUE(Expert()["owned"].empty());
    EXPECT_FALSE(IsOpen("GET_EXPERT"));

    const double start = SendOk({{"cmd", "wallet"}, {"key", "MergeCoin"}})["value"];
    AddCoins(24000000.0);
    EXPECT_FALSE(Active(row + "/button/grayImage"));
    Click(row + "/button");
    state = Expert();
    ASSERT_EQ(state["owned"].size(), 1u);
    const int id = state["owned"][0];
    EXPECT_EQ(state["equip"][0], id);
    EXPECT_EQ(state["gacha_num"], json({1, 0, 0}));
    EXPECT_EQ(SendOk({{"cmd", "wallet"}, {"key", "MergeCoin"}})["value"], start);
    EXPECT_TRUE(IsOpen("GET_EXPERT"));
    // The gained card names the drawn expert; the common price is now 50 times the first.
    for (const json& e : state["experts"])
        if (e["id"] == id) {
            EXPECT_EQ(e["rarity"], "common");
        }
    EXPECT_EQ(state["prices"]["common"]["value"], 1200000000.0);
    EXPECT_EQ(Text(row + "/button/face/costText"), state["prices"]["common"]["shown"]);
    EXPECT_TRUE(Active(row + "/button/grayImage"));
}

TEST_F(ExpertInGame, TheFreeDrawComesOnceADayAndOpensAgainAtMidnight) {
    SendOk({{"cmd", "clock"}, {"now", "2026-06-17T23:59:00"}});
    const std::string row = OpenDrawTab("adCashButton");
    ASSERT_FALSE(row.empty());
    EXPECT_FALSE(Active(row + "/button/grayImage"));
    Click(row + "/button");
    SendOk({{"cmd", "step"}, {"seconds", 0.5}});
    SendOk({{"cmd", "ads"}, {"finish", true}});
    SendOk({{"cmd", "step"}, {"frames", 5}});
    json state = Expert();
    ASSERT_EQ(state["owned"].size(), 1u);
    EXPECT_EQ(state["gacha_num"], json({0, 0, 0}));  // a free draw leaves the price alone
    EXPECT_EQ(state["ad_open"], false);
    EXPECT_EQ(state["ad_wait"], "00:01:00");
    EXPECT_TRUE(Active(row + "/button/grayImage"));
    EXPECT_EQ(Text(row + "/button/grayImage/adTimeText"), "00:01:00");
    EXPECT_FALSE(
        SendOk({{"cmd", "store"}, {"key", "MARGE_GAME_EXPERT_GACHA_AD_TIME"}})["value"].is_null());

    // Used up: a press shows no video and draws nothing.
    SendOk({{"cmd", "popups"}, {"close", "GET_EXPERT"}});
    Click(row + "/button");
    EXPECT_FALSE(SendOk({{"cmd", "ads"}})["showing"]);
    EXPECT_EQ(Expert()["owned"].size(), 1u);

    // Midnight: the cover lifts by itself and a second free draw comes.
    SendOk({{"cmd", "clock"}, {"advance_minutes", 1}});
    SendOk({{"cmd", "step"}, {"frames", 3}});
    EXPECT_FALSE(Active(row + "/button/grayImage"));
    EXPECT_EQ(Expert()["ad_open"], true);
    Click(row + "/button");
    SendOk({{"cmd", "step"}, {"seconds", 0.5}});
    SendOk({{"cmd", "ads"}, {"finish", true}});
    SendOk({{"cmd", "step"}, {"frames", 5}});
    state = Expert();
    EXPECT_EQ(state["owned"].size(), 2u);
    EXPECT_EQ(state["ad_wait"], "24:00:00");
}

TEST_F(ExpertInGame, TheEquipScreenMovesExpertsBetweenSlotsAndTheFreeList) {
    Expert({{"action", "give"}, {"expert", 1}});
    Expert({{"action", "give"}, {"expert", 9}});
    SendOk({{"cmd", "popups"}, {"open", "MARGE_GAME_EXPERT"}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    const std::string popUp = "MergePopUps/MARGE_GAME_EXPERT";
    const std::string count = PathOf("expertNumText", popUp);
    EXPECT_EQ(Text(count), "2 / 6");
    const std::string slot0 = PathOf("slot_0", popUp);
    ASSERT_FALSE(slot0.empty());
    EXPECT_TRUE(Active(slot0 + "/expertItem/viewObj"));
    EXPECT_TRUE(Active(PathOf("slot_2", popUp) + "/expertItem/nonObj"));

    // Slot 0 selected: the choose tab shows its expert; the mini button empties the slot.
    Click(slot0 + "/expertItem");
    const std::string detail = PathOf("detail", popUp);
    ASSERT_FALSE(detail.empty());
    EXPECT_TRUE(Active(detail + "/expertItem/viewObj"));
    Click(detail + "/expertItem/miniButton");
    EXPECT_EQ(Expert()["equip"], json({-1, 9, -1, -1, -1, -1}));
    // Only expert 9's powers count now.
    EXPECT_EQ(Expert()["values"]["CoinMulti"], 5);
    EXPECT_EQ(Expert()["values"]["ObjectDuplicate"], 6);
    // The board, boxes and houses read the same sums through the game's powers.
    using Power = qb::MergeGameExpertPowerKind;
    EXPECT_EQ(qb::MergePowers::Current().GetExpertValue(Power::CoinMulti), 5);
    EXPECT_EQ(qb::MergePowers::Current().GetExpertValue(Power::ObjectDuplicate), 6);
    EXPECT_EQ(Text(count), "1 / 6");
    EXPECT_TRUE(Active(detail + "/expertItem/nonObj"));

    // The freed expert is offered in the list; a tap puts it back, and the list empties.
    const std::string card = PathOf("expertCard", popUp);
    ASSERT_FALSE(card.empty());
    EXPECT_FALSE(Active(PathOf("expertNon", popUp)));
    Click(card + "/expertItem");
    EXPECT_EQ(Expert()["equip"], json({1, 9, -1, -1, -1, -1}));
    EXPECT_EQ(qb::MergePowers::Current().GetExpertValue(Power::CoinMulti), 10);
    EXPECT_EQ(Text(count), "2 / 6");
    EXPECT_TRUE(PathOf("expertCard", popUp).empty());
    EXPECT_FALSE(PathOf("expertNon", popUp).empty());
}

TEST_F(ExpertInGame, BadExpertCommandsAreRefusedAndChangeNothing) {
    const json before = Expert();
    const json bad[] = {
        {{"action", "draw"}, {"rarity", "legendary"}},
        {{"action", "equip"}, {"slot", 6}, {"expert", 1}},
        {{"action", "equip"}, {"slot", 0}, {"expert", 1}},  // not owned
        {{"action", "give"}, {"expert", 4242}},
        {{"action", "fly"}},
        {{"slot", 1}},
        {{"action", "unequip"}},
    };
    for (json command : bad) {
        command["cmd"] = "expert";
        const json reply = Send(command);
        EXPECT_EQ(reply["ok"], false) << command.dump();
        EXPECT_TRUE(reply.contains("error")) << command.dump();
    }
    EXPECT_EQ(Expert(), before);
}

}  // namespace
