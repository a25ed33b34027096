/*
 * Checks the room, where coins or a rewarded ad buy furniture one piece at a time. The saved level
 * is the number of pieces bought: it decides which pieces show and which price comes next, while
 * the coin balance decides between the buy button and the ad offer. Remote values choose the set
 * and the prices, and the count of cleared stages gates the button that opens the room. Tests
 * without the fixture check the art tables, visibility ranges and default prices; most others
 * build a room from given values, act on it and read its widgets and the saved values.
 */
#include <filesystem>
#include <string>

#include "ExtrasFixture.h"
#include "analytics/FirebaseEventSender.h"
#include "core/prefs/ClearedStageLevel.h"
#include "core/prefs/RoomLevel.h"
#include "drawing/TotalCoinObserver.h"
#include "drawing/extras/RoomArt.h"
#include "drawing/extras/RoomManager.h"
#include "drawing/extras/RoomPanel.h"
#include "drawing/extras/RoomSetItems.h"
#include "drawing/extras/VisibleSet.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsServices.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"
#include "testkit/TempDirectory.h"

namespace {

using extrastest::ExtrasTest;

class RoomTest : public ExtrasTest {
protected:
    void SetUp() override {
        // The remote store and the coin observer exist before any room does, so a test can set
        // remote values ahead of Build.
        remote_ = AddRemoteStore();
        coins_ = engine_.CreateObject("TotalCoinObserver")->AddComponent<qb::TotalCoinObserver>();
    }
    // Stores the level, the cleared count and the balance first, so the room finds them when it is
    // built. The default of 40 cleared stages lies above the 30 at which the open button appears,
    // so Open has a button to tap.
    void Build(int coins, int level, int cleared = 40) {
        qb::RoomLevel::SetValue(level);
        qb::ClearedStageLevel::SetValue(cleared);
        coins_->Coin.SetValue(coins);
        room_ = qb::RoomPanel::Build(Slot("roomBtnSlot", {275, 1700}, {130, 130}), Panels(),
                                     Screen()->CreateChild("holder"));
        room_->rewardedAd = ad_.Request();
        Step();
    }
    void Open() {
        Tap(&room_->_roomOpenBtn->Object());
        ASSERT_TRUE(room_->_roomPanel->ActiveSelf());
    }
    std::string CoinLabel() const { return room_->_roomTotalCoin->text; }

    qb::RemoteConfigDataStore* remote_ = nullptr;
    qb::TotalCoinObserver* coins_ = nullptr;
    qb::RoomManager* room_ = nullptr;
    extrastest::FakeRewardedAd ad_;
};

TEST(VisibleSetTest, ShowsOverItsRangeOnly) {
    struct Case {
        int start, end, level;
        bool visible;
    };
    // Both ends are included, and an end of -1 means no upper limit: 2..4 shows at 2, 3 and 4,
    // while 2..-1 still shows at 1000.
    const Case cases[] = {{2, 4, 0, false},   {2, 4, 1, false}, {2, 4, 2, true},
                          {2, 4, 3, true},    {2, 4, 4, true},  {2, 4, 5, false},
                          {2, -1, 1, false},  {2, -1, 2, true}, {2, -1, 13, true},
                          {2, -1, 1000, true}};
    for (const Case& c : cases) {
        qb::VisibleSet set{c.start, c.end, nullptr};
        EXPECT_EQ(set.IsVisibleAt(c.level), c.visible)
            << c.start << ".." << c.end << " at " << c.level;
    }
}

// Shared edges count as inside, so a piece may touch the wall of the room.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(RoomArtTest, EveryPurchaseAddsItsOwnPieceAndKeepsWhatWasBought) {
    for (const qb::RoomArt::Set& set : qb::RoomArt::Sets()) {
        SCOPED_TRACE(set.name);
        const int count = set.PurchaseCount();
        ASSERT_GE(count, 12);
        // Counts the pieces that name each purchase. A negative purchase marks a piece that no
        // purchase brings by itself, so it stays out of the count but must still lie inside the
        // room.
        std::vector<int> owners(count, 0);
        for (const qb::RoomArt::Piece& piece : set.pieces) {
            if (piece.purchase >= 0)
                ++owners[piece.purchase];
            // Pieces are placed by their centre, while a Rect starts at a corner, hence the step
            // back by half the size.
            const engine::Rect box{piece.centre.x - piece.size.x / 2,
                                   piece.centre.y - piece.size.y / 2, piece.size.x, piece.size.y};
            EXPECT_TRUE(Inside(box, {0, 0, qb::RoomArt::kRoomSize.x, qb::RoomArt::kRoomSize.y}))
                << piece.sprite << " lies outside the room";
        }
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(owners[i], 1) << "purchase " << i << " must bring exactly one piece";

        // Level n covers purchases 0 to n - 1. At level 3, purchases 0, 1 and 2 must show, and
        // purchase 2 must not have shown at level 2.
        for (int level = 1; level <= count; ++level) {
            const std::vector<std::string> before = set.PiecesAt(level - 1);
            const std::vector<std::string> after = set.PiecesAt(level);
            for (const qb::RoomArt::Piece& piece : set.pieces) {
                if (piece.purchase < 0 || piece.purchase >= level)
                    continue;
                EXPECT_TRUE(piece.ShowsAt(level)) << piece.sprite << " is gone at " << level;
                if (piece.purchase == level - 1) {
                    EXPECT_FALSE(piece.ShowsAt(level - 1))
                        << piece.sprite << " shows before it is bought";
                }
            }
            EXPECT_NE(before, after) << "buying item " << level << " changes nothing visible";
        }
    }
}

