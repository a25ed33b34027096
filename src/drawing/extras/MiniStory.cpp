/*
 * Hides the story canvas at start; View stores the continuation and runs it before returning, and
 * an empty one is skipped.
 */
#include "drawing/extras/MiniStory.h"

#include "engine/GameObject.h"

namespace qb {

void MiniStory::Start() {
    if (canvas)
        canvas->SetActive(false);
}

void MiniStory::View(std::function<void()> onCompleteAction) {
    onComplete = std::move(onCompleteAction);
    if (onComplete)
        onComplete();
}

}  // namespace qb
