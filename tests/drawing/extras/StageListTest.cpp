#include <algorithm>
#include <set>

#include "ExtrasFixture.h"
#include "core/prefs/ClearedStageLevel.h"
#include "drawing/extras/GridItem.h"
#include "drawing/extras/InfiniteVerticalGridScroll.h"
#include "drawing/extras/StageListManager.h"
#include "drawing/extras/StageListPanel.h"
#include "engine/ui/GridLayoutGroup.h"

namespace extrastest {
namespace {

class StageListTest : public ExtrasTest {
protected:
    // The level list as the stage screen has it, with a remote stage list of `levels` entries.
    void Build(int levels = 200) {
        store_ = AddRemoteStore();
        std::vector<int> ids;
        for (int i = 1; i <= levels; ++i)
            ids.push_back(i);
        store_->StageIdList.Value = ids;
        AddPopUpManager();
        manager_ = qb::StageListPanel::Build(Slot("listSlot", {120, 100}, {120, 120}), Panels(),
                                             Screen()->CreateChild("holder"));
        sub_ = manager_->OnClickOne().Subscribe([this](int i) { chosen_.push_back(i); });
        Step(2);
    }
    void Open() {
        Tap(engine_.FindByName("stageListOpenBtn"));
        Step(30);  // rows are added one a frame until the view is full
    }
    qb::InfiniteVerticalGridScroll& Grid() { return *manager_->_stageList; }
    std::vector<qb::GridItem*> Items() {
        std::vector<qb::GridItem*> items;
        for (engine::GameObject* o : Grid().CurrentItems())
            items.push_back(o->GetComponent<qb::GridItem>());
        return items;
    }
    qb::GridItem* Item(int index) {
        engine::GameObject* o = Grid().ItemAt(index);
        return o ? o->GetComponent<qb::GridItem>() : nullptr;
    }
    // Indices of the open (pressable) levels among the live ones.
    std::vector<int> OpenIndices() {
        std::vector<int> open;
        for (qb::GridItem* item : Items())
            if (!item->IsLocked())
                open.push_back(item->Index);
        return open;
    }
    void ScrollBy(float pixels) {
        const engine::Rect view = Grid().viewport->Transform().ScreenRect();
        const engine::Vec2 from = view.Center() + engine::Vec2{0, pixels > 0 ? 400.0f : -400.0f};
        Drag(from, from - engine::Vec2{0, pixels}, 20);
        Step(20);
    }

