#pragma once

#include <nlohmann/json.hpp>

#include "core/ScriptableSavableModelBase.h"
#include "engine/Signal.h"

namespace qb {

// The permanent-worker right: once granted it stays granted for the install.
class ModelMergeWorkerRight : public ScriptableSavableModelBase {
public:
    static constexpr const char* SAVE_KEY = "MERGE_GAME_WORKER_PERMANENT";

    bool LoadFirst() const override { return true; }
    void Load() override;
    void Save() override;
    nlohmann::json SavedState() const override;

    bool IsGranted() const { return granted_; }
    // Grants the right (kept at once, so a crash right after loses nothing); raises OnGranted
    // the first time only.
    void Grant();

    engine::Signal<> OnGranted;

private:
    bool granted_ = false;
};

}  // namespace qb
