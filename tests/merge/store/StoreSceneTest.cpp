#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/Stores.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

constexpr const char* kOffer = "MergePopUps/MARGE_GAME_SHOP/Card/pages/tab_offer";

class StoreSceneTest : public testkit::TestGame {
protected:
    bool Active(const std::string& path) {
        const json found = Send({{"cmd", "find"}, {"path", path}});
        const json objects = found.value("objects", json::array());
        return !objects.empty() && objects[0].value("active", false);
    }
    // The stage scene, with the first start's consent notice accepted.
    bool Enter() {
        if (!EnterStage())
            return false;
        SendOk({{"cmd", "step"}, {"seconds", 0.5}});
        if (Active("GDPRManager/gdprPanel/okButton"))
            SendOk({{"cmd", "click"}, {"name", "okButton"}});
        SendOk({{"cmd", "step"}, {"seconds", 0.5}});
        return true;
    }
    int Cash() {
        return SendOk({{"cmd", "wallet"}})["balances"]["ModelWallet"]["MergeCash"].get<int>();
    }
    // A press on the free-cash button and the ad it plays, watched to its end.
    void WatchForCash() {
        SendOk({{"cmd", "click"}, {"path", std::string(kOffer) + "/adCash/adCashButton"}});
        SendOk({{"cmd", "step"}, {"seconds", 0.6}});
        if (SendOk({{"cmd", "ads"}}).value("showing", false))
            SendOk({{"cmd", "ads"}, {"finish", true}});
        SendOk({{"cmd", "step"}, {"seconds", 1}});  // the next ad loads
    }
};

// The openers show the asked tab's page alone.
TEST_F(StoreSceneTest, EachOpenerShowsItsTabsPageAlone) {
    ASSERT_TRUE(Enter());
    const char* pages[] = {"tab_boost", "tab_city", "tab_expert", "tab_offer"};
    for (int tab : {3, 0, 2, 1}) {
        SCOPED_TRACE(tab);
        const json reply = SendOk({{"cmd", "shop"}, {"tab", tab}});
        EXPECT_TRUE(reply.value("open", false));
        EXPECT_EQ(reply.value("tab", -1), tab);
        SendOk({{"cmd", "step"}, {"frames", 2}});
        for (int page = 0; page < 4; ++page)
            EXPECT_EQ(Active(std::string("MergePopUps/MARGE_GAME_SHOP/Card/pages/") + pages[page]),
                      page == tab)
                << pages[page];
    }
}

