/*
 * Copies the manager's time text into the label each frame, or idleText when that text is empty or
 * there is no manager.
 */
#include "merge/workers/MergeGameWorkerButton.h"

#include "engine/ui/Text.h"
#include "merge/workers/MergeGameWorkerManager.h"

namespace qb {

void MergeGameWorkerButton::Update() {
    if (!_timeText)
        return;
    MergeGameWorkerManager* manager = workers.Get();
    const std::string left = manager ? manager->GetTimeText() : std::string();
    _timeText->text = left.empty() ? idleText : left;
}

}  // namespace qb
