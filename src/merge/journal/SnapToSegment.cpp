/*
 * Moves a released scroll view a step nearer to its page each frame, working the target out anew
 * from the current position.
 */
#include "merge/journal/SnapToSegment.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "merge/journal/MergeJournalRules.h"

namespace qb {

void SnapToSegment::Update() {
    if (!scrollRect || !canSnap || scrollRect->IsDragging())
        return;
    const float p = scrollRect->HorizontalNormalizedPosition();
    targetPosition = MergeJournalRules::SnapTarget(p, segmentNum);
    if (std::abs(targetPosition - p) < 1e-5f)
        return;
    // Stopped first, so movement left over from the drag does not work against the step.
    scrollRect->StopMovement();
    const float dt = engine::Engine::Current().Time().deltaTime;
    scrollRect->SetHorizontalNormalizedPosition(MergeJournalRules::SnapStep(p, targetPosition, dt));
}

}  // namespace qb
