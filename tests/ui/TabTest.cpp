/*
 * Checks the tab group alone and together with the viewer that slides a strip of pages under it. A
 * tap goes from a tab's button to the group, which switches the on and off looks and announces
 * both an index and a mode; the viewer answers by moving the strip and hiding the pages out of
 * view. Group tests call Init() themselves, while viewer tests attach a viewer and let the first
 * step start everything. Buttons respond only after a step, so taps come after one.
 */
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "engine/ui/Button.h"
#include "platform/SafeAreaProvider.h"
#include "ui/SafeArea.h"
#include "ui/TabViewer.h"
#include "ui/ToggleGroupChildUI.h"
#include "ui/ToggleGroupUI.h"

namespace qb::kittest {
namespace {

// Three tabs with on/off looks and three pages in a strip, inside a safe area; what the group
// announces is recorded.
class TabTest : public KitTest {
protected:
    static constexpr int kTabs = 3;

    TabTest() {
        platform::SafeAreaProvider::Install(&device_);
        area_ = MakeCanvas()->CreateChild("SafeArea");
        area_->Transform().Stretch();
        area_->AddComponent<SafeArea>(false);
        group_ = area_->CreateChild("tabs")->AddComponent<ToggleGroupUI>();
        strip_ = area_->CreateChild("strip");
        // Anchored to the left edge and stretched in height, with the pivot on the left:
        // anchoredPosition.x is then the strip's distance from that edge. The pages below are set
        // up the same way.
        strip_->Transform().SetAnchors({0, 0}, {0, 1});
        strip_->Transform().pivot = {0, 0};
        for (int i = 0; i < kTabs; ++i) {
            engine::GameObject* tab = group_->Object().CreateChild("tab_" + std::to_string(i));
            auto* toggle = tab->AddComponent<ToggleGroupChildUI>();
            toggle->_btn = tab->CreateChild("btn")->AddComponent<engine::Button>();
            toggle->_onObj = tab->CreateChild("on");
            toggle->_offObj = tab->CreateChild("off");
            group_->_toggles.push_back(toggle);
            engine::GameObject* page = strip_->CreateChild("page_" + std::to_string(i));
            page->Transform().SetAnchors({0, 0}, {0, 1});
            page->Transform().pivot = {0, 0};
            group_->_contents.push_back(page);
        }
        // Modes differ from the indices on purpose, so moves_ (indices) and states_ (modes) cannot
        // be confused: tab 1 records 1 in one and 20 in the other.
        group_->_modeIndex = {10, 20, 30};
        group_->OnMove.Connect([this](int i) { moves_.push_back(i); });
        group_->OnStateChanged.Connect([this](int m) { states_.push_back(m); });
    }

    // The fields are filled in after the component is added, so callers must make further changes,
    // such as isPosZero, before the next Step() starts the viewer.
    TabViewer* AddViewer() {
        auto* viewer = area_->AddComponent<TabViewer>();
        viewer->_toggleGroup = group_;
        viewer->_tabComponentGroup = strip_;
        return viewer;
    }
    void Tap(int i) { group_->_toggles[i]->_btn->Click(); }
    bool PageShown(int i) const { return group_->_contents[i]->ActiveSelf(); }
    float StripX() const { return strip_->Transform().anchoredPosition.x; }
    // Checks the flag and both looks of each tab, so a tab left on by mistake fails as surely as
    // the right one left off.
    void ExpectOnly(int on) const {
        for (int i = 0; i < kTabs; ++i) {
            const ToggleGroupChildUI* t = group_->_toggles[i];
            EXPECT_EQ(t->IsOn, i == on) << "tab " << i;
            EXPECT_EQ(t->_onObj->ActiveSelf(), i == on) << "tab " << i;
            EXPECT_EQ(t->_offObj->ActiveSelf(), i != on) << "tab " << i;
        }
    }