TEST(RoomArtTest, EveryPieceAndBackgroundHasItsPicture) {
    for (const qb::RoomArt::Set& set : qb::RoomArt::Sets()) {
        // Looks in the source tree without loading anything. The set's name is the folder, and a
        // piece's sprite name is its file name without the extension.
        const std::filesystem::path folder =
            std::filesystem::path(QB_SOURCE_DIR) / "assets/sprites/room" / set.name;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "background.svg")) << set.name;
        for (const qb::RoomArt::Piece& piece : set.pieces)
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / (piece.sprite + ".svg")))
                << set.name << "/" << piece.sprite;
    }
}

TEST_F(RoomTest, TheRoomShowsExactlyThePiecesItsArtNamesAtEveryLevel) {
    Build(0, 0);
    ASSERT_EQ(room_->_roomSets.size(), qb::RoomArt::Sets().size());
    for (std::size_t s = 0; s < room_->_roomSets.size(); ++s) {
        const qb::RoomArt::Set& art = qb::RoomArt::Sets()[s];
        qb::RoomSetItems& set = *room_->_roomSets[s];
        SCOPED_TRACE(art.name);
        ASSERT_EQ(set.ItemCount(), art.PurchaseCount());
        engine::GameObject* background = set.Object().Find("background");
        ASSERT_NE(background, nullptr) << "walls, window and floor before anything is bought";
        for (int level = 0; level <= set.ItemCount(); ++level) {
            set.ApplyLevel(level);
            std::vector<std::string> shown;
            // The names are gathered in child order and compared as a sequence, so pieces built in
            // another order than the art lists them fail too.
            for (engine::GameObject* child : set.Object().Children())
                if (child != background && child->ActiveSelf())
                    shown.push_back(child->Name());
            EXPECT_EQ(shown, art.PiecesAt(level)) << "level " << level;
            EXPECT_TRUE(background->ActiveSelf());
        }
    }
}

TEST_F(RoomTest, TheBuyButtonShowsTheCoinALabelAndTheFormattedPrice) {
    // Level 11 makes item 12 the next one, at 12 * 100 = 1200. With 50 coins it is out of reach,
    // so the ad button is showing for the overlap checks at the end.
    Build(50, 11);
    Open();
    EXPECT_EQ(room_->_needCoinText->text, "1.2K") << "item 12 costs 1200, shown as every amount";
    engine::GameObject& buy = room_->_buyBtn->Object();
    engine::GameObject* label = buy.Find("Label");
    engine::GameObject* coin = buy.Find("buyCoinIcon");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Buy");
    EXPECT_EQ(&room_->_needCoinText->Object(), buy.Find("needCoinText"));

    // The rectangles are read without a frame in between, so the layout is run by hand first.
    engine_.RunLayout();
    const engine::Rect pill = buy.Transform().ScreenRect();
    const engine::Rect parts[] = {label->Transform().ScreenRect(), coin->Transform().ScreenRect(),
                                  room_->_needCoinText->Object().Transform().ScreenRect()};
    // The inner loop starts after i, so the pairs compared are 0-1, 0-2 and 1-2, and no part is
    // tested against itself.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Inside(parts[i], pill)) << "part " << i << " sticks out of the pill";
        for (std::size_t j = i + 1; j < 3; ++j)
            EXPECT_FALSE(parts[i].Overlaps(parts[j])) << "parts " << i << " and " << j;
    }
    ASSERT_TRUE(room_->_rewardBtn->Object().ActiveSelf());
    EXPECT_FALSE(pill.Overlaps(room_->_rewardBtn->Object().Transform().ScreenRect()));
    EXPECT_FALSE(pill.Overlaps(room_->_roomTotalCoin->Object().Transform().ScreenRect()));
}

