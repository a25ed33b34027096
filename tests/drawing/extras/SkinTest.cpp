/*
 * Checks which pens a player owns, has selected and is offered next, first on the skin holder
 * alone and then through the album that lists them. The holder takes up two saved records, a
 * dictionary from id to owned and the selected id, so tests of stored state write the prefs before
 * they call Holder. Unlock and Select change the state afterwards. The album is built over the
 * same holder: a granted ad goes from a cell to the holder, and the result shows in the cells and
 * the album icon.
 */
#include "ExtrasFixture.h"
#include "analytics/FirebaseEventSender.h"
#include "core/PrefsUtility.h"
#include "drawing/extras/CollectionGenre.h"
#include "drawing/extras/CollectionItem.h"
#include "drawing/extras/CollectionList.h"
#include "drawing/extras/CollectionManager.h"
#include "drawing/extras/CollectionPanel.h"
#include "drawing/extras/PenSkinCatalog.h"
#include "drawing/extras/SkinImageSetter.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/AnalyticsServices.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"
#include "testkit/TempDirectory.h"

namespace extrastest {
namespace {

using Dictionary = qb::SkinImageSetter::UnlockDictionary;
// The keys come from the holder's own constants, so records planted by a test are the ones it
// reads.
constexpr const char* kUnlockKey = qb::SkinImageSetter::kDefaultUnlockStateKey;
constexpr const char* kSelectedKey = qb::SkinImageSetter::kDefaultSelectedIdKey;

// The ids differ from the positions in the list, so code that took an index for an id would fail
// these tests.
std::vector<qb::SkinImageSet> ThreeSkins() {
    return {{10, "pen/a", "icon/a", "gift/a"},
            {20, "pen/b", "icon/b", "gift/b"},
            {30, "pen/c", "icon/c", "gift/c"}};
}

class SkinTest : public ExtrasTest {
protected:
    qb::SkinImageSetter* Holder(std::vector<qb::SkinImageSet> skins = ThreeSkins()) {
        return Screen()->CreateChild("skins")->AddComponent<qb::SkinImageSetter>(std::move(skins));
    }
    // Reads the prefs and not the holder, which shows what would survive a restart.
    Dictionary StoredDictionary() { return qb::PrefsUtility::LoadDict(kUnlockKey, Dictionary{}); }
};

TEST_F(SkinTest, AFirstLaunchOwnsAndSelectsOnlyTheFirstSkin) {
    auto* pen = engine::UiFactory::CreateImage(Screen(), "pencil");
    auto* album = engine::UiFactory::CreateImage(Screen(), "albumIcon");
    qb::SkinImageSetter* skins = Holder();
    skins->SetSkinImages(pen, album);
    Step();
    EXPECT_EQ(skins->UnlockedStates(), (Dictionary{{10, true}, {20, false}, {30, false}}));
    EXPECT_EQ(skins->SelectedSkinId(), 10);
    EXPECT_EQ(pen->sprite, "pen/a");
    // The album image gets the pen sprite as well, not icon/a.
    EXPECT_EQ(album->sprite, "pen/a");
    EXPECT_EQ(skins->SelectedPenSprite(), "pen/a");
    // A missing record would give -1, so this shows that the first selection is stored and not
    // just held in memory.
    EXPECT_EQ(Prefs().GetInt(kSelectedKey, -1), 10);
    ASSERT_NE(skins->NextSkin(), nullptr);
    EXPECT_EQ(skins->NextSkin()->Id, 20);
}

TEST_F(SkinTest, UnlockingTheThirdLeavesTheSecondAsTheNextSkin) {
    qb::SkinImageSetter* skins = Holder();
    skins->Unlock(30);
    // Unlock has to come first, since selecting a locked skin is ignored.
    skins->Select(30);
    EXPECT_TRUE(skins->IsOwned(30));
    EXPECT_EQ(skins->SelectedSkinId(), 30);
    ASSERT_NE(skins->NextSkin(), nullptr);
    // The next skin is the first unowned one in list order, not the one after the latest unlock.
    EXPECT_EQ(skins->NextSkin()->Id, 20);
    EXPECT_FALSE(skins->IsUnlockCompleted());
    EXPECT_EQ(StoredDictionary(), (Dictionary{{10, true}, {20, false}, {30, true}}));
    EXPECT_EQ(Prefs().GetInt(kSelectedKey, -1), 30);
}

TEST_F(SkinTest, WithEverySkinOwnedThereIsNoNextSkin) {
    qb::SkinImageSetter* skins = Holder();
    std::vector<const qb::SkinImageSet*> nexts;
    auto sub = skins->OnNextSkinChanged().Subscribe(
        [&](const qb::SkinImageSet* next) { nexts.push_back(next); });
    skins->Unlock(20);
    skins->Unlock(30);
    EXPECT_TRUE(skins->IsUnlockCompleted());
    EXPECT_EQ(skins->NextSkin(), nullptr);
    // Two unlocks give three values because subscribing delivers the current one at once: 20 on
    // subscribing, 30 after the first unlock, null after the second.
    ASSERT_EQ(nexts.size(), 3u);
    EXPECT_EQ(nexts[0]->Id, 20);
    EXPECT_EQ(nexts[1]->Id, 30);
    EXPECT_EQ(nexts[2], nullptr);
}

TEST_F(SkinTest, EveryUnlockNotifiesOnceEvenWhenNothingChanged) {
    qb::SkinImageSetter* skins = Holder();
    int notes = 0;
    auto sub =
        skins->OnUnlockedStatesChanged().Skip(1).Subscribe([&](const Dictionary&) { ++notes; });
    skins->Unlock(20);
    skins->Unlock(20);
    EXPECT_EQ(notes, 2);
}

TEST_F(SkinTest, StoredRecordsComeBackAndNewerSkinsStartLocked) {
    // The record lacks skin 30 and holds 99, which is not in the list, so both ways in which a
    // saved record can differ from the list are covered.
    qb::PrefsUtility::SaveDict(kUnlockKey, Dictionary{{10, true}, {20, true}, {99, true}});
    Prefs().SetInt(kSelectedKey, 20);
    qb::SkinImageSetter* skins = Holder();
    EXPECT_EQ(skins->SelectedSkinId(), 20);
    EXPECT_EQ(skins->UnlockedStates(),
              (Dictionary{{10, true}, {20, true}, {30, false}, {99, true}}))
        << "a removed skin's entry stays, a new one is added locked";
    EXPECT_EQ(skins->NextSkin()->Id, 30);
    EXPECT_FALSE(skins->IsOwned(99)) << "a skin that no longer exists is not owned";
}

TEST_F(SkinTest, BadStoredRecordsFallBackWithoutLosingTheStoredText) {
    struct Case {
        const char* name;
        std::string dictionary;  // empty: not stored
        int selected;
    };
    // Each case has one bad record. The dictionary cases store 10 as the selection, which is
    // valid, and the selection cases store no dictionary, so only 10 is owned: 77 is not in the
    // list, and 30 is known but locked.
    for (const Case& c :
         {Case{"unreadable dictionary", "{not json", 10}, Case{"unknown selected skin", "", 77},
          Case{"selected skin not owned", "", 30},
          Case{"first skin stored as locked", qb::PrefsUtility::Serialize(Dictionary{{10, false}}),
               10}}) {
        // Clears what the previous case left, since the holder saves its selection and that would
        // leak into this case.
        Prefs().DeleteAll();
        if (!c.dictionary.empty())
            Prefs().SetString(kUnlockKey, c.dictionary);
        Prefs().SetInt(kSelectedKey, c.selected);
        qb::SkinImageSetter* skins = Holder();
        EXPECT_EQ(skins->SelectedSkinId(), 10) << c.name;
        EXPECT_TRUE(skins->IsOwned(10)) << c.name;
        EXPECT_EQ(skins->NextSkin()->Id, 20) << c.name;
        if (!c.dictionary.empty()) {
            EXPECT_EQ(Prefs().GetString(kUnlockKey, ""), c.dictionary)
                << c.name << ": nothing is written before the player unlocks";
        }
        // The holder is removed before the next case makes its own, so that two of them do not
        // live side by side.
        engine_.Destroy(&skins->Object());
        Step();
    }
}

TEST_F(SkinTest, OnlyOwnedKnownSkinsCanBeSelected) {
    qb::SkinImageSetter* skins = Holder();
    skins->Select(20);  // locked
    skins->Select(55);  // unknown
    skins->Unlock(55);  // unknown
    EXPECT_EQ(skins->SelectedSkinId(), 10);
    // An unknown id gets no entry through Unlock, unlike an unknown id that was already in the
    // stored record, which is kept.
    EXPECT_FALSE(skins->UnlockedStates().count(55));
}

TEST_F(SkinTest, AnEmptySkinListIsLoggedAndCompleted) {
    qb::SkinImageSetter* skins = Holder({});
    EXPECT_EQ(skins->SelectedSkin(), nullptr);
    // With no skins there is none left to unlock, so an empty list counts as completed, and the
    // pen sprite falls back to an empty name.
    EXPECT_TRUE(skins->IsUnlockCompleted());
    EXPECT_EQ(skins->SelectedPenSprite(), "");
}

TEST_F(SkinTest, TheCatalogHasTwelvePensWhosePicturesExist) {
    const auto skins = qb::PenSkinCatalog::Skins();
    // This asks for at least twelve pens, while the album tests count exactly twelve over two
    // pages, so a change in the number of pens has to be carried over there.
    ASSERT_GE(skins.size(), 12u);
    for (const qb::SkinImageSet& skin : skins)
        for (const std::string& sprite : {skin.Applyed, skin.CollectionIcon, skin.GiftPageSprite})
            EXPECT_TRUE(engine_.Assets().Resolve(sprite).has_value()) << sprite;
}

// The album as the stage screen has it, over the twelve pens.
class AlbumTest : public SkinTest {
protected:
    // The panel takes the holder by reference, so the holder is made first. The fake ad replaces
    // the real request before any test can tap an ad button.
    void Build() {
        AddPopUpManager();
        skins_ = Holder(qb::PenSkinCatalog::Skins());
        parts_ = qb::CollectionPanel::Build(Slot("albumSlot", {125, 1455}, {130, 130}), Panels(),
                                            Screen()->CreateChild("holder"), *skins_);
        parts_.manager->SetRewardedAd(ad_.Request());
        Step(2);
    }
    qb::CollectionGenre& Genre() { return *parts_.manager->_collectionGenre; }
    // Gives null for an id without a cell. The tests use the result unchecked, so they must pass
    // ids from the catalog.
    qb::CollectionItem* ItemOf(int id) {
        for (qb::CollectionItem* item : Genre().Items())
            if (item->ItemId == id)
                return item;
        return nullptr;
    }
    void Open() {
        Tap(engine_.FindByName("openBtn"));
        ASSERT_TRUE(parts_.list->IsOpen());
    }
    // The value only gives the direction: above zero pages forward, anything else back, three taps
    // each time. From the first of the two pages, page 1 ends on the second.
    void ShowPage(int page) {
        const std::string name = page > 0 ? "nextPageBtn" : "prevPageBtn";
        for (int i = 0; i < 3; ++i)
            Tap(parts_.popUp->FindDeep(name));
    }

