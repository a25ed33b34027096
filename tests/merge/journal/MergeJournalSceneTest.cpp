/*
 * Builds the journal, the discovery popup, the delete prompt and the scroll helpers by hand in a
 * test scene, then drives them with direct calls, button clicks and stepped frames. A popup is
 * made on an inactive object, wired to its labels, images and buttons, and only then opened.
 * Payments and label texts can be read as soon as the call returns, while following scrolls, snaps
 * and held discoveries need Step() first. The fixture keeps the journal's two scroll views and the
 * recorded expert calls, and the tests read them there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/CurrencyKind.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/MergePopupSceneBase.h"
#include "merge/journal/DynamicPadding.h"
#include "merge/journal/JournalObject.h"
#include "merge/journal/MergeDiscoveryHold.h"
#include "merge/journal/PopUpMargeGameDeleteObject.h"
#include "merge/journal/PopUpMargeGameJournal.h"
#include "merge/journal/PopUpMargeGameNewDiscovery.h"
#include "merge/journal/ScrollSynchronizer.h"
#include "merge/journal/SnapToSegment.h"
#include "merge/journal/SyncedScroll.h"
#include "merge/model/MergeContent.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {
namespace {

// The journal, the discovery popup and the delete prompt over the shipped object data, with
// the merge model and the wallets in the registry.
class MergeJournalSceneTest : public testing::MergePopupSceneBase {
protected:
    // The view width is also the width of one journal page, so scrolling by one page moves the
    // content by 900.
    static constexpr float kWidth = 900;

    int Cash() { return wallet_->GetCount(CurrencyKind::MergeCash); }
    // The order matters: the tests use a kind's index here as the index of its page and of its
    // button in the journal.
    std::vector<std::string> Kinds() { return model_->GetObjectDatas().MergeObjectKinds(); }

    // A horizontal view `kWidth` wide over a content row of `contentWidth`.
    engine::ScrollRect* Strip(engine::GameObject* parent, const std::string& name, float y,
                              float contentWidth) {
        engine::GameObject* view = parent->CreateChild(name);
        view->Transform().Place({0.5f, 0.0f}, {0, y}, {kWidth, 200});
        engine::GameObject* content = view->CreateChild("content");
        // With anchors and pivot at the lower left, anchoredPosition.x is 0 at the start of the
        // row and goes negative as it scrolls: -440 means the content has moved 440 to the left.
        content->Transform().SetAnchors({0, 0}, {0, 0});
        content->Transform().pivot = {0, 0};
        content->Transform().sizeDelta = {contentWidth, 200};
        content->AddComponent<engine::HorizontalLayoutGroup>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->viewport = view;
        scroll->vertical = false;
        return scroll;
    }

    PopUpMargeGameJournal* MakeJournal() {
        engine::GameObject* holder = canvas_->Object().CreateChild(PopUpMargeGameJournal::kKey);
        holder->Transform().Stretch();
        holder->SetActive(false);
        auto* journal = holder->AddComponent<PopUpMargeGameJournal>();
        const auto n = static_cast<float>(Kinds().size());
        // One view width per kind leaves 900 * (n - 1) to scroll, so kind i rests at normalized
        // position i / (n - 1).
        pages_ = Strip(holder, "pages", 900, kWidth * n);
        // The 340 at either end is (900 - 220) / 2, which lets the first and the last button stand
        // in the middle of the view. The scroll range is then 680 + 220n - 900 = 220 * (n - 1), so
        // button i also rests at i / (n - 1) and the two views can share one normalized position.
        strip_ = Strip(holder, "buttons", 300, 2 * 340 + 220 * n);
        auto* padding = strip_->content->AddComponent<DynamicPadding>();
        padding->layoutGroup = strip_->content->GetComponent<engine::HorizontalLayoutGroup>();
        // Must match the width the button factory below gives its objects, as the end padding is
        // worked out from it.
        padding->itemWidth = 220;
        sync_ = holder->AddComponent<ScrollSynchronizer>();
        sync_->scrollRect1 = pages_;
        sync_->scrollRect2 = strip_;
        journal->_journalObjectParent = pages_->content;
        journal->_journalButtonParent = strip_->content;
        journal->_dynamicPadding = padding;
        journal->_scrollSynchronizer = sync_;
        journal->width = kWidth;
        // Stands in for a page prefab: the journal calls it with the parent to fill. The width of
        // 10 is deliberately not a page's width, so a test can tell that the journal sets it to
        // `width` itself.
        journal->_journalObject = [](engine::GameObject& parent) {
            engine::GameObject* o = parent.CreateChild("JournalObject");
            o->Transform().sizeDelta = {10, 200};
            auto* page = o->AddComponent<JournalObject>();
            page->_titleText = o->CreateChild("title")->AddComponent<engine::Text>();
            page->_numText = o->CreateChild("num")->AddComponent<engine::Text>();
            page->_barImage = o->CreateChild("bar")->AddComponent<engine::Image>();
            // One image per level, with the level as its index: 0 to 5, the six that the "3/6"
            // label counts against.
            for (int k = 0; k < 6; ++k)
                page->_images.push_back(
                    o->CreateChild("lv" + std::to_string(k))->AddComponent<engine::Image>());
            return page;
        };
        journal->_journalButton = [](engine::GameObject& parent) {
            engine::GameObject* o = parent.CreateChild("JournalButton");
            o->Transform().sizeDelta = {220, 200};
            auto* button = o->AddComponent<JournalButton>();
            button->_button = o->AddComponent<engine::Button>();
            button->_image = o->CreateChild("image")->AddComponent<engine::Image>();
            return button;
        };
        PopUpManager::Instance()->AddPopups({journal});
        return journal;
    }

    PopUpMargeGameNewDiscovery* MakeDiscovery() {
        engine::GameObject* holder =
            canvas_->Object().CreateChild(PopUpMargeGameNewDiscovery::kKey);
        holder->SetActive(false);
        auto* popUp = holder->AddComponent<PopUpMargeGameNewDiscovery>();
        popUp->_image = holder->CreateChild("image")->AddComponent<engine::Image>();
        popUp->_getCashText = holder->CreateChild("cash")->AddComponent<engine::Text>();
        popUp->_openJournalButton = holder->CreateChild("journal")->AddComponent<engine::Button>();
        // Records a grant as id, colon, source, so one comparison covers both who was granted and
        // why.
        popUp->addExpert = [this](int id, const std::string& source) {
            granted_.push_back(std::to_string(id) + ":" + source);
        };
        // Kept apart from the grants because the two happen at different times: the grant when the
        // discovery is paid, the showing when its popup closes.
        popUp->showExpert = [this](int id) { shown_.push_back(id); };
        PopUpManager::Instance()->AddPopups({popUp});
        return popUp;
    }

    static MergeGameStageObjectData Obj(const std::string& kind, int lv) {
        MergeGameStageObjectData d;
        d.Kind = kind;
        d.Lv = lv;
        d.Count = 1;
        return d;
    }

    // Set by MakeJournal() and null before it, so a test that reads them has to build the journal
    // first.
    engine::ScrollRect* pages_ = nullptr;
    engine::ScrollRect* strip_ = nullptr;
    ScrollSynchronizer* sync_ = nullptr;
    std::vector<std::string> granted_;
    std::vector<int> shown_;
};

TEST_F(MergeJournalSceneTest, DiscoveriesPayFiveBelowLevelFourAndTenFromIt) {
    PopUpMargeGameNewDiscovery* popUp = MakeDiscovery();
    // The cash flies from the "+N" label, counting the balance up from what it was.
    struct Flight {
        engine::GameObject* from;
        double before, add;
    };
    std::vector<Flight> flights;
    popUp->flyCash = [&flights](engine::GameObject* from, double before, double add) {
        flights.push_back({from, before, add});
    };
    struct Case {
        int lv;
        int cash;
        const char* text;
    };
    // Levels 3 and 4 sit on either side of the step in the reward; level 2 shows that the lower
    // amount is not special to level 3.
    for (const Case& c : {Case{2, 5, "+5"}, Case{3, 5, "+5"}, Case{4, 10, "+10"}}) {
        const int before = Cash();
        popUp->Open();
        EXPECT_TRUE(popUp->SetData(Obj("Shell", c.lv)));
        EXPECT_EQ(Cash() - before, c.cash) << "level " << c.lv;
        EXPECT_EQ(popUp->_getCashText->text, c.text);
        ASSERT_FALSE(flights.empty());
        EXPECT_EQ(flights.back().from, &popUp->_getCashText->Object());
        // The flight has to carry the balance from before the payment. Taken after it, the count
        // would start at the new balance and end too high by the reward.
        EXPECT_EQ(flights.back().before, before);
        EXPECT_EQ(flights.back().add, c.cash);
        EXPECT_EQ(popUp->_image->sprite, "sprites/merge/Shell/" + std::to_string(c.lv));
        popUp->Close();
    }
    // Reaching level 4 of this kind brings no expert, neither granted nor shown.
    EXPECT_TRUE(granted_.empty());
    EXPECT_TRUE(shown_.empty());
}

TEST_F(MergeJournalSceneTest, AHouseGrantsItsFamilysExpertAndShowsItOnClose) {
    PopUpMargeGameNewDiscovery* popUp = MakeDiscovery();
    const ModelObjectData* bag = model_->GetObjectDatas().GetSetting("Bag");
    ASSERT_NE(bag, nullptr);
    // Zero counts as an expert's id here, so the check is for a negative value and not for zero.
    ASSERT_GE(bag->Expert, 0);
    popUp->Open();
    // Level 5 is the last of the six levels, counted from 0, hence the source "lv_max" in the
    // grant.
    popUp->SetData(Obj("Bag", 5));
    EXPECT_EQ(granted_, (std::vector<std::string>{std::to_string(bag->Expert) + ":lv_max"}));
    EXPECT_TRUE(shown_.empty());  // shown once the discovery closes
    popUp->Close();
    EXPECT_EQ(shown_, (std::vector<int>{bag->Expert}));
    // Closing again shows nothing more.
    popUp->Close();
    EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(MergeJournalSceneTest, ADiscoveryOfAKindWithoutDataPaysNothingAndCloses) {
    PopUpMargeGameNewDiscovery* popUp = MakeDiscovery();
    const int before = Cash();
    popUp->Open();
    EXPECT_FALSE(popUp->SetData(Obj("NoSuchKind", 2)));
    EXPECT_EQ(Cash(), before);
    // SetData() itself closes the popup it was called on; the test never calls Close().
    EXPECT_FALSE(popUp->Object().ActiveSelf());
    EXPECT_FALSE(popUp->_image->Object().ActiveSelf());
}

// Sightings made while the player uses another popup (the workers merging while the store is
// open) are paid at once but wait, and then show one at a time, each once nothing else shows.
TEST_F(MergeJournalSceneTest, DiscoveriesWaitForTheOpenPopupAndThenShowOneAtATime) {
    PopUpMargeGameNewDiscovery* popUp = MakeDiscovery();
    PopUpMargeGameJournal* other = MakeJournal();
    // The hold sits on the canvas and not on the popup, whose object is inactive while discoveries
    // wait.
    auto* hold = canvas_->Object().AddComponent<MergeDiscoveryHold>();
    hold->discovery = engine::HandleOf(popUp);
    const ModelObjectData* bag = model_->GetObjectDatas().GetSetting("Bag");
    ASSERT_NE(bag, nullptr);

    // Nothing open: the first shows at once.
    int before = Cash();
    hold->Offer(Obj("Shell", 2));
    EXPECT_TRUE(popUp->Object().ActiveSelf());
    EXPECT_EQ(Cash() - before, 5);
    popUp->Close();

    other->Open();
    Step();
    // Taken again here so that the 5 already paid for the first sighting stays out of the sums
    // below.
    before = Cash();
    hold->Offer(Obj("Shell", 4));
    hold->Offer(Obj("Bag", 5));
    hold->Offer(Obj("NoSuchKind", 3));  // logged, neither paid nor held
    EXPECT_FALSE(popUp->Object().ActiveSelf()) << "the open popup stays uncovered";
    EXPECT_EQ(Cash() - before, 10 + 10) << "paid when made";
    EXPECT_EQ(granted_, (std::vector<std::string>{std::to_string(bag->Expert) + ":lv_max"}));
    EXPECT_EQ(hold->Held(), 2u);
    // Further frames change nothing as long as the journal is open: waiting ends with its closing,
    // not after a time.
    Step(3);
    EXPECT_FALSE(popUp->Object().ActiveSelf());

    other->Close();
    Step();
    ASSERT_TRUE(popUp->Object().ActiveSelf());
    EXPECT_EQ(popUp->_image->sprite, "sprites/merge/Shell/4");
    EXPECT_EQ(popUp->_getCashText->text, "+10");
    // A sighting while the discovery itself shows waits its turn too.
    hold->Offer(Obj("Shell", 3));
    EXPECT_EQ(popUp->_image->sprite, "sprites/merge/Shell/4");
    popUp->Close();
    Step();
    ASSERT_TRUE(popUp->Object().ActiveSelf());
    EXPECT_EQ(popUp->_image->sprite, "sprites/merge/Bag/5");
    popUp->Close();
    EXPECT_EQ(shown_, (std::vector<int>{bag->Expert})) << "the held house brings its expert";
    Step();
    ASSERT_TRUE(popUp->Object().ActiveSelf());
    EXPECT_EQ(popUp->_image->sprite, "sprites/merge/Shell/3");
    popUp->Close();
    Step(2);
    EXPECT_FALSE(popUp->Object().ActiveSelf());
    EXPECT_EQ(hold->Held(), 0u);
    EXPECT_EQ(Cash() - before, 10 + 10 + 5) << "each paid once";
    // Showing the held house later must not grant its expert a second time; the grant came with
    // the offer.
    EXPECT_EQ(granted_.size(), 1u);
}

TEST_F(MergeJournalSceneTest, APageShowsItsSeenLevelsAndTheButtonTheHighest) {
    // Level 2 is left out on purpose: the page then counts 3 seen levels, a bar of 3 / 6 = 0.5,
    // while the highest seen is level 3. A button that took the count for the level, or stopped at
    // the gap, would show differently.
    for (const char* seen : {"Bag_0", "Bag_1", "Bag_3"})
        model_->SetCollectedItem(seen);
    PopUpMargeGameJournal* journal = MakeJournal();
    journal->Open();
    Step();
    ASSERT_EQ(journal->_journalList.size(), Kinds().size());
    ASSERT_EQ(journal->_journalButtonList.size(), Kinds().size());
    ASSERT_EQ(Kinds()[0], "Bag");
    JournalObject* page = journal->_journalList[0];
    EXPECT_EQ(page->_numText->text, "3/6");
    EXPECT_FLOAT_EQ(page->_barImage->fillAmount, 0.5f);
    EXPECT_EQ(page->_images[3]->color, engine::Color::White());
    // An unseen level still gets its own sprite but is tinted black, so it shows as a silhouette.
    EXPECT_EQ(page->_images[2]->color, engine::Color::Black());
    EXPECT_EQ(page->_images[2]->sprite, "sprites/merge/Bag/2");
    EXPECT_FLOAT_EQ(page->Object().Transform().sizeDelta.x, kWidth);
    JournalButton* button = journal->_journalButtonList[0];
    EXPECT_EQ(button->_image->sprite, "sprites/merge/Bag/3");
    EXPECT_EQ(button->_image->color, engine::Color::White());
    JournalButton* unseen = journal->_journalButtonList[1];
    EXPECT_EQ(unseen->_image->sprite, "sprites/merge/" + Kinds()[1] + "/0");
    EXPECT_EQ(unseen->_image->color, engine::Color::Black());
    auto* row = strip_->content->GetComponent<engine::HorizontalLayoutGroup>();
    EXPECT_FLOAT_EQ(row->padding.left, 340);
    EXPECT_FLOAT_EQ(row->padding.right, 340);

    // Shown again, the pages follow what was seen meanwhile.
    journal->Close();
    model_->SetCollectedItem("Bag_5");
    journal->Open();
    // Read without a Step() and through the pointers from the first opening: Open() refreshes the
    // existing pages and buttons at once.
    EXPECT_EQ(page->_numText->text, "4/6");
    EXPECT_EQ(button->_image->sprite, "sprites/merge/Bag/5");
}

TEST_F(MergeJournalSceneTest, OpeningOnTheThirdFamilyMovesTheStripAndThePagesFollow) {
    PopUpMargeGameJournal* journal = MakeJournal();
    journal->Open();
    Step();
    journal->SetScroll(Kinds()[2]);
    // Two buttons of 220 to the left. SetScroll() moves the strip at once; the pages catch up
    // through the synchronizer in the frames after.
    EXPECT_FLOAT_EQ(strip_->content->Transform().anchoredPosition.x, -440);
    Step(2);
    const float n = static_cast<float>(Kinds().size());
    EXPECT_NEAR(strip_->HorizontalNormalizedPosition(), 2 / (n - 1), 1e-3f);
    EXPECT_NEAR(pages_->HorizontalNormalizedPosition(), 2 / (n - 1), 1e-3f);
    EXPECT_EQ(journal->fourceKind, Kinds()[2]);
    // A family not in the list scrolls to the first.
    journal->SetScroll("Nothing");
    EXPECT_FLOAT_EQ(strip_->content->Transform().anchoredPosition.x, 0);
    // A family button scrolls to its family.
    journal->_journalButtonList[4]->_button->onClick.Invoke();
    EXPECT_FLOAT_EQ(strip_->content->Transform().anchoredPosition.x, -880);
}

TEST_F(MergeJournalSceneTest, ASnapperLetGoAtPointThreeSettlesOnAQuarter) {
    engine::ScrollRect* view = Strip(&canvas_->Object(), "view", 500, kWidth * 5);
    auto* snap = view->Object().AddComponent<SnapToSegment>();
    snap->scrollRect = view;
    // Five segments have four gaps, so the rests are 0.25 apart. From 0.3 the nearest is 0.25,
    // from 0.9 it is 1.0, and 0.375, exactly between two rests, goes up to 0.5.
    snap->segmentNum = 5;
    Step();
    struct Case {
        float from;
        float to;
    };
    for (const Case& c : {Case{0.3f, 0.25f}, Case{0.375f, 0.5f}, Case{0.9f, 1.0f}}) {
        view->SetHorizontalNormalizedPosition(c.from);
        // Two seconds of frames let the view ease into place. The position is therefore compared
        // with a tolerance, the target exactly.
        Step(120);
        EXPECT_NEAR(view->HorizontalNormalizedPosition(), c.to, 2e-3f) << "from " << c.from;
        EXPECT_FLOAT_EQ(snap->targetPosition, c.to);
    }
    // A snapper that may not snap leaves the view where it is.
    snap->EnableSnap(false);
    view->SetHorizontalNormalizedPosition(0.3f);
    Step(60);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.3f, 2e-3f);
}

// While the first view is dragged the second follows it; a second after the drag ends both
// settle on the step at or above where it was let go, and a new drag meanwhile stops the snap.
TEST_F(MergeJournalSceneTest, SyncedViewsFollowWhileDraggedAndSnapASecondAfter) {
    engine::ScrollRect* first = Strip(&canvas_->Object(), "first", 400, kWidth * 5);
    engine::ScrollRect* second = Strip(&canvas_->Object(), "second", 800, kWidth * 3);
    auto* synced = canvas_->Object().AddComponent<SyncedScroll>();
    synced->scrollRect1 = first;
    synced->scrollRect2 = second;
    // Steps of 25 percent, four of them up to 100. Unlike the snapper above, this one rounds up:
    // 0.3 settles on 0.5 although 0.25 is nearer.
    synced->snapInterval = 25;
    synced->snapCount = 4;
    Step();
    synced->OnBeginDrag();
    first->SetHorizontalNormalizedPosition(0.3f);
    Step();
    EXPECT_NEAR(second->HorizontalNormalizedPosition(), 0.3f, 2e-3f);
    synced->OnEndDrag();
    Step(30);  // half a second: still waiting
    EXPECT_TRUE(synced->IsSnapPending());
    EXPECT_NEAR(first->HorizontalNormalizedPosition(), 0.3f, 2e-3f);
    // 65 frames since the release, just past the 60 that make up the second of waiting.
    Step(35);
    EXPECT_FALSE(synced->IsSnapPending());
    EXPECT_NEAR(first->HorizontalNormalizedPosition(), 0.5f, 2e-3f);
    EXPECT_NEAR(second->HorizontalNormalizedPosition(), 0.5f, 2e-3f);

    // A drag begun before the second is up cancels the waiting snap.
    synced->OnEndDrag();
    Step(30);
    synced->OnBeginDrag();
    first->SetHorizontalNormalizedPosition(0.8f);
    // 90 frames after the release the cancelled snap would long have run; the views stay at 0.8,
    // which is not a step.
    Step(60);
    EXPECT_FALSE(synced->IsSnapPending());
    EXPECT_NEAR(first->HorizontalNormalizedPosition(), 0.8f, 2e-3f);
    EXPECT_NEAR(second->HorizontalNormalizedPosition(), 0.8f, 2e-3f);
}

TEST_F(MergeJournalSceneTest, TheDeleteButtonRunsTheDeletionOnceAndClosingKeepsTheObject) {
    engine::GameObject* holder = canvas_->Object().CreateChild(PopUpMargeGameDeleteObject::kKey);
    holder->SetActive(false);
    auto* prompt = holder->AddComponent<PopUpMargeGameDeleteObject>();
    prompt->_deleteButton = holder->CreateChild("delete")->AddComponent<engine::Button>();
    prompt->_image = holder->CreateChild("image")->AddComponent<engine::Image>();
    int deleted = 0;
    prompt->SetSprite("sprites/merge/Shell/2");
    prompt->SetDeleteAction([&] { ++deleted; });
    prompt->Open();
    EXPECT_EQ(prompt->_image->sprite, "sprites/merge/Shell/2");
    // The click runs the action and closes the prompt as well.
    prompt->_deleteButton->onClick.Invoke();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(prompt->Object().ActiveSelf());
    // A prompt closed without the button keeps the object, also when opened again later.
    prompt->SetDeleteAction([&] { ++deleted; });
    prompt->Open();
    prompt->Close();
    // Close() has dropped the action, so the press after this opening finds nothing to run. Were
    // it kept, an object the player had decided to keep would be deleted by a later prompt.
    prompt->Open();
    prompt->_deleteButton->onClick.Invoke();
    EXPECT_EQ(deleted, 1);
}

}  // namespace
}  // namespace qb