// Three ads within the window pay 30 cash each and grey the button; once the window has passed,
// the store shows 0 of 3 again and the button is free.
TEST_F(StoreSceneTest, ThreeAdsForCashGreyTheButtonUntilTheWindowHasPassed) {
    ASSERT_TRUE(Enter());
    SendOk({{"cmd", "clock"}, {"now", "2030-01-01T00:00:00Z"}});
    SendOk({{"cmd", "step"}, {"seconds", 1}});  // the rewarded ad loads
    SendOk({{"cmd", "shop"}, {"tab", 3}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    const int before = Cash();
    EXPECT_FALSE(Active(std::string(kOffer) + "/adCash/adCashButton/adGrayImage"));
    for (int i = 0; i < 3; ++i)
        WatchForCash();
    EXPECT_EQ(Cash() - before, 90);
    json shop = SendOk({{"cmd", "shop"}});
    EXPECT_EQ(shop.value("ad_num", -1), 3);
    // The clock stands still between commands: the whole window is left.
    EXPECT_EQ(shop.value("ad_time_left", ""), "03:11");
    EXPECT_TRUE(Active(std::string(kOffer) + "/adCash/adCashButton/adGrayImage"));
    WatchForCash();  // used up: nothing plays, nothing pays
    EXPECT_EQ(Cash() - before, 90);

    SendOk({{"cmd", "popups"}, {"close", "MARGE_GAME_SHOP"}});
    SendOk({{"cmd", "clock"}, {"advance_minutes", 192}});
    SendOk({{"cmd", "shop"}, {"tab", 3}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    shop = SendOk({{"cmd", "shop"}});
    EXPECT_EQ(shop.value("ad_num", -1), 0);
    EXPECT_FALSE(Active(std::string(kOffer) + "/adCash/adCashButton/adGrayImage"));
    WatchForCash();
    EXPECT_EQ(Cash() - before, 120);
}

// The boost and city tabs each mark when one of their rows is within the merge coins: at a
// balance just short of a tab's cheapest row it shows no mark, at that row's price it does.
TEST_F(StoreSceneTest, TheBoostAndCityTabsMarkWhatTheMergeCoinsCanBuy) {
    ASSERT_TRUE(Enter());
    double boostMin = 1e300, cityMin = 1e300;
    const json boosts = SendOk({{"cmd", "boosts"}});
    for (const json& item : boosts["items"])
        boostMin = std::min(boostMin, item["price"].get<double>());
    const json city = SendOk({{"cmd", "city"}});
    for (const auto& [kind, building] : city["buildings"].items())
        cityMin = std::min(cityMin, building["cost"].get<double>());
    ASSERT_NE(boostMin, cityMin) << "the table needs the two tabs' cheapest rows apart";
    const double coins =
        SendOk({{"cmd", "wallet"}})["balances"]["ModelWalletDouble"]["MergeCoin"].get<double>();
    SendOk({{"cmd", "wallet"}, {"key", "MergeCoin"}, {"use", coins}});
    SendOk({{"cmd", "shop"}, {"tab", 3}});
    const std::string tabs = "MergePopUps/MARGE_GAME_SHOP/Card/tabs/";
    double balance = 0;
    for (double want : {std::min(boostMin, cityMin) - 1, boostMin, cityMin, boostMin - 1}) {
        SCOPED_TRACE(want);
        if (want > balance)
            SendOk({{"cmd", "wallet"}, {"key", "MergeCoin"}, {"add", want - balance}});
        else
            SendOk({{"cmd", "wallet"}, {"key", "MergeCoin"}, {"use", balance - want}});
        balance = want;
        SendOk({{"cmd", "step"}, {"frames", 2}});
        EXPECT_EQ(Active(tabs + "tabButton_0/boostBatch"), balance >= boostMin);
        EXPECT_EQ(Active(tabs + "tabButton_1/cityBatch"), balance >= cityMin);
    }
}

// The coin boost's ticket button counts the gift tickets held and hides its count at none.
TEST_F(StoreSceneTest, TheTicketButtonCountsTheTicketsHeld) {
    ASSERT_TRUE(Enter());
    SendOk({{"cmd", "wallet"}, {"key", "MergeGiftTicket"}, {"add", 2}});
    SendOk({{"cmd", "popups"}, {"open", "MARGE_GAME_BOOST_COIN"}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    const std::string counter =
        "MergePopUps/MARGE_GAME_BOOST_COIN/Card/giftTicketBoostButton/boostTicketsLeft";
    const auto text = [&] {
        return SendOk({{"cmd", "text"}, {"path", counter + "/numText"}}).value("text", "");
    };
    ASSERT_TRUE(Active(counter));
    EXPECT_EQ(text(), "2 left");
    SendOk({{"cmd", "wallet"}, {"key", "MergeGiftTicket"}, {"use", 1}});
    SendOk({{"cmd", "step"}, {"frames", 1}});
    EXPECT_EQ(text(), "1 left");
    SendOk({{"cmd", "wallet"}, {"key", "MergeGiftTicket"}, {"use", 1}});
    SendOk({{"cmd", "step"}, {"frames", 1}});
    EXPECT_FALSE(Active(counter));
}

// The offers tab shows the gift-ticket packs once the stage's free ticket has come (the second
// counted level-up), and a note in their place until then: never both, never a blank.
class StoreTicketOfferTest : public StoreSceneTest, public ::testing::WithParamInterface<int> {
protected:
    void PrepareDataDir(const std::filesystem::path& dataDir) override {
        if (GetParam() > 0)
            platform::Stores::Open(dataDir)->Save().Save("MERGE_GIFT_TICKET_FREE_CNT",
                                                         json(GetParam()));
    }
};

TEST_P(StoreTicketOfferTest, ThePacksOrTheirNoteShow) {
    ASSERT_TRUE(Enter());
    SendOk({{"cmd", "shop"}, {"tab", 3}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    const bool given = GetParam() >= 2;
    EXPECT_EQ(Active(std::string(kOffer) + "/giftTicketObj"), given);
    EXPECT_EQ(Active(std::string(kOffer) + "/giftTicketLaterObj"), !given);
}

INSTANTIATE_TEST_SUITE_P(LevelUpsCounted, StoreTicketOfferTest, ::testing::Values(0, 1, 2));

}  // namespace
