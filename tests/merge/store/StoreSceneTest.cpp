#include <gtest/gtest.h>

#include <string>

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

}  // namespace
