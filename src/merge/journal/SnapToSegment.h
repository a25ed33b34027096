#pragma once

#include "engine/Component.h"

namespace engine {
class ScrollRect;
}

namespace qb {

// Eases a horizontal scroll view to the nearest of `segmentNum` evenly spaced pages once it is
// let go (halves go to the even page).
class SnapToSegment : public engine::Component {
public:
    engine::ScrollRect* scrollRect = nullptr;
    float targetPosition = 0.0f;
    bool canSnap = true;
    int segmentNum = 1;

    void EnableSnap(bool enable) { canSnap = enable; }

protected:
    void Update() override;
};

}  // namespace qb
