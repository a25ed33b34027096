/*
 * Opens and closes popups through a manager that finds them by key and tracks the open ones in a
 * list. Popups reach it from its own constructor, from sub-managers or through AddPopups(), and
 * the first one registered under a key wins. Closing happens on the popup itself; the manager
 * follows along, drops the key and fires OnCloseAll once the list is empty. The fixture records
 * the list at each such moment.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/PopUpKey.h"
#include "core/PopUpManager.h"
#include "core/PopUpSubManager.h"
#include "engine/ui/Button.h"

namespace qb {
namespace {

using testing::CoreTest;
using Keys = std::vector<std::string>;

class TestPopUp : public PopUpBase {
public:
    explicit TestPopUp(std::string key) : key_(std::move(key)) {}
    std::string Key() const override { return key_; }
    int firstActivations = 0;

protected:
    void OnFirstActive() override { ++firstActivations; }

private:
    std::string key_;
};

// Adds nothing but a distinct type, so that Get() can be asked for the wrong class.
class OtherPopUp : public TestPopUp {
    using TestPopUp::TestPopUp;
};

class PopUpManagerTest : public CoreTest {
protected:
    // A popup object, inactive until opened, as authored.
    template <class T = TestPopUp>
    T* MakePopUp(const std::string& key) {
        engine::GameObject* object = engine_.CreateObject(key);
        // Deactivated before the component is added, so the popup's first activation happens when
        // it is opened and not while it is being built.
        object->SetActive(false);
        return object->AddComponent<T>(key);
    }
    PopUpManager& MakeManager(std::vector<PopUpBase*> popUps,
                              std::vector<PopUpSubManager*> subs = {}) {
        PopUpManager* manager =
            engine_.CreateObject("PopUpManager")
                ->AddComponent<PopUpManager>(std::move(popUps), std::move(subs));
        // Reads manager_ when the event fires, not now, so assigning it on the next line is early
        // enough. With two managers in one test, both handlers would record the list of the last
        // one.
        manager->OnCloseAll.Connect([this] { closeAllAfter.push_back(manager_->OpenList()); });
        manager_ = manager;
        return *manager;
    }
    PopUpManager* manager_ = nullptr;
    std::vector<Keys> closeAllAfter;  // openList each time OnCloseAll fired
};

TEST_F(PopUpManagerTest, TwoOpenPopupsCloseIntoOneCloseAllAfterTheSecond) {
    TestPopUp* shop = MakePopUp("MARGE_GAME_SHOP");
    TestPopUp* map = MakePopUp("WORLD_MAP");
    PopUpManager& manager = MakeManager({shop, map});
    Keys opened;
    manager.OnOpen.Connect([&](const std::string& k) { opened.push_back(k); });

    manager.Open("MARGE_GAME_SHOP");
    manager.Open("WORLD_MAP");
    EXPECT_TRUE(shop->Object().ActiveSelf());
    EXPECT_TRUE(map->Object().ActiveSelf());
    EXPECT_EQ(manager.OpenList(), (Keys{"MARGE_GAME_SHOP", "WORLD_MAP"}));
    EXPECT_EQ(opened, manager.OpenList());

    shop->Close();
    EXPECT_TRUE(closeAllAfter.empty());
    map->Close();
    // One entry that is itself empty: the event fired once, and the last key had already left the
    // list by then.
    EXPECT_EQ(closeAllAfter, (std::vector<Keys>{Keys{}}));
    EXPECT_FALSE(map->Object().ActiveSelf());
}

TEST_F(PopUpManagerTest, OpeningTwiceKeepsOneEntryAndOneCloseEmptiesTheList) {
    TestPopUp* shop = MakePopUp("MARGE_GAME_SHOP");
    PopUpManager& manager = MakeManager({shop});
    int opens = 0;
    shop->OnOpen.Connect([&](const std::string&) { ++opens; });

    manager.Open("MARGE_GAME_SHOP");
    manager.Open("MARGE_GAME_SHOP");
    // Reopening fires OnOpen again but adds no second entry. With two entries, the single Close()
    // below would leave one behind and OnCloseAll would stay silent.
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(manager.OpenList(), (Keys{"MARGE_GAME_SHOP"}));
    shop->Close();
    EXPECT_TRUE(manager.OpenList().empty());
    EXPECT_EQ(closeAllAfter.size(), 1u);
}

TEST_F(PopUpManagerTest, ACallbackRunsOnceAtTheFirstCloseAfterItsOpen) {
    TestPopUp* shop = MakePopUp("MARGE_GAME_SHOP");
    PopUpManager& manager = MakeManager({shop});
    int first = 0;
    int second = 0;

    manager.Open("MARGE_GAME_SHOP", [&] { ++first; });
    manager.Open("MARGE_GAME_SHOP", [&] { ++second; });  // while open: a further one-shot
    shop->Close();
    // This popup is already closed, and the reopening below passes no callback. Neither may run
    // the spent callbacks again.
    shop->Close();
    manager.Open("MARGE_GAME_SHOP");
    shop->Close();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PopUpManagerTest, TheFirstPopupOfAKeyWinsAndUnknownKeysDoNothing) {
    TestPopUp* first = MakePopUp("FREE_GIFT");
    TestPopUp* twin = MakePopUp("FREE_GIFT");
    // The list holds a second popup with the same key and also the first one twice; neither repeat
    // may replace or double the registration.
    PopUpManager& manager = MakeManager({first, twin, first});

    manager.Open("FREE_GIFT");
    manager.Open("free_gift");  // keys compare exactly
    manager.Open("NOT_A_POPUP");
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_FALSE(twin->Object().ActiveSelf());
    EXPECT_EQ(manager.OpenList(), (Keys{"FREE_GIFT"}));
    twin->Open();  // not registered: the manager does not follow it
    EXPECT_EQ(manager.OpenList(), (Keys{"FREE_GIFT"}));
}

TEST_F(PopUpManagerTest, SubManagerPopupsRegisterAndADuplicateKeyKeepsTheFirst) {
    TestPopUp* scenePopUp = MakePopUp("MERGE_GAME");
    TestPopUp* workers = MakePopUp("MARGE_GAME_WORKERS");
    TestPopUp* clash = MakePopUp("MERGE_GAME");
    auto* sub = engine_.CreateObject("MergeGame")
                    ->AddComponent<PopUpSubManager>(std::vector<PopUpBase*>{workers, clash});
    PopUpManager& manager = MakeManager({scenePopUp}, {sub});

    // The manager's own popups register ahead of those from sub-managers, so clash loses to
    // scenePopUp although both use the key MERGE_GAME.
    EXPECT_EQ(manager.Get<TestPopUp>(PopUpKey::MERGE_GAME), scenePopUp);
    EXPECT_EQ(manager.Get<TestPopUp>("MARGE_GAME_WORKERS"), workers);

    TestPopUp* gift = MakePopUp("FREE_GIFT");
    manager.AddPopups({gift, MakePopUp("FREE_GIFT")});
    manager.Open("FREE_GIFT");
    EXPECT_TRUE(gift->Object().ActiveSelf());
    EXPECT_EQ(manager.OpenList(), (Keys{"FREE_GIFT"}));
}

TEST_F(PopUpManagerTest, GetAnswersTheTypedPopupNothingOrATypeError) {
    OtherPopUp* other = MakePopUp<OtherPopUp>("GET_EXPERT");
    TestPopUp* plain = MakePopUp("WORLD_MAP");
    PopUpManager& manager = MakeManager({other, plain});

    EXPECT_EQ(manager.Get<OtherPopUp>("GET_EXPERT"), other);
    // A base class is a valid request for a derived popup. An absent key gives null, while a popup
    // of an unrelated type throws, so a wrong type is not mistaken for a missing popup.
    EXPECT_EQ(manager.Get<TestPopUp>("GET_EXPERT"), other);
    EXPECT_EQ(manager.Get<TestPopUp>("ABSENT"), nullptr);
    EXPECT_THROW(manager.Get<OtherPopUp>("WORLD_MAP"), std::logic_error);
}

TEST_F(PopUpManagerTest, CloseButtonsAreWiredOnceAtTheFirstActivation) {
    TestPopUp* shop = MakePopUp("MARGE_GAME_SHOP");
    auto* close = shop->Object().CreateChild("btnClose")->AddComponent<engine::Button>();
    shop->AddCloseButton(close);
    PopUpManager& manager = MakeManager({shop});
    EXPECT_EQ(shop->firstActivations, 0);

    manager.Open("MARGE_GAME_SHOP");
    close->Click();
    EXPECT_FALSE(shop->Object().ActiveSelf());
    EXPECT_TRUE(manager.OpenList().empty());

    manager.Open("MARGE_GAME_SHOP");
    EXPECT_EQ(shop->firstActivations, 1);
    // Two activations, one listener: wiring the button on each activation would give 2 here, and
    // one click would then close the popup twice.
    EXPECT_EQ(close->onClick.ListenerCount(), 1u);
}

TEST_F(PopUpManagerTest, APopupDestroyedWithItsSceneIsNoLongerOpened) {
    TestPopUp* shop = MakePopUp("MARGE_GAME_SHOP");
    PopUpManager& manager = MakeManager({shop});
    engine_.Destroy(&shop->Object());
    // The destruction completes during this step and leaves shop dangling, so the checks below go
    // by key and never through the pointer.
    engine_.Step(testing::kFrame);
    manager.Open("MARGE_GAME_SHOP");  // must not touch the freed popup
    EXPECT_EQ(manager.Get<TestPopUp>("MARGE_GAME_SHOP"), nullptr);
    EXPECT_TRUE(manager.OpenList().empty());
}

}  // namespace
}  // namespace qb