    qb::RemoteConfigDataStore* store_ = nullptr;
    qb::StageListManager* manager_ = nullptr;
    std::vector<int> chosen_;
    engine::Subscription sub_;
};

TEST_F(StageListTest, OpensWithLevelsOneToSixPlayableAfterFiveCleared) {
    qb::ClearedStageLevel::SetValue(5);
    Build();
    Open();
    ASSERT_TRUE(manager_->IsActive());
    EXPECT_EQ(OpenIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Item(0)->Title(), "Day 1");
    EXPECT_EQ(Item(6)->Title(), "Day 7");
    EXPECT_TRUE(Item(4)->_check->ActiveSelf()) << "level 5 is cleared";
    EXPECT_FALSE(Item(5)->_check->ActiveSelf()) << "level 6 is the next one";
    EXPECT_TRUE(Item(6)->_lock->ActiveSelf());
}

TEST_F(StageListTest, AFreshInstallOpensOnlyTheFirstLevel) {
    Build();
    Open();
    EXPECT_EQ(OpenIndices(), std::vector<int>{0});
}

TEST_F(StageListTest, TappingAnOpenLevelClosesTheListAndNamesItsIndex) {
    qb::ClearedStageLevel::SetValue(5);
    Build();
    Open();
    Tap(&Item(3)->Object());
    EXPECT_EQ(chosen_, std::vector<int>{3});
    EXPECT_FALSE(manager_->IsActive());
}

TEST_F(StageListTest, TappingALockedLevelDoesNothing) {
    qb::ClearedStageLevel::SetValue(2);
    Build();
    Open();
    Tap(&Item(7)->Object());
    EXPECT_TRUE(chosen_.empty());
    EXPECT_TRUE(manager_->IsActive());
}

TEST_F(StageListTest, TheCountIsAHundredUntilTheRemoteListIsRead) {
    store_ = AddRemoteStore();
    store_->StageIdList.Value = std::vector<int>(37, 1);
    manager_ = qb::StageListPanel::Build(Slot("listSlot", {120, 100}, {120, 120}), Panels(),
                                         Screen()->CreateChild("holder"));
    Step();  // Start runs; the count waits a frame
    EXPECT_EQ(Grid().MaxCount, 100);
    Step();
    EXPECT_EQ(Grid().MaxCount, 37);

    store_->StageIdList.Value = std::vector<int>(12, 1);
    store_->OnFetched.Emit();
    Step(2);
    EXPECT_EQ(Grid().MaxCount, 12);
}

TEST_F(StageListTest, AnEmptyRemoteListKeepsTheCount) {
    store_ = AddRemoteStore();
    store_->StageIdList.Value.clear();
    manager_ = qb::StageListPanel::Build(Slot("listSlot", {120, 100}, {120, 120}), Panels(),
                                         Screen()->CreateChild("holder"));
    Step(3);
    EXPECT_EQ(Grid().MaxCount, 100);
}

TEST_F(StageListTest, ScrollingToTheEndNeverMakesIndexMaxCount) {
    qb::ClearedStageLevel::SetValue(30);
    Build(30);
    Open();
    std::set<int> seen;
    Grid().OnCreatedNewItem.Connect([&](int i, engine::GameObject*) { seen.insert(i); });
    for (qb::GridItem* item : Items())
        seen.insert(item->Index);
    for (int i = 0; i < 8; ++i)
        ScrollBy(900);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(*seen.rbegin(), 29) << "the last level is reached";
    for (qb::GridItem* item : Items())
        EXPECT_LT(item->Index, 30);
    EXPECT_LE(Grid().endViewIndex, 30);
    // Live items are numbered consecutively from startViewIndex.
    const auto items = Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->Index, Grid().startViewIndex + static_cast<int>(i));
}

TEST_F(StageListTest, OnlyTheRowsNearTheViewStayAlive) {
    Build(200);
    Open();
    const std::size_t full = Items().size();
    for (int i = 0; i < 10; ++i)
        ScrollBy(900);
    EXPECT_GT(Grid().startViewIndex, 40) << "rows far above were removed";
    EXPECT_LE(Items().size(), full + 4 * qb::StageListPanel::kColumns);
    EXPECT_EQ(Grid().startViewIndex % qb::StageListPanel::kColumns, 0);
}

TEST_F(StageListTest, ScrollingBackUpStopsAtTheFirstLevel) {
    Build(200);
    Open();
    for (int i = 0; i < 6; ++i)
        ScrollBy(900);
    ASSERT_GT(Grid().startViewIndex, 0);
    for (int i = 0; i < 12; ++i)
        ScrollBy(-900);
    EXPECT_EQ(Grid().startViewIndex, 0);
    EXPECT_EQ(Items().front()->Index, 0);
    EXPECT_EQ(Items().front()->Title(), "Day 1");
    // The first row sits at the top of the view.
    engine_.RunLayout();
    const float top = Grid().viewport->Transform().ScreenRect().y;
    EXPECT_NEAR(Items().front()->Object().Transform().ScreenRect().y, top + 8, 1.0f);
}

TEST_F(StageListTest, OpeningAfterASolvedLevelUnlocksTheNextButtonInPlace) {
    qb::ClearedStageLevel::SetValue(1);
    Build();
    Open();
    qb::GridItem* third = Item(2);
    ASSERT_TRUE(third->IsLocked());
    Tap(engine_.FindByName("stageListCloseBtn"));
    EXPECT_FALSE(manager_->IsActive());
    qb::ClearedStageLevel::SetValue(2);
    Open();
    EXPECT_EQ(Item(2), third) << "the same button, not a rebuilt list";
    EXPECT_FALSE(third->IsLocked());
}

// Each cell is named after the level it shows, also once it is reused for another level.
TEST_F(StageListTest, CellsAreNamedAfterTheirLevelsAsTheListScrolls) {
    qb::ClearedStageLevel::SetValue(150);
    Build();
    Open();
    auto expectNamesFollowLevels = [this] {
        std::set<std::string> names;
        for (qb::GridItem* item : Items()) {
            const std::string name = item->Object().Name();
            EXPECT_EQ(name, "level_" + std::to_string(item->Index + 1));
            EXPECT_EQ(engine_.FindByName(name), &item->Object()) << name << " is not unique";
            names.insert(name);
        }
        EXPECT_EQ(names.size(), Items().size());
    };
    expectNamesFollowLevels();
    ScrollBy(3000);
    ASSERT_GT(OpenIndices().front(), 10) << "the list did not scroll";
    expectNamesFollowLevels();
}

TEST_F(StageListTest, AShorterRemoteListRemovesTheLevelsBeyondIt) {
    Build(200);
    Open();
    ASSERT_GT(Grid().endViewIndex, 10);
    Grid().SetMaxCount(10);
    Step(3);
    for (qb::GridItem* item : Items())
        EXPECT_LT(item->Index, 10);
    EXPECT_EQ(Grid().endViewIndex, 10);
}

TEST_F(StageListTest, AGridWithNoRoomForACellMakesNothingAndDoesNotHang) {
    Build(200);
    auto* grid = Grid().content->GetComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::Flexible;
    grid->cellSize = {5000, 200};
    Open();
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Grid().HorizontalCount(), 0);
}

}  // namespace
}  // namespace extrastest
