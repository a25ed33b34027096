/*
 * Checks the level list popup, whose grid keeps only the rows near the view alive and reuses cells
 * as it scrolls. Build puts the stage ids into the remote store and makes the panel; Open taps the
 * open button and steps until rows fill the view. How far the player has got comes from
 * ClearedStageLevel, which is set before opening and read afresh when the list opens. Indices
 * count from 0, levels from 1: with five cleared, index 5 is level 6, the one to play. The final
 * test draws through an SDL renderer and counts rasterised pictures.
 */
#include <algorithm>
#include <set>

#include "ExtrasFixture.h"
#include "core/prefs/ClearedStageLevel.h"
#include "drawing/extras/GridItem.h"
#include "drawing/extras/InfiniteVerticalGridScroll.h"
#include "drawing/extras/LevelCellState.h"
#include "drawing/extras/StageListManager.h"
#include "drawing/extras/StageListPanel.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace extrastest {
namespace {

class StageListTest : public ExtrasTest {
protected:
    // The level list as the stage screen has it, with a remote stage list of `levels` entries.
    void Build(int levels = 200, bool pictures = true) {
        // The ids are in place before the panel's first frames, because the grid takes its count
        // from this list one frame after Start.
        store_ = AddRemoteStore();
        std::vector<int> ids;
        for (int i = 1; i <= levels; ++i)
            ids.push_back(i);
        store_->StageIdList.Value = ids;
        AddPopUpManager();
        manager_ = qb::StageListPanel::Build(Slot("listSlot", {120, 100}, {120, 120}), Panels(),
                                             Screen()->CreateChild("holder"));
        // Twelve authored stages, repeating, as the remote list maps levels to stages.
        if (pictures)
            manager_->SetThumbnail([](int level) {
                // Level 1 gives (1 - 1) % 12 + 1 = 1 and so stages/001_ok, level 12 gives
                // stages/012_ok, and level 13 is back at stage 1. The prefix pads the stage number
                // to three digits.
                const int stage = (level - 1) % 12 + 1;
                return std::string("stages/") + (stage < 10 ? "00" : "0") + std::to_string(stage) +
                       "_ok";
            });
        sub_ = manager_->OnClickOne().Subscribe([this](int i) { chosen_.push_back(i); });
        // One step runs Start, the second lets the grid read its count.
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
    // Gives null when the index has no live cell, being scrolled away or past the end. A cell may
    // be reused for another level, so a pointer kept across a scroll can stand for a different
    // index.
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
    // Positive pixels drag upwards, towards later levels. Screen y grows downwards, so 900 starts
    // 400 below the view's centre and ends 500 above it; -900 is the mirror image. The steps
    // afterwards give the grid frames in which to add and remove rows.
    void ScrollBy(float pixels) {
        const engine::Rect view = Grid().viewport->Transform().ScreenRect();
        const engine::Vec2 from = view.Center() + engine::Vec2{0, pixels > 0 ? 400.0f : -400.0f};
        Drag(from, from - engine::Vec2{0, pixels}, 20);
        Step(20);
    }

    qb::RemoteConfigDataStore* store_ = nullptr;
    qb::StageListManager* manager_ = nullptr;
    std::vector<int> chosen_;
    // Declared after chosen_, so it is destroyed before the vector its callback writes to.
    engine::Subscription sub_;
};

TEST_F(StageListTest, OpensWithLevelsOneToSixPlayableAfterFiveCleared) {
    qb::ClearedStageLevel::SetValue(5);
    Build();
    Open();
    ASSERT_TRUE(manager_->IsActive());
    // Five cleared levels and the next one can be pressed. Only live cells are listed, so the view
    // has to hold at least these six.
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
    // With nothing stored the cleared count is zero, which leaves index 0 as the level to play.
    EXPECT_EQ(OpenIndices(), std::vector<int>{0});
}

TEST_F(StageListTest, TappingAnOpenLevelClosesTheListAndNamesItsIndex) {
    qb::ClearedStageLevel::SetValue(5);
    Build();
    Open();
    Tap(&Item(3)->Object());
    // The event carries the index, so tapping level 4 reports 3.
    EXPECT_EQ(chosen_, std::vector<int>{3});
    EXPECT_FALSE(manager_->IsActive());
}

TEST_F(StageListTest, TappingALockedLevelDoesNothing) {
    qb::ClearedStageLevel::SetValue(2);
    Build();
    Open();
    // With two cleared, indices 0 to 2 are open, so 7 is well inside the locked ones.
    Tap(&Item(7)->Object());
    EXPECT_TRUE(chosen_.empty());
    EXPECT_TRUE(manager_->IsActive());
}

TEST_F(StageListTest, TheCountIsAHundredUntilTheRemoteListIsRead) {
    // Build is not used here, since its two steps would run past the frame in which the count is
    // still 100.
    store_ = AddRemoteStore();
    // Only the length matters to the count, so the ids may all be the same.
    store_->StageIdList.Value = std::vector<int>(37, 1);
    manager_ = qb::StageListPanel::Build(Slot("listSlot", {120, 100}, {120, 120}), Panels(),
                                         Screen()->CreateChild("holder"));
    Step();  // Start runs; the count waits a frame
    EXPECT_EQ(Grid().MaxCount, 100);
    Step();
    EXPECT_EQ(Grid().MaxCount, 37);

    store_->StageIdList.Value = std::vector<int>(12, 1);
    // The grid takes its count again on this signal, which must also work when the list gets
    // shorter.
    store_->OnFetched.Emit();
    Step(2);
    EXPECT_EQ(Grid().MaxCount, 12);
}

TEST_F(StageListTest, AnEmptyRemoteListKeepsTheCount) {
    store_ = AddRemoteStore();
    store_->StageIdList.Value.clear();
    manager_ = qb::StageListPanel::Build(Slot("listSlot", {120, 100}, {120, 120}), Panels(),
                                         Screen()->CreateChild("holder"));
    // One step more than the count needs to arrive, so an empty list would have had its chance to
    // set it to zero.
    Step(3);
    EXPECT_EQ(Grid().MaxCount, 100);
}

TEST_F(StageListTest, ScrollingToTheEndNeverMakesIndexMaxCount) {
    qb::ClearedStageLevel::SetValue(30);
    Build(30);
    Open();
    std::set<int> seen;
    // The event reports only cells made from now on, so the loop below adds those already alive.
    Grid().OnCreatedNewItem.Connect([&](int i, engine::GameObject*) { seen.insert(i); });
    for (qb::GridItem* item : Items())
        seen.insert(item->Index);
    for (int i = 0; i < 8; ++i)
        ScrollBy(900);
    ASSERT_FALSE(seen.empty());
    // The set is ordered, so its last element is the highest index made. With 30 levels that is
    // 29, and an index of 30 would show up here.
    EXPECT_EQ(*seen.rbegin(), 29) << "the last level is reached";
    for (qb::GridItem* item : Items())
        EXPECT_LT(item->Index, 30);
    // The end index is one past the last live cell, so it may equal the count.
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
    // Up to four rows more than at the first opening may be alive. Without removal, ten drags
    // would leave far more.
    EXPECT_LE(Items().size(), full + 4 * qb::StageListPanel::kColumns);
    // Rows come and go whole, so the first live cell is in the first column. Otherwise the cells
    // after it would change columns.
    EXPECT_EQ(Grid().startViewIndex % qb::StageListPanel::kColumns, 0);
}

TEST_F(StageListTest, ScrollingBackUpStopsAtTheFirstLevel) {
    Build(200);
    Open();
    for (int i = 0; i < 6; ++i)
        ScrollBy(900);
    ASSERT_GT(Grid().startViewIndex, 0);
    // Twice as many drags as on the way down, so the list is pushed on against its top and must
    // not pass index 0.
    for (int i = 0; i < 12; ++i)
        ScrollBy(-900);
    EXPECT_EQ(Grid().startViewIndex, 0);
    EXPECT_EQ(Items().front()->Index, 0);
    EXPECT_EQ(Items().front()->Title(), "Day 1");
    // The first row sits at the top of the view.
    engine_.RunLayout();
    const float top = Grid().viewport->Transform().ScreenRect().y;
    // The first row starts 8 units below the top edge of the view.
    EXPECT_NEAR(Items().front()->Object().Transform().ScreenRect().y, top + 8, 1.0f);
}

TEST_F(StageListTest, OpeningAfterASolvedLevelUnlocksTheNextButtonInPlace) {
    qb::ClearedStageLevel::SetValue(1);
    Build();
    Open();
    qb::GridItem* third = Item(2);
    // With one level cleared, index 1 is the one to play and index 2 is still locked. Clearing the
    // second level makes index 2 the one to play.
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
    // So many cleared levels keep the cells in reach open, which makes the first open index the
    // first live one. The scroll check further down relies on that.
    qb::ClearedStageLevel::SetValue(150);
    Build();
    Open();
    auto expectNamesFollowLevels = [this] {
        std::set<std::string> names;
        for (qb::GridItem* item : Items()) {
            const std::string name = item->Object().Name();
            EXPECT_EQ(name, "level_" + std::to_string(item->Index + 1));
            // A reused cell that kept its old name would make this lookup find another object.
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
    // Some levels past the new count must be alive first, or there would be nothing to remove.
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
    // Flexible takes the number of columns from the width, and a cell 5000 wide does not fit even
    // once. A row of zero cells can never fill the view, so adding rows until it is full would not
    // end.
    grid->constraint = engine::GridLayoutGroup::Constraint::Flexible;
    grid->cellSize = {5000, 200};
    Open();
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Grid().HorizontalCount(), 0);
}

TEST(LevelCellStateTest, ClearedCurrentAndAheadFollowTheClearedLevel) {
    using S = qb::LevelCellState;
    struct Case {
        int index, cleared;
        S state;
    };
    // An index below the cleared count is cleared, an equal one is current, a higher one is ahead.
    // With 5 cleared, 4, 5 and 6 give one of each.
    const Case cases[] = {{0, 0, S::Current}, {1, 0, S::Ahead},   {0, 1, S::Cleared},
                          {1, 1, S::Current}, {4, 5, S::Cleared}, {5, 5, S::Current},
                          {6, 5, S::Ahead},   {99, 5, S::Ahead},  {3, 1000, S::Cleared}};
    for (const Case& c : cases) {
        EXPECT_EQ(qb::LevelCellStateFor(c.index, c.cleared), c.state)
            << "index " << c.index << " with " << c.cleared << " cleared";
    }
}

// A cleared day shows its finished picture and the tick, the day to play the pencil, a day
// ahead only the lock; nothing of one state lingers when a cell changes state.
TEST_F(StageListTest, EachCellShowsThePictureThePencilOrTheLockOfItsState) {
    qb::ClearedStageLevel::SetValue(13);
    Build();
    Open();
    // One flag stands for both the frame and the tick, since a cleared cell shows them together
    // when there are pictures. The trace adds the level to any failure until the lambda returns.
    auto check = [this](int index, bool picture, bool pencil, bool lock) {
        qb::GridItem* item = Item(index);
        ASSERT_NE(item, nullptr) << index;
        SCOPED_TRACE("level " + std::to_string(index + 1));
        EXPECT_EQ(item->_thumbnailFrame->ActiveSelf(), picture);
        EXPECT_EQ(item->_check->ActiveSelf(), picture);
        EXPECT_EQ(item->_play->ActiveSelf(), pencil);
        EXPECT_EQ(item->_lock->ActiveSelf(), lock);
    };
    // With 13 cleared, index 12 is the last cleared level, 13 the one to play and 14 the first
    // locked one.
    check(0, true, false, false);
    check(12, true, false, false);
    check(13, false, true, false);
    check(14, false, false, true);
    EXPECT_EQ(Item(0)->Thumbnail(), "stages/001_ok");
    EXPECT_EQ(Item(12)->Thumbnail(), "stages/001_ok") << "level 13 plays stage 1 again";
    EXPECT_EQ(Item(11)->Thumbnail(), "stages/012_ok");
    EXPECT_EQ(Item(13)->Thumbnail(), "") << "no picture before the day is solved";

    Tap(engine_.FindByName("stageListCloseBtn"));
    qb::ClearedStageLevel::SetValue(14);
    Open();
    // Both cells move on by one state, so the pencil has to leave 13 and the lock has to leave 14.
    check(13, true, false, false);
    check(14, false, true, false);
    EXPECT_EQ(Item(13)->Thumbnail(), "stages/002_ok");
}

TEST_F(StageListTest, ALevelListWithoutPicturesShowsTicksAndNoEmptyFrames) {
    qb::ClearedStageLevel::SetValue(3);
    // Without a thumbnail function a cleared cell has no picture, so the frame must stay hidden
    // while the tick still shows.
    Build(200, false);
    Open();
    EXPECT_TRUE(Item(0)->_check->ActiveSelf());
    EXPECT_FALSE(Item(0)->_thumbnailFrame->ActiveSelf());
}

TEST_F(StageListTest, TheCellsPartsStayInsideItAndTheTickKeepsOffTheLabel) {
    qb::ClearedStageLevel::SetValue(5);
    Build();
    Open();
    engine_.RunLayout();
    // With five cleared these are a cleared level, the one to play and a locked one, so each state
    // is measured.
    for (int index : {0, 5, 6}) {
        qb::GridItem* item = Item(index);
        const engine::Rect cell = item->Object().Transform().ScreenRect();
        const engine::Rect label = item->_title->Object().Transform().ScreenRect();
        const engine::Rect tick = item->_check->Transform().ScreenRect();
        // All five parts are measured in each cell, including those its state hides.
        for (engine::GameObject* part : {&item->_title->Object(), item->_check, item->_lock,
                                         item->_play, item->_thumbnailFrame}) {
            const engine::Rect r = part->Transform().ScreenRect();
            EXPECT_TRUE(r.x >= cell.x && r.y >= cell.y && r.x + r.w <= cell.x + cell.w &&
                        r.y + r.h <= cell.y + cell.h)
                << part->Name() << " sticks out of level " << index + 1;
            if (part != &item->_title->Object()) {
                EXPECT_FALSE(r.Overlaps(label)) << part->Name() << " runs into the label";
            }
        }
        EXPECT_GE(tick.y - (label.y + label.h), 0.0f);
    }
}

// The pictures are drawn at the cell's size: each is rasterised once, and neither frames, a
// closed and reopened list nor rows scrolled out and back in rasterise anything again.
TEST_F(StageListTest, ThumbnailsAreRasterisedOnceAtTheirSmallSize) {
    std::unique_ptr<engine::Renderer> renderer = engine::CreateHeadlessRenderer();
    if (!renderer)
        GTEST_SKIP() << "no SDL renderer here";
    engine_.SetRenderer(renderer.get());
    // The unchecked cast relies on the headless renderer being an SdlRenderer, whose cache does
    // the counting.
    const engine::SpriteCache& cache = static_cast<engine::SdlRenderer&>(*renderer).Sprites();
    qb::ClearedStageLevel::SetValue(16);
    Build();
    Open();
    renderer->RenderFrame(engine_);
    const std::size_t first = cache.RasterCount();
    // Twelve distinct pictures (levels 13 to 16 repeat stages 1 to 4), the pencil and the lock.
    EXPECT_GE(first, 12u);
    // The eight spare rasters are for the other sprites on screen. Twelve pictures drawn twice
    // would make 24, over the limit of 20.
    EXPECT_LE(first, 12u + 8u) << "a picture was rasterised more than once";
    // A picture 116 by 116 at four bytes a pixel takes 53824 bytes; forty of them, about 2.15
    // million, are the limit for the whole cache.
    const std::size_t thumbnailBytes = 116u * 116u * 4u;
    EXPECT_LT(cache.TextureBytes(), 40u * thumbnailBytes) << "pictures kept at full size";

    for (int i = 0; i < 3; ++i)
        renderer->RenderFrame(engine_);
    Tap(engine_.FindByName("stageListCloseBtn"));
    Open();
    renderer->RenderFrame(engine_);
    EXPECT_EQ(cache.RasterCount(), first);

    // Levels after 17 are locked, so rows that scroll into view bring no new picture. The way back
    // is twice as long, to be sure of reaching the top.
    ScrollBy(1500);
    renderer->RenderFrame(engine_);
    ScrollBy(-3000);
    ASSERT_EQ(Items().front()->Index, 0) << "the list is back at the top";
    renderer->RenderFrame(engine_);
    EXPECT_EQ(cache.RasterCount(), first) << "rows scrolled back in rasterised again";
    // The engine belongs to the fixture and outlives this local renderer, so it must let go of the
    // pointer before the renderer is destroyed.
    engine_.SetRenderer(nullptr);
}

}  // namespace
}  // namespace extrastest
