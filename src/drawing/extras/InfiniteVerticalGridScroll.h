#pragma once

#include "drawing/extras/InfiniteScroll.h"
#include "engine/Signal.h"

namespace engine {
class GridLayoutGroup;
}

namespace qb {

// The endless vertical grid: items numbered 0 .. MaxCount - 1, laid out row by row by the
// content's grid layout. Only the rows near the view are alive; OnCreatedNewItem tells the
// owner each item's index as it is made, so it can dress it.
class InfiniteVerticalGridScroll : public InfiniteScroll {
public:
    static constexpr int kDefaultMaxCount = 100;

    InfiniteVerticalGridScroll() {
        vertical = true;
        horizontal = false;
    }

    ItemTemplate _itemPref;  // the item template, used when no other templates were given
    int MaxCount = kDefaultMaxCount;
    int startViewIndex = 0;  // index of the first live item
    int endViewIndex = 0;    // index the next item at the end gets
    engine::Signal<int, engine::GameObject*> OnCreatedNewItem;

    // Items per row; 0 until the grid has a width.
    int HorizontalCount();
    // Changes how many items exist; live items at or beyond the new count are removed.
    void SetMaxCount(int count);
    // The live item with this index, or nullptr.
    engine::GameObject* ItemAt(int index) const;

protected:
    void Start() override;

    float GetSize(engine::GameObject& item) const override;
    float GetDimension(engine::Vec2 vector) const override { return vector.y; }
    engine::Vec2 GetVector(float value) const override { return {0, value}; }
    float OneOrMinusOne() const override { return 1.0f; }
    float EndMargin() const override { return RowSize(); }
    void RemoveItems() override;
    engine::GameObject* NewItemAtStart() override;
    engine::GameObject* NewItemAtEnd() override;

private:
    engine::GridLayoutGroup* Grid();
    float RowSize() const;

    engine::GridLayoutGroup* grid = nullptr;
    int horizontalCount = 0;
};

}  // namespace qb