    qb::SkinImageSetter* skins_ = nullptr;
    qb::CollectionPanel::Parts parts_;
    FakeRewardedAd ad_;
};

TEST_F(AlbumTest, TheAlbumShowsEveryPenOverTwoPages) {
    Build();
    Open();
    EXPECT_EQ(Genre().Pages.size(), 2u);
    EXPECT_EQ(Genre().Items().size(), 12u);
    // IsActive tells that a pen is owned, while the outline marks the selected one. At first pen 1
    // is both.
    EXPECT_TRUE(ItemOf(1)->IsActive);
    EXPECT_TRUE(ItemOf(1)->outline->ActiveSelf());
    for (int id = 2; id <= 12; ++id) {
        EXPECT_FALSE(ItemOf(id)->IsActive) << id;
        EXPECT_TRUE(ItemOf(id)->_lockSurface->ActiveSelf()) << id;
        // The icon button is dead while the pen is locked; the ad button is a separate one and
        // takes the tap that starts an ad.
        EXPECT_FALSE(ItemOf(id)->Button->interactable) << id;
    }
    auto* albumIcon =
        engine_.FindByName("openBtn")->FindDeep("icon")->GetComponent<engine::Image>();
    EXPECT_EQ(albumIcon->sprite, "sprites/pens/pen_01");
}

TEST_F(AlbumTest, AnAdUnlockOfTheThirdPenSelectsItAndKeepsTheSecondNext) {
    // Each of these is built on the one before. C++ destroys locals in reverse order, so none
    // outlives what it was given.
    testkit::TempDirectory dir;
    platform::PlatformServices services(engine_.MainThread(), dir.Path());
    platform::AnalyticsServices analytics(services.Analytics(), dir.Path(), platform::Settings{});
    engine_.CreateObject("FirebaseEventSender")->AddComponent<qb::FirebaseEventSender>();
    Build();
    Open();
    auto* confetti = Genre().confetti;
    Tap(&ItemOf(3)->AdButton->Object());
    EXPECT_GT(confetti->AliveCount(), 0u) << "confetti plays at the tap";
    EXPECT_FALSE(skins_->IsOwned(3)) << "not before the reward";
    ad_.Grant();
    EXPECT_TRUE(skins_->IsOwned(3));
    EXPECT_EQ(skins_->SelectedSkinId(), 3);
    // The album lets a player win pens out of order, which must not move the next pen past the gap
    // at 2.
    EXPECT_EQ(skins_->NextSkin()->Id, 2);
    EXPECT_TRUE(ItemOf(3)->IsActive);
    EXPECT_TRUE(ItemOf(3)->outline->ActiveSelf());
    EXPECT_FALSE(ItemOf(1)->outline->ActiveSelf());
    auto* albumIcon =
        engine_.FindByName("openBtn")->FindDeep("icon")->GetComponent<engine::Image>();
    EXPECT_EQ(albumIcon->sprite, "sprites/pens/pen_03");
    int sent = 0;
    // The comparison adds 1 for a match and 0 otherwise. One tap with its grant must send the
    // event once, not once for each.
    for (const auto& e : services.Analytics().Recent())
        sent += e.name == "pen_skin_rwd_shown";
    EXPECT_EQ(sent, 1);
}

TEST_F(AlbumTest, AFailedAdChangesNothing) {
    Build();
    Open();
    Tap(&ItemOf(2)->AdButton->Object());
    ad_.Fail();
    EXPECT_FALSE(skins_->IsOwned(2));
    EXPECT_EQ(skins_->SelectedSkinId(), 1);
    EXPECT_FALSE(ItemOf(2)->IsActive);
}

TEST_F(AlbumTest, TappingAnOwnedPenSelectsItAndALockedOneDoesNot) {
    Build();
    // Unlocked on the holder after the album is built, so the album has to follow changes that it
    // did not make itself.
    skins_->Unlock(8);
    Open();
    ShowPage(1);
    // Pen 8 must be on view before the taps, or they would prove nothing about its lock.
    ASSERT_TRUE(ItemOf(8)->Object().ActiveInHierarchy());
    Tap(&ItemOf(9)->Button->Object());
    EXPECT_EQ(skins_->SelectedSkinId(), 1) << "a locked pen's icon is under its cover";
    Tap(&ItemOf(8)->Button->Object());
    EXPECT_EQ(skins_->SelectedSkinId(), 8);
    EXPECT_TRUE(ItemOf(8)->outline->ActiveSelf());
}

TEST_F(AlbumTest, TheCloseButtonClosesTheAlbum) {
    Build();
    Open();
    Tap(parts_.popUp->FindDeep("closeBtn"));
    EXPECT_FALSE(parts_.list->IsOpen());
    // Closing must also take the album off the manager's list, not just hide it.
    EXPECT_TRUE(qb::PopUpManager::Instance()->OpenList().empty());
}

}  // namespace
}  // namespace extrastest
