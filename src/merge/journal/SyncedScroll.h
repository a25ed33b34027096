#pragma once

#include "engine/Component.h"

namespace engine {
class ScrollRect;
}

namespace qb {

// Two horizontal scroll views where the second follows the first while it is dragged; a second
// after a drag ends both settle on a step of `snapInterval` percent (up to `snapCount` steps).
class SyncedScroll : public engine::Component {
public:
    static constexpr float kSnapWait = 1.0f;

    engine::ScrollRect* scrollRect1 = nullptr;
    engine::ScrollRect* scrollRect2 = nullptr;
    float snapInterval = 25.0f;
    int snapCount = 4;
    bool isDragging = false;

    void OnBeginDrag();
    void OnEndDrag();
    // The snap waiting for its second to pass.
    bool IsSnapPending() const { return snapWait_ >= 0.0f; }

protected:
    void Update() override;

private:
    float snapWait_ = -1.0f;
    bool wasDragging_ = false;
};

}  // namespace qb
