/*
 * Applies the endless scroll to a numbered grid, one row at a time. Live items cover the indices
 * from startViewIndex up to but not including endViewIndex, in the same order as the content's
 * children, and ItemAt(), RemoveItems() and SetMaxCount() depend on that match. The base class's
 * Init() and Update() decide when a row is needed, and the overrides here make or drop it and move
 * the two indices.
 */
#include "drawing/extras/InfiniteVerticalGridScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/GridLayoutGroup.h"

namespace qb {

void InfiniteVerticalGridScroll::Start() {
    // Must come before the base Start(), which may run Init() and would find no templates.
    if (templateItems.empty() && _itemPref.build)
        templateItems.push_back(_itemPref);
    InfiniteScroll::Start();
}

engine::GridLayoutGroup* InfiniteVerticalGridScroll::Grid() {
    if (!grid && content)
        grid = content->GetComponent<engine::GridLayoutGroup>();
    return grid;
}

int InfiniteVerticalGridScroll::HorizontalCount() {
    if (horizontalCount > 0)
        return horizontalCount;
    engine::GridLayoutGroup* g = Grid();
    if (!g)
        return 0;
    // A grid that fixes its columns says how many; otherwise as many cells as the width holds.
    int count = 0;
    if (g->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount) {
        count = g->constraintCount;
    } else {
        // A width of 1000 with cells of 180 and spacing of 20 gives five columns.
        const float step = g->cellSize.x + g->spacing.x;
        const float width = content->Transform().Size().x;
        count = step > 0 ? static_cast<int>(width / step) : 0;
    }
    // Not kept while 0: the content may simply not have its width yet.
    if (count > 0)
        horizontalCount = count;
    return std::max(count, 0);
}

// Reads the cached pointer, so the size is 0 until Grid() has found the layout.
float InfiniteVerticalGridScroll::RowSize() const {
    return grid ? grid->cellSize.y + grid->spacing.y : 0.0f;
}

float InfiniteVerticalGridScroll::GetSize(engine::GameObject&) const {
    return RowSize();
}

// Returning null when no item was made ends the fill loop in Init(). With a MaxCount of 7 and
// three per row, the last row holds item 6 alone.
engine::GameObject* InfiniteVerticalGridScroll::NewItemAtEnd() {
    const int perRow = HorizontalCount();
    engine::GameObject* last = nullptr;
    for (int i = 0; i < perRow && endViewIndex <= MaxCount - 1; ++i) {
        engine::GameObject* item = InstantiateNextItem(itemTypeEnd);
        if (!item)
            break;
        last = item;
        OnCreatedNewItem.Emit(endViewIndex, item);
        Add(itemTypeEnd);
        ++endViewIndex;
    }
    return last;
}

engine::GameObject* InfiniteVerticalGridScroll::NewItemAtStart() {
    const int perRow = HorizontalCount();
    engine::GameObject* first = nullptr;
    // Runs backwards, each item going in front of the last: from a start index of 6 with three per
    // row it makes 5, 4, 3, leaving them in ascending order. The content then shifts once for the
    // whole row.
    for (int i = 0; i < perRow && startViewIndex > 0; ++i) {
        Subtract(itemTypeStart);
        engine::GameObject* item = InstantiateNextItem(itemTypeStart);
        if (!item) {
            Add(itemTypeStart);
            break;
        }
        --startViewIndex;
        item->SetAsFirstSibling();
        first = item;
        OnCreatedNewItem.Emit(startViewIndex, item);
    }
    if (first)
        ShiftContent(RowSize());
    return first;
}

void InfiniteVerticalGridScroll::RemoveItems() {
    const int perRow = HorizontalCount();
    if (perRow <= 0)
        return;
    const float view = ViewDimension();
    const float row = RowSize();
    int count = 0;
    for (const auto& [item, pos] : ItemPositions()) {
        if (pos > view) {
            Object().GetEngine().Destroy(item);
            // Items of a row share one position, so the shift waits for the row's last item: with
            // four per row, counts 3 and 7. Shifting per item would move the content four times
            // too far.
            if (count % perRow == perRow - 1)
                ShiftContent(-row);
            Add(itemTypeStart);
            ++startViewIndex;
        } else if (pos < -(view + row)) {
            Object().GetEngine().Destroy(item);
            Subtract(itemTypeEnd);
            --endViewIndex;
        }
        ++count;
    }
}

engine::GameObject* InfiniteVerticalGridScroll::ItemAt(int index) const {
    const std::vector<engine::GameObject*> items = CurrentItems();
    const int position = index - startViewIndex;
    if (position < 0 || position >= static_cast<int>(items.size()))
        return nullptr;
    return items[static_cast<std::size_t>(position)];
}

void InfiniteVerticalGridScroll::SetMaxCount(int count) {
    if (count < 0) {
        engine::Log::Error("InfiniteVerticalGridScroll: a negative item count; 0 is used");
        count = 0;
    }
    MaxCount = count;
    if (endViewIndex <= MaxCount)
        return;
    // Items that no longer exist go; the rest stay where they are.
    std::vector<engine::GameObject*> items = CurrentItems();
    // Works from the end on a list read beforehand: with items 6 to 14 live and a new count of 10,
    // it destroys 14 down to 10, and endViewIndex becomes 10.
    for (int index = endViewIndex - 1; index >= std::max(MaxCount, startViewIndex); --index) {
        const int position = index - startViewIndex;
        if (position < static_cast<int>(items.size()))
            Object().GetEngine().Destroy(items[static_cast<std::size_t>(position)]);
        Subtract(itemTypeEnd);
    }
    endViewIndex = std::max(MaxCount, startViewIndex);
    if (startViewIndex > MaxCount) {
        // Even the first live row is gone: start again from the top of the shorter list.
        const int perRow = std::max(1, HorizontalCount());
        // Rounds down to a row start, which the row counting in RemoveItems() relies on: a count
        // of 4 with three per row gives 3.
        startViewIndex = endViewIndex = (MaxCount / perRow) * perRow;
        itemTypeStart = itemTypeEnd = 0;
        if (content)
            content->Transform().anchoredPosition = {};
    }
    Relayout();
}

}  // namespace qb
