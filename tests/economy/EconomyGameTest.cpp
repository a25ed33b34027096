/*
 * Runs the whole game and talks to it by JSON commands, mainly the wallet command. Its reply holds
 * balances, used totals and locks of the three models, and for a named key also the value, the
 * spent amount and the shown text. Each test enters the stage before it expects wallet data,
 * because the model registry starts there. ReturningPlayer writes a save into the data directory
 * first; the other tests begin with the keyed starting values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Stores.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

class EconomyGame : public testkit::TestGame {
protected:
    // The fields are taken by value, so adding the command name leaves the caller's object alone.
    // Requests that should be refused go through Send instead.
    json Wallet(json fields = json::object()) {
        fields["cmd"] = "wallet";
        return SendOk(fields);
    }
};

TEST_F(EconomyGame, WalletReportsTheThreeModelsFromTheirKeyedStartingBalances) {
    const json early = Send({{"cmd", "wallet"}});
    EXPECT_EQ(early.value("error", ""),
              "wallet: the model registry is not running yet (the stage scene starts it)")
        << "the loading scene has no registry, and asking must not make one";
    ASSERT_TRUE(EnterStage());

    const json reply = Wallet();
    // The starting balances of assets/data/FirebaseRemoteConfigFetch.json.
    EXPECT_EQ(reply["balances"], json::parse(R"({
        "ModelWallet": {"Coin": 0, "MergeCash": 5, "MergeGiftTicket": 0},
        "ModelWalletDouble": {"MergeCoin": 100.0},
        "ModelInventory": {"Hint": 0}})"));
    // Kinds that were never spent are still reported, with a zero, so a reader of the reply need
    // not handle missing names.
    EXPECT_EQ(reply["used_totals"], json::parse(R"({
        "ModelWallet": {"Coin": 0, "MergeCash": 0, "MergeGiftTicket": 0},
        "ModelWalletDouble": {"MergeCoin": 0.0},
        "ModelInventory": {"Hint": 0}})"));
    EXPECT_EQ(reply["locks"], json::parse(R"({
        "ModelWallet": [], "ModelWalletDouble": [], "ModelInventory": []})"));

    const json models = SendOk({{"cmd", "state"}})["models"];
    for (const char* model : {"ModelWallet", "ModelWalletDouble", "ModelInventory"})
        EXPECT_NE(std::find(models.begin(), models.end(), model), models.end()) << model;
}

TEST_F(EconomyGame, CreditsAndSpendsKeepTheRulesAndReachTheStoreOnPause) {
    ASSERT_TRUE(EnterStage());
    // The start of 100 plus 995 gives 1095, which is divided once to 1.095 and shown with one
    // decimal as 1.1K.
    const json coins = Wallet({{"key", "MergeCoin"}, {"add", 995}});
    EXPECT_EQ(coins["model"], "ModelWalletDouble");
    EXPECT_EQ(coins["value"], 1095.0);
    EXPECT_EQ(coins["shown"], "1.1K");

    // Merge cash starts at 5, so this empties it. The refused request after it must leave both the
    // balance of 0 and the used total of 5 as they are.
    const json spent = Wallet({{"key", "MergeCash"}, {"use", 5}});
    EXPECT_EQ(spent["use_ok"], true) << "exactly the balance";
    EXPECT_EQ(spent["value"], 0);
    EXPECT_EQ(spent["used"], 5);
    const json refused = Wallet({{"key", "MergeCash"}, {"use", 1}});
    EXPECT_EQ(refused["use_ok"], false) << "one more than the balance";
    EXPECT_EQ(refused["used"], 5);
    EXPECT_EQ(refused["balances"]["ModelWallet"]["MergeCash"], 0);

    // The store is read only after the pause event, which is what makes the models save.
    SendOk({{"cmd", "app"}, {"event", "pause"}});
    // Each pair is a kind number and an amount. Coin, kind 0, is absent although the replies
    // listed it as 0, so reporting a balance does not create an entry. Emptied merge cash, kind
    // 11, keeps its entry at zero.
    EXPECT_EQ(SendOk({{"cmd", "store"}, {"key", "WALLET_STATE"}})["value"],
              json::parse("[[11, 0], [12, 0]]"));
    EXPECT_EQ(SendOk({{"cmd", "store"}, {"key", "USED_WALLET_ITEM_STATE"}})["value"],
              json::parse("[[11, 5]]"));
    EXPECT_EQ(SendOk({{"cmd", "store"}, {"key", "WALLET_DOUBLE_STATE"}})["value"],
              json::parse("[[10, 1095.0]]"));
    EXPECT_EQ(SendOk({{"cmd", "store"}, {"key", "INVENTORY_STATE"}})["value"],
              json::parse("[[0, 0]]"));
}

TEST_F(EconomyGame, BadWalletRequestsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(EnterStage());
    // Taken before the bad requests and compared once after all of them, so a change by any one of
    // them shows up.
    const json before = Wallet();
    struct Case {
        json fields;
        std::string error;  // a part of the message
    };
    // The outer braces form the Case, the next pair the JSON object and the innermost a field with
    // its value. 3000000000 is beyond a 32-bit int. In the last case the add is valid and only the
    // use is wrong, so the credit must not go through before the whole request is checked.
    const std::vector<Case> cases = {
        {{{"key", "Gem"}}, "wallet: no currency or item named 'Gem'"},
        {{{"key", 11}}, "wallet: field key must be a string"},
        {{{"add", 5}}, "wallet: add and use need a key"},
        {{{"key", "MergeCash"}, {"add", -1}}, "wallet: field add must be between 0 and"},
        {{{"key", "MergeCash"}, {"add", 1.5}}, "wallet: field add must be a whole number"},
        {{{"key", "MergeCash"}, {"add", 3000000000LL}}, "wallet: field add must be between"},
        {{{"key", "MergeCoin"}, {"use", -2}}, "wallet: field use must be zero or more"},
        {{{"key", "MergeCoin"}, {"add", 5}, {"use", "all"}}, "wallet: field use must be a number"},
    };
    for (const Case& c : cases) {
        json command = c.fields;
        command["cmd"] = "wallet";
        const json reply = Send(command);
        // The fallback is true, so a reply without an "ok" field fails the check too.
        EXPECT_EQ(reply.value("ok", true), false) << command.dump();
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos)
            << command.dump() << " -> " << reply.dump();
    }
    const json after = Wallet();
    EXPECT_EQ(after["balances"], before["balances"]) << "a refused request credits nothing";
    EXPECT_EQ(after["used_totals"], before["used_totals"]);
}

// A returning player: what the save holds replaces the starting balances whole.
class ReturningPlayer : public EconomyGame {
protected:
    void PrepareDataDir(const std::filesystem::path& dataDir) override {
        auto stores = platform::Stores::Open(dataDir);
        // Only kind 12 is stored, which leaves merge cash out on purpose.
        stores->Save().Save("WALLET_STATE", json::parse("[[12, 4]]"));
        stores->Save().Save("WALLET_DOUBLE_STATE", json::parse("[[10, 2.5e50]]"));
        stores->Save().Save("USED_INVENTORY_ITEM_STATE", json::parse("[[0, 3]]"));
    }
};

TEST_F(ReturningPlayer, TheSavedDictionariesReplaceTheStartingBalancesWhole) {
    ASSERT_TRUE(EnterStage());
    const json reply = Wallet({{"key", "MergeCoin"}});
    // 2.5e50 is divided by a thousand 16 times, leaving 250 and the power 3 * 16 = 48.
    EXPECT_EQ(reply["shown"], "250.0e+48");
    EXPECT_EQ(reply["balances"]["ModelWallet"], json::parse(R"({
        "Coin": 0, "MergeCash": 0, "MergeGiftTicket": 4})"))
        << "merge cash starts at 5 only for a player with no saved wallet";
    // Only the used dictionary of the inventory was saved. The balance still comes from its
    // starting value, so the two are loaded independently.
    EXPECT_EQ(reply["balances"]["ModelInventory"]["Hint"], 0);
    EXPECT_EQ(reply["used_totals"]["ModelInventory"]["Hint"], 3);
}

}  // namespace
