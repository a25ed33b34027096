/*
 * Checks how ink choices are stored and how the selector row acts on them. Each ink has two
 * preference entries, unlocked and selected, which are read when its data is created and written
 * on saving. The selector tests therefore store any earlier choices first and call Build
 * afterwards. From there a tap or a direct choice leads to a new line style, saved flags and a
 * signal to listeners, with a rewarded ad in between when the ink is locked.
 */
#include <algorithm>
#include "ExtrasFixture.h"
#include "drawing/extras/InkData.h"
#include "drawing/extras/InkSelectorPanel.h"
#include "drawing/extras/InkViewData.h"
#include "drawing/extras/PenInkChanger.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Toggle.h"

namespace extrastest {
namespace {

TEST_F(ExtrasTest, AFreshInstallReadsBothInkFlagsAsFalse) {
    qb::InkData ink("InkBerry");
    EXPECT_FALSE(ink.IsUnlocked);
    EXPECT_FALSE(ink.IsSelected);
    EXPECT_FALSE(Prefs().HasKey("InkBerry_IsUnlocked")) << "loading writes nothing";
}

TEST_F(ExtrasTest, InkFlagsReadAnyPositiveNumberAsTrue) {
    struct Case {
        int stored;
        bool expected;
    };
    // Only numbers above zero count as true, so 2 reads as true and -1 as false.
    for (const Case c : {Case{2, true}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        Prefs().SetInt("InkSea_IsUnlocked", c.stored);
        Prefs().SetInt("InkSea_IsSelected", c.stored);
        // Created anew in each pass, because the flags are read once, on construction.
        qb::InkData ink("InkSea");
        EXPECT_EQ(ink.IsUnlocked, c.expected) << c.stored;
        EXPECT_EQ(ink.IsSelected, c.expected) << c.stored;
    }
}

TEST_F(ExtrasTest, InkSaveWritesOneAndZero) {
    qb::InkData ink("InkLeaf");
    ink.IsUnlocked = true;
    ink.Save();
    // The fallback of -5 is never a saved value, so a flag written as 0 can be told from one that
    // was not written.
    EXPECT_EQ(Prefs().GetInt("InkLeaf_IsUnlocked", -5), 1);
    EXPECT_EQ(Prefs().GetInt("InkLeaf_IsSelected", -5), 0);
}

// A point inside the pill: a rectangle with half-circle ends as tall as it is.
bool InsidePill(const engine::Rect& pill, engine::Vec2 p) {
    const float r = pill.h / 2;
    const float cy = pill.y + r;
    // Nearest point on the line between the centres of the two half circles. For a 400 x 130 pill
    // at x = 0, r is 65 and the line runs from 65 to 335: a point at x = 30 is measured from 65,
    // one at x = 200 only by its height. The pill must be at least as wide as it is tall, or the
    // clamp bounds cross.
    const float cx = std::clamp(p.x, pill.x + r, pill.x + pill.w - r);
    const float dx = p.x - cx;
    const float dy = p.y - cy;
    // The extra 0.5 is on the squared distance and only absorbs float rounding: at r = 65 it
    // allows about 0.004 units.
    return dx * dx + dy * dy <= r * r + 0.5f;
}

// Every badge and ring of the ink row lies within the pill's outline, on the stage screen's bar
// and on smaller ones.
TEST_F(ExtrasTest, InkBadgesAndRingsStayInsideThePill) {
    AddRemoteStore();
    for (engine::Vec2 size : {engine::Vec2{400, 130}, engine::Vec2{360, 120}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        engine::GameObject* slot = Slot("inkSlot" + std::to_string(int(size.x)), {560, 900}, size);
        qb::PenInkChanger* inks = qb::InkSelectorPanel::Build(slot);
        Step();
        // The rectangles read below are only meaningful once the new row has been laid out.
        engine_.RunLayout();
        const engine::Rect pill = slot->Transform().ScreenRect();
        for (const qb::InkViewData& ink : inks->Inks()) {
            engine::GameObject* disc = &ink.Toggle->Object();
            for (engine::GameObject* part : {ink.AdIcon, disc->Find("selected")}) {
                const engine::Rect r = part->Transform().ScreenRect();
                // The ring is round: its extreme points; the badge is a square picture.
                const bool round = part != ink.AdIcon;
                const engine::Vec2 c = r.Center();
                // The corners of the ring's box lie outside the ring itself: at radius 10 they are
                // about 14 from the centre. Testing them would reject a ring that fits.
                const std::vector<engine::Vec2> points =
                    round ? std::vector<engine::Vec2>{{r.x, c.y},
                                                      {r.x + r.w, c.y},
                                                      {c.x, r.y},
                                                      {c.x, r.y + r.h}}
                          : std::vector<engine::Vec2>{{r.x, r.y},
                                                      {r.x + r.w, r.y},
                                                      {r.x, r.y + r.h},
                                                      {r.x + r.w, r.y + r.h}};
                for (engine::Vec2 p : points)
                    EXPECT_TRUE(InsidePill(pill, p))
                        << ink.Key << "/" << part->Name() << " sticks out at " << p.x << "," << p.y;
            }
        }
        // Both rows sit at the same centre, so the finished one is hidden before the next is
        // built.
        slot->SetActive(false);
    }
}

// Sets up the selector row with a line to restyle and an ad the test answers by hand.
class InkSelectorTest : public ExtrasTest {
protected:
    // Called by each test rather than by the constructor, so that a test can store ink flags
    // before the selector reads them.
    void Build() {
        store_ = AddRemoteStore();
        stroke_ = Screen()->CreateChild("stroke")->AddComponent<engine::LineRenderer>();
        inks_ = qb::InkSelectorPanel::Build(Slot("inkSlot", {560, 1455}, {400, 130}));
        inks_->SetRewardedAd(ad_.Request());
        inks_->SetLineTarget(stroke_);
        Step();
    }
    // Index follows the row's order: 0 is InkCocoa, 1 InkBerry, 2 InkSea and 3 InkLeaf.
    engine::Toggle* ToggleOf(std::size_t i) { return inks_->Inks()[i].Toggle; }
    // A missing entry reads the same as a stored 0; where the difference matters the tests ask
    // HasKey instead.
    bool Stored(const std::string& key) { return Prefs().GetInt(key, 0) == 1; }

    qb::RemoteConfigDataStore* store_ = nullptr;
    engine::LineRenderer* stroke_ = nullptr;
    qb::PenInkChanger* inks_ = nullptr;
    // The request given to the selector points back at this object, so it must outlive any ad the
    // selector asks for.
    FakeRewardedAd ad_;
};

TEST_F(InkSelectorTest, TheFirstInkIsFreeAndDrawsTheLine) {
    Build();
    EXPECT_EQ(inks_->SelectedKey(), "InkCocoa");
    // Nothing was stored beforehand, so these flags come from the selector itself, which unlocks
    // and selects the first ink as it starts.
    EXPECT_TRUE(Stored("InkCocoa_IsUnlocked"));
    EXPECT_TRUE(Stored("InkCocoa_IsSelected"));
    EXPECT_FALSE(Stored("InkBerry_IsUnlocked"));
    EXPECT_EQ(stroke_->color, engine::Color::Hex(0x4A3426));
    EXPECT_FALSE(inks_->Inks()[0].AdIcon->ActiveSelf());
    EXPECT_TRUE(inks_->Inks()[1].AdIcon->ActiveSelf()) << "a locked ink wears the ad badge";
    EXPECT_TRUE(ToggleOf(0)->isOn);
}

TEST_F(InkSelectorTest, TheSelectorShowsFromTheRemoteLevel) {
    Build();
    // Set after Build and still obeyed, so the threshold is looked up when a level is reported,
    // not when the row is created.
    store_->InkSelectUIFirstShow.Value = 5;
    EXPECT_FALSE(inks_->Object().ActiveSelf()) << "hidden when created";
    inks_->ShowIfNeed(4);
    EXPECT_FALSE(inks_->Object().ActiveSelf());
    inks_->ShowIfNeed(5);
    EXPECT_TRUE(inks_->Object().ActiveSelf());
    inks_->ShowIfNeed(1);
    EXPECT_TRUE(inks_->Object().ActiveSelf()) << "an earlier level changes nothing";
}

TEST_F(InkSelectorTest, AFreshRemoteValueShowsTheSelectorAtTheLevelAlreadyReached) {
    Build();
    store_->InkSelectUIFirstShow.Value = 5;
    inks_->ShowIfNeed(3);
    store_->InkSelectUIFirstShow.Value = 3;
    // Level 3 was below the threshold of 5 when reported. The selector remembers it, so the fetch
    // signal alone compares it with the new threshold of 3 and shows the row.
    store_->OnFetched.Emit();
    EXPECT_TRUE(inks_->Object().ActiveSelf());
}

TEST_F(InkSelectorTest, AnUnlockedInkRestylesTheLineAndIsSaved) {
    Prefs().SetInt("InkSea_IsUnlocked", 1);
    Build();
    // The row starts hidden and could not be tapped; a high level brings it up.
    inks_->ShowIfNeed(99);
    Tap(&ToggleOf(2)->Object());
    EXPECT_EQ(inks_->SelectedKey(), "InkSea");
    EXPECT_EQ(stroke_->color, engine::Color::Hex(0x3E8ED0));
    EXPECT_FLOAT_EQ(stroke_->width, 16.0f);
    EXPECT_TRUE(Stored("InkSea_IsSelected"));
    EXPECT_FALSE(Stored("InkCocoa_IsSelected"));
    EXPECT_EQ(ad_.Requests(), 0);
}

TEST_F(InkSelectorTest, ALockedInkUnlocksThroughARewardedAd) {
    Build();
    inks_->ShowIfNeed(99);
    Tap(&ToggleOf(1)->Object());
    ASSERT_TRUE(ad_.HasPending());
    EXPECT_EQ(inks_->SelectedKey(), "InkCocoa") << "nothing changes before the reward";
    // The tap landed on toggle 1, yet the toggles must keep showing the ink in use while the ad is
    // open.
    EXPECT_TRUE(ToggleOf(0)->isOn);
    EXPECT_FALSE(ToggleOf(1)->isOn);
    // The answer runs the selector's callback at once, so the results are checked without another
    // step.
    ad_.Grant();
    EXPECT_EQ(inks_->SelectedKey(), "InkBerry");
    EXPECT_TRUE(Stored("InkBerry_IsUnlocked"));
    EXPECT_TRUE(Stored("InkBerry_IsSelected"));
    EXPECT_FALSE(Stored("InkCocoa_IsSelected"));
    EXPECT_FALSE(inks_->Inks()[1].AdIcon->ActiveSelf());
    EXPECT_EQ(stroke_->color, engine::Color::Hex(0xE0577A));
}

TEST_F(InkSelectorTest, AFailedAdLeavesTheInkLockedAndTheLineAsItWas) {
    Build();
    inks_->ShowIfNeed(99);
    Tap(&ToggleOf(3)->Object());
    ad_.Fail();
    EXPECT_EQ(inks_->SelectedKey(), "InkCocoa");
    // A failed ad must not leave even a 0 behind, which Stored could not show.
    EXPECT_FALSE(Prefs().HasKey("InkLeaf_IsUnlocked"));
    EXPECT_TRUE(inks_->Inks()[3].AdIcon->ActiveSelf());
    EXPECT_EQ(stroke_->color, engine::Color::Hex(0x4A3426));
}

TEST_F(InkSelectorTest, StoredChoicesComeBackAndAStoredLockedChoiceIsRefused) {
    Prefs().SetInt("InkSea_IsUnlocked", 1);
    Prefs().SetInt("InkSea_IsSelected", 1);
    Prefs().SetInt("InkLeaf_IsSelected", 1);  // selected but never unlocked: not usable
    Build();
    EXPECT_EQ(inks_->SelectedKey(), "InkSea");
    EXPECT_FALSE(Stored("InkLeaf_IsSelected")) << "only one ink stays selected";
    EXPECT_EQ(stroke_->color, engine::Color::Hex(0x3E8ED0));
}

TEST_F(InkSelectorTest, ListenersHearTheNewInk) {
    Prefs().SetInt("InkLeaf_IsUnlocked", 1);
    Build();
    std::vector<qb::InkStyle> heard;
    // Connected after Build, so the ink chosen at start is not among those heard.
    inks_->OnInkChanged.Connect([&](const qb::InkStyle& s) { heard.push_back(s); });
    inks_->Choose(3);
    inks_->Choose(3);
    ASSERT_EQ(heard.size(), 1u) << "choosing the same ink again is no change";
    EXPECT_EQ(heard[0].color, engine::Color::Hex(0x4CAF6A));
    EXPECT_FLOAT_EQ(heard[0].width, 20.0f);
}

}  // namespace
}  // namespace extrastest
