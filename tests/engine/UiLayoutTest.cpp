/*
 * Checks the rectangles and preferred sizes that the layout groups and the content fitter compute.
 * Most tests build a panel of known size with Panel(), add a group, run the layout directly and
 * compare the children's screen rectangles with positions worked out by hand. The panel sits at
 * the screen origin, so screen and panel coordinates are the same. Table tests destroy their panel
 * and step a frame after each case, so the next one starts on an empty canvas.
 */
#include <gtest/gtest.h>

#include "engine/UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::ChildAlignment;
using engine::GridLayoutGroup;
using engine::Rect;
using engine::Vec2;

namespace uitest {
namespace {

class Layout : public UiTest {
protected:
    // A 1000 x 1000 panel at (0, 0) holding `n` children of 100 x 50 named c0, c1, ...
    engine::GameObject* Panel(int n, Vec2 size = {1000, 1000}) {
        auto* panel = Box(Root(), "panel", {0, 0, size.x, size.y});
        for (int i = 0; i < n; ++i)
            engine::UiFactory::CreateImage(&panel->Object(), "c" + std::to_string(i),
                                           engine::Color::White(), {}, {100, 50});
        return &panel->Object();
    }
    // The index counts inactive and ignored children too, so it stays the number in the child's
    // name.
    static Rect RectOf(engine::GameObject* panel, int i) {
        return panel->Child(static_cast<std::size_t>(i))->Transform().ScreenRect();
    }
};

TEST_F(Layout, GridPlacesCellsFromTheStartCornerInATable) {
    struct Case {
        const char* what;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        ChildAlignment align;
        // Listed in child order, not by position. Columns are 100 + 10 = 110 apart and rows 80 +
        // 20 = 100. From the upper right, child 0 takes the third column, x 5 + 2 x 110 = 225;
        // from the lower left it takes the second row, y 7 + 100 = 107.
        Vec2 expected[5];  // top-left of each of 5 children
    };
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    // 3 columns of 100 x 80 cells, spacing (10, 20), padding left 5 top 7, in 1000 x 1000.
    const Case cases[] = {
        {"upper left, rows first",
         C::UpperLeft,
         A::Horizontal,
         ChildAlignment::UpperLeft,
         {{5, 7}, {115, 7}, {225, 7}, {5, 107}, {115, 107}}},
        {"upper right",
         C::UpperRight,
         A::Horizontal,
         ChildAlignment::UpperLeft,
         {{225, 7}, {115, 7}, {5, 7}, {225, 107}, {115, 107}}},
        {"lower left",
         C::LowerLeft,
         A::Horizontal,
         ChildAlignment::UpperLeft,
         {{5, 107}, {115, 107}, {225, 107}, {5, 7}, {115, 7}}},
        {"columns first",
         C::UpperLeft,
         A::Vertical,
         ChildAlignment::UpperLeft,
         {{5, 7}, {5, 107}, {115, 7}, {115, 107}, {225, 7}}},
        // Block of 320 x 180 centred in the 995 x 993 inner area: x 5 + 337.5, y 7 + 406.5.
        {"centred block",
         C::UpperLeft,
         A::Horizontal,
         ChildAlignment::MiddleCenter,
         {{342.5f, 413.5f},
          {452.5f, 413.5f},
          {562.5f, 413.5f},
          {342.5f, 513.5f},
          {452.5f, 513.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* panel = Panel(5);
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 80};
        grid->spacing = {10, 20};
        // The order is left, right, top, bottom.
        grid->padding = {5, 0, 7, 0};
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.align;
        // The fixed count has to match the direction of filling: three columns when rows fill
        // first, two rows when columns fill first. Either way five children make a table of three
        // columns and two rows with one cell left empty.
        grid->constraint = c.axis == A::Horizontal ? GridLayoutGroup::Constraint::FixedColumnCount
                                                   : GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = c.axis == A::Horizontal ? 3 : 2;
        engine.RunLayout();
        for (int i = 0; i < 5; ++i) {
            // The children were created 100 x 50, so the height of 80 shows that the grid sets
            // their size as well as their place.
            EXPECT_EQ(RectOf(panel, i), (Rect{c.expected[i].x, c.expected[i].y, 100, 80}))
                << "child " << i;
        }
        engine.Destroy(panel);
        engine.Step(kStep);
    }
}

TEST_F(Layout, FlexibleGridFitsColumnsToItsWidthAndSkipsInactiveChildren) {
    engine::GameObject* panel = Panel(5, {350, 1000});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {20, 0};  // 3 x 100 + 2 x 20 = 340 fits in 350; a 4th would not
    // An inactive child leaves no hole: children 0, 2 and 3 fill the first row, and child 4 starts
    // the second one at y 100.
    panel->Child(1)->SetActive(false);
    engine.RunLayout();
    EXPECT_EQ(RectOf(panel, 0).Min(), (Vec2{0, 0}));
    EXPECT_EQ(RectOf(panel, 2).Min(), (Vec2{120, 0}));
    EXPECT_EQ(RectOf(panel, 3).Min(), (Vec2{240, 0}));
    EXPECT_EQ(RectOf(panel, 4).Min(), (Vec2{0, 100}));
    // Two rows of 100 with no vertical spacing. Counting the inactive child would still give two
    // rows, so the positions above are what prove the skipping.
    EXPECT_EQ(grid->PreferredSize().y, 200);
}

TEST_F(Layout, HorizontalAndVerticalGroupsApplySpacingPaddingAndAlignment) {
    struct Case {
        const char* what;
        bool vertical;
        ChildAlignment align;
        Vec2 expected[3];
    };
    // Children 100 x 50, spacing 10, padding l10 r20 t30 b40 in a 1000 x 1000 panel.
    const Case cases[] = {
        {"row, upper left", false, ChildAlignment::UpperLeft, {{10, 30}, {120, 30}, {230, 30}}},
        // Row is 320 wide in an inner width of 970: 650 free, the block moves right by 650.
        {"row, lower right",
         false,
         ChildAlignment::LowerRight,
         {{660, 910}, {770, 910}, {880, 910}}},
        {"column, upper left", true, ChildAlignment::UpperLeft, {{10, 30}, {10, 90}, {10, 150}}},
        // Column is 170 tall in 930: centred, y 30 + 380. Width 100 in 970: x 10 + 435.
        {"column, middle",
         true,
         ChildAlignment::MiddleCenter,
         {{445, 410}, {445, 470}, {445, 530}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* panel = Panel(3);
        // Both kinds are set up through their shared base. The cast is needed because the two
        // branches of the conditional would otherwise be unrelated pointer types.
        engine::LinearLayoutGroup* group =
            c.vertical ? static_cast<engine::LinearLayoutGroup*>(
                             panel->AddComponent<engine::VerticalLayoutGroup>())
                       : panel->AddComponent<engine::HorizontalLayoutGroup>();
        group->spacing = 10;
        group->padding = {10, 20, 30, 40};
        group->childAlignment = c.align;
        engine.RunLayout();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(RectOf(panel, i), (Rect{c.expected[i].x, c.expected[i].y, 100, 50}))
                << "child " << i;
        // Padding counts in both directions, spacing only along the group. The row is 3 x 100 + 2
        // x 10 + 30 = 350 wide and 50 + 70 = 120 high; the column is 100 + 30 = 130 wide and 3 x
        // 50 + 2 x 10 + 70 = 240 high.
        EXPECT_EQ(group->PreferredSize(), c.vertical ? (Vec2{130, 240}) : (Vec2{350, 120}));
        engine.Destroy(panel);
        engine.Step(kStep);
    }
}

TEST_F(Layout, ControlledChildrenTakePreferredSizesAndExpandIntoFreeSpace) {
    engine::GameObject* panel = Panel(3, {700, 200});
    // Child 1 gets no such element, so with its width controlled it counts as 0 and not as the 100
    // it was created with.
    panel->Child(0)->AddComponent<engine::LayoutElement>()->preferredWidth = 100;
    panel->Child(2)->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    auto* row = panel->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 100;
    row->childControlWidth = true;
    row->childControlHeight = true;
    row->childForceExpandWidth = true;
    row->childForceExpandHeight = true;
    engine.RunLayout();
    // Preferred widths 100 and 0 in 700 with 100 spacing: 500 free, 250 more each.
    EXPECT_EQ(RectOf(panel, 0), (Rect{0, 0, 350, 200}));
    // Starts after child 0 and the spacing, 350 + 100 = 450, and ends exactly at the panel's edge,
    // 700.
    EXPECT_EQ(RectOf(panel, 1), (Rect{450, 0, 250, 200}));
    EXPECT_EQ(RectOf(panel, 2), (Rect{300, 75, 100, 50}));  // ignored: still centred
    // A second rebuild changes nothing (sizes it set are not read back as preferences).
    engine.RunLayout();
    EXPECT_EQ(RectOf(panel, 0), (Rect{0, 0, 350, 200}));
}

TEST_F(Layout, FitterGrowsContentWithNestedGroupsInOneRebuild) {
    // Starts only 10 high, so the height checked later can only come from the fitter.
    auto* content = Box(Root(), "content", {0, 0, 500, 10});
    auto* column = content->Object().AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {0, 0, 5, 5};
    // The column sets the heights of its rows, so it needs each row group's preferred height
    // before it can place the next row or report its own size to the fitter.
    column->childControlHeight = true;
    content->Object().AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;
    // Two rows, each a horizontal group fitted to two 80-high children.
    for (int r = 0; r < 2; ++r) {
        auto* rowImage =
            engine::UiFactory::CreateImage(&content->Object(), "row" + std::to_string(r));
        auto* row = rowImage->Object().AddComponent<engine::HorizontalLayoutGroup>();
        row->padding = {0, 0, 10, 10};
        for (int i = 0; i < 2; ++i)
            engine::UiFactory::CreateImage(&rowImage->Object(), "cell", engine::Color::White(), {},
                                           {50, 80});
    }
    engine.RunLayout();
    // Each row prefers 80 + 20 = 100; the column 5 + 100 + 10 + 100 + 5 = 220.
    EXPECT_EQ(content->Transform().ScreenRect().h, 220);
    // Row 1 starts below the top padding, row 0 and the spacing: 5 + 100 + 10 = 115.
    EXPECT_EQ(content->Object().Child(1)->Transform().ScreenRect(), (Rect{0, 115, 100, 100}));
    engine::UiFactory::CreateImage(content->Object().Child(1), "more");
    // With row 0 inactive, its height and the spacing between the rows both drop out of the sum.
    content->Object().Child(0)->SetActive(false);
    // Steps a frame and doesn't call RunLayout(), so this also shows that an ordinary frame picks
    // up added and deactivated children.
    engine.Step(kStep);
    // Row 1 now holds a 100-high child: 5 + (100 + 20) + 5.
    EXPECT_EQ(content->Transform().ScreenRect().h, 130);
}

}  // namespace
}  // namespace uitest
