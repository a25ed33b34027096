#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vec2.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class GameObject;
}

namespace qb {

// A scroll view that never runs out: it keeps only the items near the visible area alive,
// creating items as they scroll in at either end and destroying those that scroll far out.
// When items appear or vanish at the start, the content is shifted by their size so that what
// the player sees stays put, and a running drag is restarted so it does not jump.
//
// Items are made from templates. The engine has no object copies, so a template is the code
// that builds one item under a parent. This base keeps one line of items (a column, or a row
// when the view scrolls horizontally) and cycles through the templates endlessly.
class InfiniteScroll : public engine::ScrollRect {
public:
    struct ItemTemplate {
        std::string name;
        std::function<engine::GameObject*(engine::GameObject* parent)> build;
    };

    bool initOnCreate = false;  // Init() when the view starts
    std::vector<ItemTemplate> templateItems;
    int itemTypeStart = 0;  // template of the next item at the start
    int itemTypeEnd = 0;    // template of the next item at the end
    bool init = false;
    engine::Vec2 dragOffset;  // content shift applied during the current drag

    // Creates items at the end until they fill the viewport.
    void Init();
    // The content's live, active children, in order.
    std::vector<engine::GameObject*> CurrentItems() const;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;

    // Size of one step of the list in the scroll direction (local units).
    virtual float GetSize(engine::GameObject& item) const;
    virtual float GetDimension(engine::Vec2 vector) const;
    virtual engine::Vec2 GetVector(float value) const;
    // Where the item's leading edge is, forward of the viewport's leading edge (positive: it
    // has scrolled out past the start).
    virtual float GetPos(engine::GameObject& item) const;
    virtual float OneOrMinusOne() const { return 1.0f; }
    // How far ahead of the view's end items are made (one item).
    virtual float EndMargin() const;
    virtual void RemoveItems();
    virtual engine::GameObject* NewItemAtStart();
    virtual engine::GameObject* NewItemAtEnd();
    virtual engine::GameObject* InstantiateNextItem(int itemType);
    // One template step back / forward, wrapping around.
    virtual void Subtract(int& index) const;
    virtual void Add(int& index) const;

    // The viewport's size in the scroll direction (V), the content's (H), and how far the
    // content has scrolled forward (Y), in the content's local units.
    float ViewDimension() const;
    float ContentDimension() const;
    float ContentPosition() const;
    // Moves the content back by `value` (after `value` was inserted at the start), so the items
    // stay where the player sees them; a negative value moves it forward. The drag offset follows.
    void ShiftContent(float value);
    // The live items with their GetPos, read in one go.
    std::vector<std::pair<engine::GameObject*, float>> ItemPositions() const;
    // Re-lays the content out at once, so sizes and positions are current within the frame.
    void Relayout() const;

private:
    // Local units per screen pixel along the scroll direction.
    float Scale() const;
    engine::GameObject* Viewport() const;
};

}  // namespace qb