TEST(RoomPriceTest, DefaultsPriceItemNAtHundredTimesN) {
    // Without a remote store the code defaults apply.
    EXPECT_EQ(qb::RoomManager::CalcNeedCoin(1), 100);
    EXPECT_EQ(qb::RoomManager::CalcNeedCoin(3), 300);
    EXPECT_EQ(qb::RoomManager::CalcNeedCoin(12), 1200);
}

TEST_F(RoomTest, RemotePricesAddTheIncreasePerLevel) {
    remote_->RoomCost.SetValue(50);
    remote_->RoomCostUp.SetValue(25);
    // Item n costs the base plus n - 1 increases: 50 for item 1 and 50 + 3 * 25 = 125 for item 4.
    EXPECT_EQ(qb::RoomManager::CalcNeedCoin(1), 50);
    EXPECT_EQ(qb::RoomManager::CalcNeedCoin(4), 125);
}

TEST_F(RoomTest, NinetyNineCoinsFreezeTheBuyButtonAndOfferTheAd) {
    // One coin short of the first item's price of 100.
    Build(99, 0);
    EXPECT_EQ(room_->_needCoinText->text, "100");
    EXPECT_FALSE(room_->_buyBtn->interactable);
    EXPECT_FALSE(room_->_buyBtnAnim->Enabled()) << "frozen";
    EXPECT_EQ(room_->_buyBtnAnim->CurrentState(), "Normal");
    EXPECT_TRUE(room_->_rewardBtn->Object().ActiveSelf());
    EXPECT_FALSE(room_->_badge->ActiveSelf());

    // Having exactly the price is enough to buy. No Step comes before the checks, so the widgets
    // must follow the balance as it changes.
    coins_->Coin.SetValue(100);
    EXPECT_EQ(room_->_needCoinText->text, "100");
    EXPECT_TRUE(room_->_buyBtn->interactable);
    EXPECT_TRUE(room_->_buyBtnAnim->Enabled());
    EXPECT_FALSE(room_->_rewardBtn->Object().ActiveSelf());
    EXPECT_TRUE(room_->_badge->ActiveSelf());
}

TEST_F(RoomTest, PatternZeroNeverOffersTheAd) {
    // The same 99 coins at level 0 bring up the ad under the default pattern, so the pattern alone
    // makes the difference here.
    remote_->RoomRewardBtnPattern.SetValue(0);
    Build(99, 0);
    EXPECT_FALSE(room_->_rewardBtn->Object().ActiveSelf());
}

TEST_F(RoomTest, BuyingAtLevelTwoCostsThreeHundredAndCountsTheLabelDown) {
    testkit::TempDirectory dir;
    platform::PlatformServices services(engine_.MainThread(), dir.Path());
    // Analytics and the event sender are in place before the purchase, so its event lands in the
    // list read further down.
    platform::AnalyticsServices analytics(services.Analytics(), dir.Path(), platform::Settings{});
    engine_.CreateObject("FirebaseEventSender")->AddComponent<qb::FirebaseEventSender>();
    Build(500, 2);
    Open();
    EXPECT_EQ(CoinLabel(), "500");
    // Items are indexed from 0, so at level 2 the next one to buy, the third, sits at index 2.
    engine::GameObject* item = room_->roomSet->_roomItems[2];
    EXPECT_FALSE(item->ActiveSelf());

    Tap(&room_->_buyBtn->Object());
    // Item 3 costs 3 * 100, which leaves 500 - 300 = 200. The event name below carries the new
    // level, 3, and the next price is item 4's 400.
    EXPECT_EQ(coins_->Coin.Value(), 200);
    EXPECT_EQ(qb::RoomLevel::Value(), 3);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_FALSE(room_->roomSet->_roomItems[3]->ActiveSelf());
    EXPECT_EQ(room_->_needCoinText->text, "400");
    // Each match adds 1, so the sum catches an event sent twice as well as one not sent.
    int sent = 0;
    for (const auto& e : services.Analytics().Recent())
        sent += e.name == "buy_room_item_3";
    EXPECT_EQ(sent, 1);

    EXPECT_GT(room_->_newItemEff->AliveCount(), 0u) << "the burst plays";

    // Half a second in, the label is between the two balances; after a second it rests.
    StepSeconds(0.5f);
    // By now half of the 300 coins spent has been counted off, 500 - 150 = 350; the tolerance of
    // 20 allows for the length of a frame.
    const int mid = std::stoi(CoinLabel());
    EXPECT_GT(mid, 200);
    EXPECT_LT(mid, 500);
    EXPECT_NEAR(mid, 350, 20);
    StepSeconds(0.6f);
    EXPECT_EQ(CoinLabel(), "200");
}

