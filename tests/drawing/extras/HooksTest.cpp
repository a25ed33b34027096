/*
 * Checks the small components around the drawing stage: the story hook, the mini-game loader and
 * catalogue, and the chosen and unlocked character skins. Most tests build a part on the fixture's
 * canvas, step the engine so it starts, then call it and look at the outcome. The catalogue takes
 * its levels from the remote store, where the test sets them directly. The skin components share
 * nothing with the tests but the in-memory preferences, so what they write is read back by key.
 */
#include "ExtrasFixture.h"
#include "drawing/extras/CollectionSkinSelected.h"
#include "drawing/extras/CollectionSkinUnlockedList.h"
#include "drawing/extras/MiniGameLoader.h"
#include "drawing/extras/MiniGameOrder.h"
#include "drawing/extras/MiniStory.h"
#include "engine/ui/Button.h"

namespace extrastest {
namespace {

TEST_F(ExtrasTest, TheStoryHandsControlStraightBack) {
    engine::GameObject* canvas = Screen()->CreateChild("storyCanvas");
    auto* story = Screen()->CreateChild("MiniStory")->AddComponent<qb::MiniStory>();
    story->canvas = canvas;
    Step();
    EXPECT_FALSE(canvas->ActiveSelf());
    int ran = 0;
    // No step follows the call, so a count of 1 shows that the callback ran inside View itself.
    qb::MiniStory::Instance()->View([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(story->IsActive());
    EXPECT_FALSE(canvas->ActiveSelf());
}

TEST_F(ExtrasTest, TheMiniGameLoaderOffersNothingAndItsButtonsLeadOn) {
    AddRemoteStore();
    auto* loader = Screen()->CreateChild("MiniGameLoader")->AddComponent<qb::MiniGameLoader>();
    loader->_canvas = Screen()->CreateChild("offer");
    loader->_clearUI = Screen()->CreateChild("clear");
    loader->_clearUI->SetActive(false);
    loader->_skipBtn = engine::UiFactory::CreateButton(loader->_canvas, "skipBtn", "Skip");
    loader->_nextBtn = engine::UiFactory::CreateButton(Screen(), "nextBtn", "Next");
    loader->_nextBtn->Object().SetActive(false);
    int completed = 0, skipped = 0, finished = 0;
    loader->OnCompleted.Connect([&] { ++completed; });
    loader->OnSkipped.Connect([&] { ++skipped; });
    auto sub = loader->OnFinished().Subscribe([&](const engine::Unit&) { ++finished; });
    Step();
    for (int level : {1, 5, 15, 1000}) {
        EXPECT_FALSE(loader->IsGameLevel(level)) << level;
        EXPECT_FALSE(loader->Offer(level)) << level;
    }
    EXPECT_FALSE(loader->Load());
    EXPECT_FALSE(loader->_canvas->ActiveSelf());

    // The refused offers left the canvas hidden, so it is shown by hand to let the tap reach the
    // Skip button inside it.
    loader->_canvas->SetActive(true);
    Tap(&loader->_skipBtn->Object());
    EXPECT_FALSE(loader->_canvas->ActiveSelf());
    EXPECT_EQ(skipped, 1);
    loader->Complete();
    EXPECT_TRUE(loader->_clearUI->ActiveSelf());
    ASSERT_TRUE(loader->_nextBtn->Object().ActiveSelf());
    Tap(&loader->_nextBtn->Object());
    EXPECT_EQ(completed, 1);
    // Both ways out count as finished: one from the skip, one from the completion and its Next
    // button.
    EXPECT_EQ(finished, 2);
}

TEST_F(ExtrasTest, TheCatalogFindsAGameByTheRemoteLevelsPosition) {
    qb::RemoteConfigDataStore* store = AddRemoteStore();
    store->PaintMiniGameLevels.Value = {5, 15, 25};
    qb::MiniGameOrder order({{0, nullptr, "a", "first"}, {0, nullptr, "b", "second"}});
    struct Case {
        int level;
        const char* found;  // nullptr: no game
    };
    // The level's position in the remote list picks the game: 5 is at 0 and 15 at 1. Level 25 is
    // at 2, past the two games, and 6 is not in the list.
    for (const Case c :
         {Case{5, "first"}, Case{15, "second"}, Case{25, nullptr}, Case{6, nullptr}}) {
        EXPECT_EQ(order.IsGameLevel(c.level), c.found != nullptr) << c.level;
        const qb::MiniGameSet* game = order.Find(c.level);
        EXPECT_EQ(game != nullptr, c.found != nullptr) << c.level;
        if (game && c.found) {
            EXPECT_EQ(game->Description, c.found);
        }
    }
}

TEST_F(ExtrasTest, TheSelectedCharacterSkinIsWrittenAtOnceAndAtEveryChange) {
    auto* selected =
        Screen()->CreateChild("sel")->AddComponent<qb::CollectionSkinSelected>("SKIN_CHARACTER", 4);
    // Creating the component writes nothing; its default of 4 reaches the preferences with the
    // first step.
    EXPECT_FALSE(Prefs().HasKey("SKIN_CHARACTER"));
    Step();
    EXPECT_EQ(Prefs().GetInt("SKIN_CHARACTER", -1), 4) << "the first write happens at start";
    selected->Set(7);
    EXPECT_EQ(selected->Value(), 7);
    EXPECT_EQ(Prefs().GetInt("SKIN_CHARACTER", -1), 7);
}

TEST_F(ExtrasTest, TheUnlockedCharacterSkinsAreACommaList) {
    Prefs().SetString("SKIN_CHARACTER_UNLOCKED", "0,3");
    auto* list = Screen()->CreateChild("list")->AddComponent<qb::CollectionSkinUnlockedList>();
    Step();
    EXPECT_EQ(list->Key(), "SKIN_CHARACTER_UNLOCKED");
    EXPECT_EQ(list->Value(), (std::vector<int>{0, 3}));
    std::vector<int> added;
    auto sub = list->OnAdd().Subscribe([&](int id) { added.push_back(id); });
    // Only 5 is new, so it alone is announced and appended. Adding 3 again changes neither the
    // list nor the stored text.
    list->Add(5);
    list->Add(3);
    EXPECT_EQ(added, std::vector<int>{5});
    EXPECT_EQ(Prefs().GetString("SKIN_CHARACTER_UNLOCKED", ""), "0,3,5");
}

TEST_F(ExtrasTest, CharacterSkinListsParseAsAPlayerWouldExpect) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    // Blanks around a number are ignored, empty or non-numeric pieces are skipped, and a repeated
    // id is kept once. Negative ids pass, while 99999999999 does not fit an int and is dropped.
    for (const Case& c :
         {Case{"0", {0}}, Case{"", {}}, Case{"1, 2 ,3", {1, 2, 3}}, Case{"4,x,6", {4, 6}},
          Case{"7,,8", {7, 8}}, Case{"9,9", {9}}, Case{"-2", {-2}}, Case{"99999999999", {}}})
        EXPECT_EQ(qb::CollectionSkinUnlockedList::Parse(c.text, "test"), c.ids) << c.text;
}

}  // namespace
}  // namespace extrastest
