/*
 * Moves a picture with the pointer and reports the travel on release. The first OnDrag lifts the
 * picture and records its home; later ones place it from that home plus the whole travel, so no
 * error builds up. OnEndDrag and OnDisable both go through PutBack, but only a release emits
 * onDragEnd.
 */
#include "merge/board/MergeGameDragItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace qb {

void MergeGameDragItem::OnBeginDrag(engine::PointerEventData& data) {
    pressPosition_ = data.pressPosition;
}

void MergeGameDragItem::OnDrag(engine::PointerEventData& data) {
    if (!rectTransform)
        return;
    engine::RectTransform& t = rectTransform->Transform();
    if (!isDragging) {
        isDragging = true;
        pressPosition_ = data.pressPosition;
        originalPosition = t.anchoredPosition;
        if (_canvas) {
            _canvas->overrideSorting = true;
            _canvas->sortOrder = kLiftedSortOrder;
        }
        onDragStart.Emit();
    }
    // The pointer's travel in the picture's parent frame (the board may be scaled).
    engine::Vec2 scale{1, 1};
    if (engine::GameObject* parent = rectTransform->Parent())
        scale = parent->Transform().LossyScale();
    const engine::Vec2 travel = data.position - pressPosition_;
    // A pointer travel of 50 under a parent scale of 0.5 needs an offset of 100. An axis with zero
    // scale takes the travel undivided.
    dragOffset = {scale.x != 0 ? travel.x / scale.x : travel.x,
                  scale.y != 0 ? travel.y / scale.y : travel.y};
    t.anchoredPosition = originalPosition + dragOffset;
}

void MergeGameDragItem::OnEndDrag(engine::PointerEventData& data) {
    if (!isDragging)
        return;
    // The picture is home and isDragging is false before listeners run. The travel they get is the
    // pointer's own, not divided by the scale.
    PutBack();
    engine::Log::Info("Released!");
    onDragEnd.Emit(data.position - pressPosition_, data.position);
}

void MergeGameDragItem::OnDisable() {
    // A drag cut short (the screen closed): the picture goes home and nothing is dropped.
    if (isDragging)
        PutBack();
}

void MergeGameDragItem::PutBack() {
    isDragging = false;
    if (rectTransform)
        rectTransform->Transform().anchoredPosition = originalPosition;
    dragOffset = {0, 0};
    if (_canvas) {
        _canvas->overrideSorting = false;
        _canvas->sortOrder = 0;
    }
}

}  // namespace qb