TEST_F(RoomTest, TheBurstStartsAtTheCrackerMarker) {
    Build(100, 0);
    Open();
    engine::GameObject* item = room_->roomSet->_roomItems[0];
    engine_.RunLayout();
    // Taken after a layout and before the tap, so it is the current screen position that the new
    // particles are measured against.
    const engine::Vec2 marker =
        item->FindDeep(qb::RoomManager::kCrackerPos)->Transform().ScreenRect().Center();
    // Starts from an empty burst, so the particles measured below come from this purchase.
    room_->_newItemEff->Clear();
    Tap(&room_->_buyBtn->Object());
    ASSERT_GT(room_->_newItemEff->AliveCount(), 0u);
    // One frame of flight at most 700 px/s moves a particle less than 15 px.
    for (const auto& p : room_->_newItemEff->Particles())
        EXPECT_LT((p.position - marker).Length(), 20.0f);
}

TEST_F(RoomTest, ATapOnTheFrozenButtonDoesNothing) {
    Build(99, 0);
    Open();
    // Called directly, so the method's own price check is tested and not just the state of the
    // button.
    room_->Buy();
    EXPECT_EQ(coins_->Coin.Value(), 99);
    EXPECT_EQ(qb::RoomLevel::Value(), 0);
}

TEST_F(RoomTest, TheRewardGrantsAnItemWithoutCoinsAndAFailureChangesNothing) {
    Build(40, 1);
    Open();
    Tap(&room_->_rewardBtn->Object());
    // A failed ad leaves the offer open: the second tap asks for an ad again, and that one is
    // granted.
    ad_.Fail();
    EXPECT_EQ(qb::RoomLevel::Value(), 1);
    Tap(&room_->_rewardBtn->Object());
    ad_.Grant();
    // The reward lifts the level from 1 to 2 and leaves the 40 coins alone, so item 3 is next at
    // 300.
    EXPECT_EQ(qb::RoomLevel::Value(), 2);
    EXPECT_EQ(coins_->Coin.Value(), 40);
    EXPECT_TRUE(room_->roomSet->_roomItems[1]->ActiveSelf());
    EXPECT_EQ(room_->_needCoinText->text, "300");
}

TEST_F(RoomTest, ACompleteRoomHidesTheOfferAndTheBadge) {
    Build(100000, 0);
    const int count = room_->ItemCount();
    // The level goes straight into the saved value and the balance then changes by one coin. The
    // checks follow with no Step between, so the offer must be refreshed by the change itself.
    qb::RoomLevel::SetValue(count);
    coins_->Coin.SetValue(99999);
    EXPECT_FALSE(room_->_buyBtn->interactable);
    EXPECT_FALSE(room_->_rewardBtn->Object().ActiveSelf());
    EXPECT_FALSE(room_->_badge->ActiveSelf());
    ASSERT_EQ(room_->_priceParts.size(), 3u);
    for (engine::GameObject* part : room_->_priceParts)
        EXPECT_FALSE(part->ActiveSelf())
            << part->Name() << ": no price for an item that is not there";
    EXPECT_TRUE(room_->_roomCompleteText->ActiveSelf());
    // Direct calls go past the hidden and frozen buttons. With no ad pending afterwards,
    // BuyWithReward must have stopped before asking for one.
    room_->Buy();
    room_->BuyWithReward();
    EXPECT_EQ(qb::RoomLevel::Value(), count);
    EXPECT_EQ(coins_->Coin.Value(), 99999);
    EXPECT_FALSE(ad_.HasPending());
}

