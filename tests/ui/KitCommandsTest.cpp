#include <nlohmann/json.hpp>

#include "app/wiring/StageKitWiring.h"
#include "platform/NetworkReachability.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

// The device stand-ins live for the process, like the services they stand for: each test
// starts from a desktop that is online.
class KitCommandsTest : public testkit::TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        app::StageKitWiring::Reachability().Set(
            platform::NetworkReachability::State::ReachableViaLocalAreaNetwork);
    }
};

TEST_F(KitCommandsTest, TheNetworkCommandShowsAndHidesTheStageBanner) {
    ASSERT_TRUE(EnterStage());
    // Without a reachable field the command only reports, which lets the tests use it as a query.
    json reply = SendOk({{"cmd", "network"}});
    EXPECT_EQ(reply["reachable"], true);
    EXPECT_EQ(reply["state"], "local");
    EXPECT_EQ(reply["banner"], false);

    SendOk({{"cmd", "network"}, {"reachable", false}});
    // The banner follows the connection during frames, not inside the command, so step before
    // looking for it.
    SendOk({{"cmd", "step"}, {"frames", 2}});
    reply = SendOk({{"cmd", "find"}, {"name", "worningPanel"}});
    ASSERT_EQ(reply["objects"].size(), 1u);
    EXPECT_EQ(reply["objects"][0]["active"], true);
    EXPECT_EQ(reply["objects"][0]["path"], "StageManager/NetworkChecker/worningPanel");
    EXPECT_EQ(SendOk({{"cmd", "text"},
                      {"path", "StageManager/NetworkChecker/worningPanel/Label"}})["text"],
              "No connection");

    // The via field picks the kind of connection, which the reply names in state.
    reply = SendOk({{"cmd", "network"}, {"reachable", true}, {"via", "carrier"}});
    EXPECT_EQ(reply["state"], "carrier");
    SendOk({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(SendOk({{"cmd", "network"}})["banner"], false);
}

TEST_F(KitCommandsTest, TheBannerMovesWithThePictureInsideTheSafeArea) {
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"frames", 30}});  // the stage content comes after the screen
    auto top = [this](const char* name) {
        // The second element of rect is the top edge, in coordinates that grow downwards.
        return SendOk({{"cmd", "find"}, {"name", name}})["objects"][0]["rect"][1].get<double>();
    };
    // Measured before the safe area changes; the same distance afterwards shows that the banner
    // and the picture moved together.
    const double gap = top("worningPanel") - top("drawSurface");
    SendOk({{"cmd", "safe_area"}, {"top", 160}, {"bottom", 60}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    // Confirms that the picture sits well down the screen under the new inset, so that the equal
    // gap is compared in the intended layout.
    EXPECT_GT(top("drawSurface"), 400.0);
    EXPECT_DOUBLE_EQ(top("worningPanel") - top("drawSurface"), gap);
}

TEST_F(KitCommandsTest, BadNetworkFieldsChangeNothing) {
    ASSERT_TRUE(EnterStage());
    // The second command carries a valid reachable value beside an unknown via. It must be refused
    // as a whole, or the game would go offline despite the error.
    for (const json& bad : {json{{"cmd", "network"}, {"reachable", "no"}},
                            json{{"cmd", "network"}, {"reachable", false}, {"via", "wifi"}}}) {
        SCOPED_TRACE(bad.dump());
        json reply = Send(bad);
        EXPECT_EQ(reply["ok"], false);
        EXPECT_EQ(SendOk({{"cmd", "network"}})["reachable"], true);
    }
}

TEST_F(KitCommandsTest, ThePromoCommandOpensTheMoreGamesCardAndItsButtonOpensTheStore) {
    // Sent before EnterStage on purpose, since the refusal is only expected while the loading
    // scene is up.
    EXPECT_EQ(Send({{"cmd", "promo"}})["ok"], false);  // the loading scene has no card
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"frames", 30}});
    json reply = SendOk({{"cmd", "promo"}});
    EXPECT_EQ(reply["open"], true);
    EXPECT_EQ(reply["links_opened"], 0);
    EXPECT_EQ(SendOk({{"cmd", "popups"}})["open"], json::array({"OUR_GAMES"}));
    // The first start's consent notice lies above every popup: accept it first.
    SendOk({{"cmd", "click"}, {"name", "okButton"}});
    reply = SendOk({{"cmd", "click"}, {"name", "ourGamesStoreBtn"}});
    // The click is addressed to the button by name, but the hit is its face child; the full path
    // shows that nothing lay on top.
    EXPECT_EQ(reply["hit"], "StageEffects/panels/OUR_GAMES/Card/ourGamesStoreBtn/face");
    reply = SendOk({{"cmd", "promo"}, {"open", false}});
    EXPECT_EQ(reply["open"], false);
    // Closing the card keeps the count, so the one link opened by the click is still reported.
    EXPECT_EQ(reply["links_opened"], 1);
}

}  // namespace
