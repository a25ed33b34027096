/*
 * Drives the popup that hands out the next pen skin, with a real skin holder and popup manager and
 * a fake rewarded ad. A test first calls Build, whose flag goes into the remote store and decides
 * whether the skin is given at once or waits for an ad. Offer then takes the next skin from the
 * holder, fills the panel with it and shows it. Taps, stepped time and the fake ad's Grant or Fail
 * move the panel on, and the outcome is read back from the holder. The layout tests leave out
 * Offer and show the panel through CheckLayout.
 */
#include "ExtrasFixture.h"
#include "drawing/extras/SkinGetPanel.h"
#include "drawing/extras/SkinGetPanelView.h"
#include "drawing/extras/SkinImageSetter.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace extrastest {
namespace {

class SkinGetPanelTest : public ExtrasTest {
protected:
    // The flag is in the store before the panel exists. Skin 1 is owned from the start as the
    // first of the list, so the first offer is skin 2.
    void Build(bool withAd) {
        store_ = AddRemoteStore();
        store_->GetPenWithAd.Value = withAd;
        AddPopUpManager();
        skins_ = Screen()->CreateChild("skins")->AddComponent<qb::SkinImageSetter>(
            std::vector<qb::SkinImageSet>{{1, "pen/a", "icon/a", "gift/a"},
                                          {2, "pen/b", "icon/b", "gift/b"},
                                          {3, "pen/c", "icon/c", "gift/c"}});
        panel_ = qb::SkinGetPanelView::Build(Panels());
        panel_->SetRewardedAd(ad_.Request());
        Step();
    }
    // What the stage flow does after a present: fill the panel with the next skin, then show it.
    void Offer() {
        const qb::SkinImageSet* next = skins_->NextSkin();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(next, nullptr);
        panel_->SetSkinImage(next->GiftPageSprite);
        // The id must be set before the show: without the ad gate the skin is already owned one
        // step later.
        panel_->SetID(skins_, next->Id);
        panel_->ShowPanel();
        Step();
    }
    // Asks about the parents too, so a button inside a hidden group counts as not shown.
    bool Shown(engine::Button* b) { return b->Object().ActiveInHierarchy(); }
    bool Open() { return panel_->Object().ActiveSelf(); }
    void CheckLayout(bool withAd);

    qb::RemoteConfigDataStore* store_ = nullptr;
    qb::SkinImageSetter* skins_ = nullptr;
    qb::SkinGetPanel* panel_ = nullptr;
    FakeRewardedAd ad_;
};

TEST_F(SkinGetPanelTest, WithoutTheAdGateTheSkinIsWonAtOnceAndGetCloses) {
    Build(false);
    Offer();
    EXPECT_TRUE(skins_->IsOwned(2));
    EXPECT_EQ(skins_->SelectedSkinId(), 2);
    EXPECT_EQ(panel_->_skinImage->sprite, "gift/b");
    EXPECT_TRUE(Shown(panel_->_getBtn));
    EXPECT_FALSE(panel_->_getWithAdGroup->ActiveInHierarchy());
    EXPECT_EQ(qb::PopUpManager::Instance()->OpenList(), std::vector<std::string>{"SKIN_GET"});
    Tap(&panel_->_getBtn->Object());
    EXPECT_FALSE(Open());
    EXPECT_EQ(ad_.Requests(), 0);
}

TEST_F(SkinGetPanelTest, WithTheAdGateTheSkipButtonShowsOnlyAfterThreeSeconds) {
    Build(true);
    Offer();
    EXPECT_FALSE(skins_->IsOwned(2)) << "the skin waits for the ad";
    EXPECT_FALSE(Shown(panel_->_getBtn));
    EXPECT_TRUE(Shown(panel_->_getWithAdBtn));
    EXPECT_FALSE(Shown(panel_->_skipBtn));
    // The checks lie on both sides of three seconds: 2.9 plus the frame spent in Offer is still
    // short, and 0.2 more makes at least 3.1.
    StepSeconds(2.9f);
    EXPECT_FALSE(Shown(panel_->_skipBtn));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(panel_->_skipBtn));
}

TEST_F(SkinGetPanelTest, EachOpeningWaitsThreeSecondsAgain) {
    Build(true);
    Offer();
    StepSeconds(3.2f);
    Tap(&panel_->_skipBtn->Object());
    EXPECT_FALSE(Open());
    Offer();
    // The button was visible when the panel closed, so showing the panel must hide it again and
    // restart the wait.
    EXPECT_FALSE(Shown(panel_->_skipBtn));
    StepSeconds(3.1f);
    EXPECT_TRUE(Shown(panel_->_skipBtn));
}

