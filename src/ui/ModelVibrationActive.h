#pragma once

#include "core/SavableModel.h"
#include "engine/Signal.h"
#include "ui/VibrationState.h"

namespace qb {

// The vibration switch as the merge mode last saw it. Kept in the save store apart from the switch
// itself, so the merge mode follows the switch only when the merge mode opens.
class ModelVibrationActive : public SavableModel {
public:
    static constexpr const char* kSaveKey = "VIBRATION_ACTIVE";

    ModelVibrationActive() { SaveField(kSaveKey, stored_); }

    VibrationState ActiveState() const { return activeState_; }
    // On for true, Off for false; notifies only when the state changes.
    void SetActive(bool isActive);

    engine::Signal<VibrationState> OnValueChanged;

protected:
    void OnLoaded() override;

private:
    VibrationState activeState_ = VibrationState::NotSelected;
    int stored_ = 0;  // the state as the store keeps it
};

}  // namespace qb
