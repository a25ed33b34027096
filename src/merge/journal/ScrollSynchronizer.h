#pragma once

#include "engine/Component.h"

namespace engine {
class ScrollRect;
}

namespace qb {

class SnapToSegment;

// Keeps two horizontal scroll views in step: the one last dragged (or set) leads and the other
// copies its normalised position every frame; only the leader's snapper snaps.
class ScrollSynchronizer : public engine::Component {
public:
    engine::ScrollRect* scrollRect1 = nullptr;
    engine::ScrollRect* scrollRect2 = nullptr;
    SnapToSegment* snapToSegment1 = nullptr;
    SnapToSegment* snapToSegment2 = nullptr;
    engine::ScrollRect* activeScrollRect = nullptr;
    engine::ScrollRect* passiveScrollRect = nullptr;

    void OnBeginDragScrollRect1();
    void OnBeginDragScrollRect2();
    void SetActiveScrollRect(engine::ScrollRect* draggedScrollRect);
    // Both views to normalised position `scroll`.
    void SetScroll(float scroll);
    // View 1 (2) leads, its content at (scroll, 0).
    void SetPosition1(float scroll);
    void SetPosition2(float scroll);

protected:
    void Awake() override;
    // After the scroll views' own step, so the follower copies this frame's position.
    void Update() override;

private:
    bool dragging1_ = false;
    bool dragging2_ = false;
};

}  // namespace qb