    platform::SafeAreaProvider device_;
    engine::GameObject* area_ = nullptr;
    ToggleGroupUI* group_ = nullptr;
    engine::GameObject* strip_ = nullptr;
    std::vector<int> moves_;
    std::vector<int> states_;
};

TEST_F(TabTest, InitAnnouncesTheInitialTab) {
    group_->_activeIndex = 1;
    group_->Init();
    EXPECT_EQ(moves_, std::vector<int>{1});
    EXPECT_EQ(states_, std::vector<int>{20});
    EXPECT_EQ(group_->_activeIndex, 1);
    ExpectOnly(1);
}

TEST_F(TabTest, TappingTheActiveTabAgainDoesNothing) {
    group_->Init();
    Step();  // the tabs' buttons are wired when they start
    // Init() has already made tab 0 active, so this tap adds nothing to the single move recorded
    // then.
    Tap(0);
    EXPECT_EQ(moves_, std::vector<int>{0});
    Tap(2);
    EXPECT_EQ(moves_, (std::vector<int>{0, 2}));
    EXPECT_EQ(states_, (std::vector<int>{10, 30}));
    ExpectOnly(2);
    Tap(2);
    EXPECT_EQ(moves_.size(), 2u);
}

TEST_F(TabTest, InitAgainRoutesEachTapOnce) {
    group_->Init();
    group_->Init();
    Step();
    // Drops what the two Init() calls announced, leaving only the tap to count. Handlers connected
    // twice would record {1, 1}.
    moves_.clear();
    Tap(1);
    EXPECT_EQ(moves_, std::vector<int>{1});
}

TEST_F(TabTest, BadIndicesAreRefusedSafely) {
    group_->_activeIndex = 7;  // authored past the tabs: starts on the first
    group_->Init();
    EXPECT_EQ(moves_, std::vector<int>{0});
    ExpectOnly(0);
    // The nearest indices on either side of the valid 0 to 2; neither may announce a move or
    // change the looks.
    group_->OnTap(-1);
    group_->OnTap(kTabs);
    EXPECT_EQ(moves_.size(), 1u);
    ExpectOnly(0);
    // A tab without a mode announces its index instead.
    group_->_modeIndex.resize(1);
    // Only the mode 10 of tab 0 is left, so tab 2 is still selected but announces 2, its own
    // index.
    group_->OnTap(2);
    EXPECT_EQ(states_, (std::vector<int>{10, 2}));
    group_->SetActiveTab(9, false);  // no such page: nothing to hide
    EXPECT_TRUE(PageShown(0) && PageShown(1) && PageShown(2));
}

TEST_F(TabTest, SetWidthLaysThePagesSideBySide) {
    group_->SetWidth(500);
    for (int i = 0; i < kTabs; ++i) {
        const engine::Rect r = group_->_contents[i]->Transform().ScreenRect();
        // Page i begins where the one before it ends: at 500 wide they start at 0, 500 and 1000.
        EXPECT_NEAR(r.x, 500.0f * i, 1e-3) << "page " << i;
        EXPECT_NEAR(r.w, 500.0f, 1e-3) << "page " << i;
    }
}

TEST_F(TabTest, TheFirstMoveJumpsAndLaterOnesSlide) {
    std::string error;
    // An inset of 80 on a 1080-pixel screen leaves a safe width of 1000, so resting places are
    // multiples of -1000.
    ASSERT_TRUE(device_.Set({1080, 1920}, {80, 0, 0, 0}, error)) << error;
    group_->_activeIndex = 1;
    TabViewer* viewer = AddViewer();
    Step();
    // Pages as wide as the safe area (80 pixels of the left are the device's).
    EXPECT_NEAR(viewer->_width, 1000, 1e-3);
    EXPECT_NEAR(group_->_contents[2]->Transform().sizeDelta.x, 1000, 1e-3);
    // The screen opens on its tab: no slide, the other pages hidden at once.
    EXPECT_FALSE(viewer->IsSliding());
    // Tab 1 rests at minus one page width: -1 * 1000.
    EXPECT_NEAR(StripX(), -1000, 1e-3);
    EXPECT_TRUE(viewer->hasTransaction);
    EXPECT_FALSE(PageShown(0));
    EXPECT_TRUE(PageShown(1));
    EXPECT_FALSE(PageShown(2));

    Tap(2);
    EXPECT_TRUE(viewer->IsSliding());
    EXPECT_TRUE(PageShown(2));
    Step();
    // One frame into the slide, the strip is strictly between the old place, -1000, and the new
    // one, -2000.
    EXPECT_LT(StripX(), -1000);
    EXPECT_GT(StripX(), -2000);
    EXPECT_TRUE(PageShown(1));  // still in view while the strip slides
    StepSeconds(TabViewer::kSlideSeconds);
    EXPECT_FALSE(viewer->IsSliding());
    EXPECT_NEAR(StripX(), -2000, 1e-3);
    EXPECT_FALSE(PageShown(1));
    EXPECT_TRUE(PageShown(2));
}

TEST_F(TabTest, ATapDuringASlideLeavesOnlyTheNewPage) {
    TabViewer* viewer = AddViewer();
    Step();
    Tap(1);
    Step();
    Tap(2);  // page 0 was still waiting for the first slide to end
    // The second tap hides page 0 at once, although its slide was cut short. Page 1, the one now
    // being left, stays visible until the new slide ends.
    EXPECT_FALSE(PageShown(0));
    EXPECT_TRUE(PageShown(1));
    StepSeconds(TabViewer::kSlideSeconds);
    EXPECT_FALSE(viewer->IsSliding());
    // With no inset the pages are 1080 wide, so tab 2 rests at -2 * 1080.
    EXPECT_NEAR(StripX(), -2160, 1e-3);
    EXPECT_FALSE(PageShown(0));
    EXPECT_FALSE(PageShown(1));
    EXPECT_TRUE(PageShown(2));
}

TEST_F(TabTest, TheStripStartsFromItsOwnPlaceUnlessToldZero) {
    struct Case {
        bool isPosZero;
        float expected;
    };
    for (const Case c : {Case{false, 40.0f}, Case{true, 0.0f}}) {
        // Set again for each case, since both share one strip and the viewer moves it.
        strip_->Transform().anchoredPosition.x = 40;
        TabViewer* viewer = AddViewer();
        viewer->isPosZero = c.isPosZero;
        Step();
        EXPECT_NEAR(viewer->_startX, c.expected, 1e-3);
        EXPECT_NEAR(StripX(), c.expected, 1e-3);  // on the first tab
        // The old viewer must be gone before the next case adds its own, or two would drive the
        // same strip.
        Engine().Destroy(viewer);
        Step();
    }
}

}  // namespace
}  // namespace qb::kittest