TEST_F(RoomTest, AParcelGivesWayToWhatWasInIt) {
    Build(0, 0);
    const qb::RoomSetItems& set = *room_->roomSet;
    ASSERT_GE(set.ItemCount(), 12);
    // Points into the set's own list of visibility ranges, so it holds as long as that list is not
    // changed.
    const qb::VisibleSet* parcel = nullptr;
    for (const auto& v : set._visibles)
        if (v.Item->Name() == "box")
            parcel = &v;
    ASSERT_NE(parcel, nullptr);
    // Runs past both ends of the parcel's range, so its arrival at level 3 and its departure at
    // level 6 are both seen.
    for (int level = 0; level <= set.ItemCount(); ++level) {
        set.ApplyLevel(level);
        EXPECT_EQ(parcel->Item->ActiveSelf(), level >= 3 && level <= 5) << level;
    }
}

TEST_F(RoomTest, TheRemoteTypeChoosesTheSetAndABadIndexFallsBack) {
    // Set before Build, which picks the set from it. Level 3 then shows the items at indices 0 to
    // 2, and the one at index 3 stays hidden.
    remote_->RoomTypeIndex.SetValue(1);
    Build(0, 3);
    EXPECT_EQ(room_->roomSet, room_->_roomSets[1]);
    EXPECT_EQ(room_->roomSet->Object().Name(), "room_bedroom");
    ASSERT_GE(room_->roomSet->ItemCount(), 12);
    Open();
    EXPECT_TRUE(room_->roomSet->Object().ActiveSelf());
    EXPECT_FALSE(room_->_roomSets[0]->Object().ActiveSelf());
    EXPECT_TRUE(room_->roomSet->_roomItems[2]->ActiveSelf());
    EXPECT_FALSE(room_->roomSet->_roomItems[3]->ActiveSelf());
    // Closing has to hide the set as well as the panel, and the two are checked separately because
    // each has its own active flag.
    Tap(&room_->_roomCloseBtn->Object());
    EXPECT_FALSE(room_->_roomPanel->ActiveSelf());
    EXPECT_FALSE(room_->roomSet->Object().ActiveSelf());
}

TEST_F(RoomTest, AnOutOfRangeTypeShowsTheFirstSet) {
    // No set has this index, so the room falls back on index 0 instead of going without a set.
    remote_->RoomTypeIndex.SetValue(7);
    Build(0, 0);
    EXPECT_EQ(room_->roomSet, room_->_roomSets[0]);
}

TEST_F(RoomTest, AStoredLevelBeyondTheRoomIsShownAsCompleteAndKept) {
    Build(1000, 500);
    // Level() caps the saved 500 at the number of items, and the cap is not written back.
    EXPECT_EQ(room_->Level(), room_->ItemCount());
    EXPECT_EQ(qb::RoomLevel::Value(), 500) << "the saved value is not overwritten";
    EXPECT_FALSE(room_->_buyBtn->interactable);
}

TEST_F(RoomTest, TheButtonShowsFromThirtyClearedWithTheDefaultThreshold) {
    // One cleared stage short of the default threshold of 30.
    Build(0, 0, 29);
    EXPECT_FALSE(room_->_roomOpenBtn->Object().ActiveSelf());
    // The hidden button cannot be tapped, so the method is called directly; it has to check the
    // threshold itself.
    room_->Open();
    EXPECT_FALSE(room_->_roomPanel->ActiveSelf()) << "not open below the threshold";
    qb::ClearedStageLevel::SetValue(30);
    // The cleared count changed after the room was built, so the test asks for the refresh that
    // the stage flow triggers in the game.
    room_->ShowOpenBtnIfneed();
    EXPECT_TRUE(room_->_roomOpenBtn->Object().ActiveSelf());
}

}  // namespace

namespace {

TEST_F(RoomTest, AFetchedTypeArrivingAfterTheScreenPicksItsSet) {
    Build(0, 2);
    ASSERT_EQ(room_->roomSet, room_->_roomSets[0]);
    Open();
    // Both values are in place before OnFetched is raised, since that signal tells the room
    // already built to read them again.
    remote_->RoomTypeIndex.SetValue(1);
    remote_->RoomCost.SetValue(40);
    remote_->OnFetched.Emit();
    StepSeconds(0.1f);
    EXPECT_EQ(room_->roomSet, room_->_roomSets[1]);
    EXPECT_TRUE(room_->_roomSets[1]->Object().ActiveSelf()) << "the open room shows the new set";
    EXPECT_FALSE(room_->_roomSets[0]->Object().ActiveSelf());
    EXPECT_TRUE(room_->roomSet->_roomItems[1]->ActiveSelf()) << "the level carries over";
    // At level 2 the next item is the third: the fetched base of 40 plus two default increases of
    // 100 gives 240.
    EXPECT_EQ(room_->_needCoinText->text, "240") << "the fetched price shows";
}

}  // namespace
