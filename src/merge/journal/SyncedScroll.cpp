/*
 * Copies the first view's position to the second during a drag, then snaps both after a wait.
 * `snapWait_` carries the state: negative means no snap is due, and from 0 up it is the time since
 * release.
 */
#include "merge/journal/SyncedScroll.h"

#include "engine/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "merge/journal/MergeJournalRules.h"

namespace qb {

void SyncedScroll::OnBeginDrag() {
    isDragging = true;
    // A new drag cancels the waiting snap.
    snapWait_ = -1.0f;
}

void SyncedScroll::OnEndDrag() {
    isDragging = false;
    // A new drag's end replaces a snap still waiting.
    snapWait_ = 0.0f;
}

void SyncedScroll::Update() {
    const bool dragging = scrollRect1 && scrollRect1->IsDragging();
    if (dragging && !wasDragging_)
        OnBeginDrag();
    else if (!dragging && wasDragging_)
        OnEndDrag();
    wasDragging_ = dragging;
    if (isDragging && scrollRect1 && scrollRect2)
        scrollRect2->SetHorizontalNormalizedPosition(scrollRect1->HorizontalNormalizedPosition());
    if (snapWait_ < 0.0f)
        return;
    // The frame that sees the release already counts: at 0.25 s a frame, the fourth Update reaches
    // 1.0 and snaps.
    snapWait_ += engine::Engine::Current().Time().deltaTime;
    if (snapWait_ < kSnapWait)
        return;
    // Cleared before the snap, so it happens once per release.
    snapWait_ = -1.0f;
    if (!scrollRect1)
        return;
    const float target = MergeJournalRules::SyncedSnapTarget(
        scrollRect1->HorizontalNormalizedPosition(), snapInterval, snapCount);
    for (engine::ScrollRect* view : {scrollRect1, scrollRect2})
        if (view) {
            view->StopMovement();
            view->SetHorizontalNormalizedPosition(target);
        }
}

}  // namespace qb
