#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/Vec2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace qb {

// The drag handle of a cell: while dragged, the cell's picture follows the pointer above
// everything else on screen; on release it goes back to its place and the cell learns how far
// the pointer went. Disabled for objects that may not move.
class MergeGameDragItem : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // Sort order the lifted picture draws at, above the screen and its panels.
    static constexpr int kLiftedSortOrder = 900;

    bool isDragging = false;
    // The picture that moves, and its own canvas (drawn in its parent's turn until lifted).
    engine::GameObject* rectTransform = nullptr;
    engine::Canvas* _canvas = nullptr;
    engine::Vec2 originalPosition{0, 0};
    engine::Vec2 dragOffset{0, 0};

    // The first drag event.
    engine::Signal<> onDragStart;
    // Release: the pointer's offset from where the drag began (reference pixels, y down) and
    // where the pointer is.
    engine::Signal<engine::Vec2, engine::Vec2> onDragEnd;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    // Puts the picture back where it was and ends the lift.
    void PutBack();

    engine::Vec2 pressPosition_{0, 0};
};

}  // namespace qb
