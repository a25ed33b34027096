/*
 * Makes one of two scroll views the leader and has the other copy its position. Update watches
 * both views for a drag that starts, hands the lead to that view and turns on its snapper alone,
 * then passes the leader's position on. Setting a content position also moves the lead, but leaves
 * the snappers as they are.
 */
#include "merge/journal/ScrollSynchronizer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "merge/journal/SnapToSegment.h"

namespace qb {

// View 1 leads until a drag or a set position says otherwise.
void ScrollSynchronizer::Awake() {
    activeScrollRect = scrollRect1;
    passiveScrollRect = scrollRect2;
}

void ScrollSynchronizer::OnBeginDragScrollRect1() {
    SetActiveScrollRect(scrollRect1);
    if (snapToSegment1)
        snapToSegment1->EnableSnap(true);
    if (snapToSegment2)
        snapToSegment2->EnableSnap(false);
}

void ScrollSynchronizer::OnBeginDragScrollRect2() {
    SetActiveScrollRect(scrollRect2);
    if (snapToSegment2)
        snapToSegment2->EnableSnap(true);
    if (snapToSegment1)
        snapToSegment1->EnableSnap(false);
}

void ScrollSynchronizer::SetActiveScrollRect(engine::ScrollRect* draggedScrollRect) {
    activeScrollRect = draggedScrollRect;
    passiveScrollRect = draggedScrollRect == scrollRect1 ? scrollRect2 : scrollRect1;
}

// The leader stays the same; moving both views at once leaves the follower no gap to close.
void ScrollSynchronizer::SetScroll(float scroll) {
    for (engine::ScrollRect* view : {scrollRect1, scrollRect2})
        if (view)
            view->SetHorizontalNormalizedPosition(scroll);
}

void ScrollSynchronizer::SetPosition1(float scroll) {
    SetActiveScrollRect(scrollRect1);
    if (scrollRect1 && scrollRect1->content)
        scrollRect1->content->Transform().anchoredPosition = {scroll, 0};
}

void ScrollSynchronizer::SetPosition2(float scroll) {
    SetActiveScrollRect(scrollRect2);
    if (scrollRect2 && scrollRect2->content)
        scrollRect2->content->Transform().anchoredPosition = {scroll, 0};
}

void ScrollSynchronizer::Update() {
    // A drag that begins on a view makes it the leader.
    const bool d1 = scrollRect1 && scrollRect1->IsDragging();
    // Only the change from not dragging to dragging counts, so a held drag does not retake the
    // lead each frame. If both start in one frame, view 2 is handled last and leads.
    const bool d2 = scrollRect2 && scrollRect2->IsDragging();
    if (d1 && !dragging1_)
        OnBeginDragScrollRect1();
    if (d2 && !dragging2_)
        OnBeginDragScrollRect2();
    dragging1_ = d1;
    dragging2_ = d2;
    if (!activeScrollRect || !passiveScrollRect)
        return;
    const float lead = activeScrollRect->HorizontalNormalizedPosition();
    // The small tolerance keeps rounding differences from rewriting the follower's position every
    // frame.
    if (std::abs(passiveScrollRect->HorizontalNormalizedPosition() - lead) > 1e-6f)
        passiveScrollRect->SetHorizontalNormalizedPosition(lead);
}

}  // namespace qb