TEST_F(SkinGetPanelTest, SkippingLeavesTheSkinLockedAndStillNext) {
    Build(true);
    Offer();
    StepSeconds(3.2f);
    Tap(&panel_->_skipBtn->Object());
    EXPECT_FALSE(Open());
    EXPECT_FALSE(skins_->IsOwned(2));
    EXPECT_EQ(skins_->NextSkin()->Id, 2);
    EXPECT_EQ(skins_->SelectedSkinId(), 1);
}

TEST_F(SkinGetPanelTest, TheAdUnlocksThenCelebratesThenCloses) {
    Build(true);
    Offer();
    Tap(&panel_->_getWithAdBtn->Object());
    ASSERT_TRUE(ad_.HasPending());
    EXPECT_FALSE(skins_->IsOwned(2));
    ad_.Grant();
    EXPECT_TRUE(skins_->IsOwned(2));
    EXPECT_EQ(skins_->SelectedSkinId(), 2);
    EXPECT_FALSE(panel_->_getWithAdGroup->ActiveSelf());
    // Counted from the grant, the effect has not begun at 0.4 s, plays at 0.6 s with the panel
    // still open, and the panel is closed by 2.1 s.
    StepSeconds(0.4f);
    EXPECT_NE(panel_->_animator->CurrentState(), qb::SkinGetPanel::kPenGetEffState);
    StepSeconds(0.2f);
    EXPECT_EQ(panel_->_animator->CurrentState(), qb::SkinGetPanel::kPenGetEffState);
    EXPECT_TRUE(Open());
    StepSeconds(1.5f);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(qb::PopUpManager::Instance()->OpenList().empty());
}

TEST_F(SkinGetPanelTest, AFailedAdChangesNothingAndCanBeRetried) {
    Build(true);
    Offer();
    Tap(&panel_->_getWithAdBtn->Object());
    ad_.Fail();
    EXPECT_FALSE(skins_->IsOwned(2));
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Shown(panel_->_getWithAdBtn));
    // The second tap must raise a fresh request, as the first one ended with Fail.
    Tap(&panel_->_getWithAdBtn->Object());
    ad_.Grant();
    EXPECT_TRUE(skins_->IsOwned(2));
}

// Top to bottom the card holds the title, the pen, one line of words and the buttons of its
// variant: none of them overlap or leave the card, and no blank square stands in for a pen.
TEST_F(SkinGetPanelTest, TheCardsPartsStackWithoutOverlapWithoutTheAd) {
    Build(false);
    CheckLayout(false);
}

TEST_F(SkinGetPanelTest, TheCardsPartsStackWithoutOverlapWithTheAd) {
    Build(true);
    CheckLayout(true);
}

void SkinGetPanelTest::CheckLayout(bool withAd) {
    {
        // Neither SetSkinImage nor SetID has been called yet, so the panel has to open without a
        // skin.
        panel_->ShowPanel();
        Step();
        EXPECT_FALSE(panel_->_skinImage->Object().ActiveSelf()) << "no picture, no blank square";
        panel_->SetSkinImage("gift/a");
        StepSeconds(3.5f);  // the skip link shows after its wait
        engine_.RunLayout();
        engine::GameObject& card = *panel_->_skinImage->Object().Parent();
        const engine::Rect bounds = card.Transform().ScreenRect();
        // The order matters at the end: the last entry is taken as the lowest button, which is the
        // skip button with the ad and the get button without it.
        std::vector<engine::GameObject*> parts{card.Find("title"), card.Find("sunburst"),
                                               card.Find("body")};
        if (withAd)
            parts.insert(parts.end(),
                         {&panel_->_getWithAdBtn->Object(), &panel_->_skipBtn->Object()});
        else
            parts.push_back(&panel_->_getBtn->Object());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            ASSERT_NE(parts[i], nullptr) << i;
            ASSERT_TRUE(parts[i]->ActiveInHierarchy()) << parts[i]->Name();
            const engine::Rect r = parts[i]->Transform().ScreenRect();
            EXPECT_TRUE(r.x >= bounds.x && r.y >= bounds.y && r.x + r.w <= bounds.x + bounds.w &&
                        r.y + r.h <= bounds.y + bounds.h)
                << parts[i]->Name() << " leaves the card";
            // Starting at i + 1 compares each pair once and no part with itself: ten pairs for the
            // five parts with the ad, six for the four without.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(r.Overlaps(parts[j]->Transform().ScreenRect()))
                    << parts[i]->Name() << " and " << parts[j]->Name();
            }
        }
        // The last button ends near the card's bottom: no empty floor under it.
        const engine::Rect last = parts.back()->Transform().ScreenRect();
        EXPECT_LT(bounds.y + bounds.h - (last.y + last.h), 120.0f);
    }
}

}  // namespace
}  // namespace extrastest
