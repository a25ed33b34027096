/*
 * Keeps one saved flag for the permanent worker: Load reads it once, and Grant sets it, saves it
 * and then signals.
 */
#include "merge/workers/ModelMergeWorkerRight.h"

#include "core/GameStores.h"

namespace qb {

void ModelMergeWorkerRight::Load() {
    if (IsLoaded())
        return;
    granted_ = GameStores::Save().Load<bool>(SAVE_KEY, false);
    SetIsLoaded(true);
}

void ModelMergeWorkerRight::Save() {
    GameStores::Save().Save<bool>(SAVE_KEY, granted_);
}

nlohmann::json ModelMergeWorkerRight::SavedState() const {
    return nlohmann::json{{SAVE_KEY, granted_}};
}

void ModelMergeWorkerRight::Grant() {
    if (granted_)
        return;
    granted_ = true;
    // Saved before the signal, so listeners run with the right already stored.
    Save();
    OnGranted.Emit();
}

}  // namespace qb
