#pragma once

#include "core/SavableModel.h"
#include "engine/Signal.h"
#include "ui/SoundState.h"

namespace qb {

// The sound switch as the merge mode last saw it. Kept in the save store apart from the switch
// itself, so effects and music follow the switch only when the merge mode opens.
class ModelSoundActive : public SavableModel {
public:
    static constexpr const char* kSaveKey = "SOUND_ACTIVE";

    ModelSoundActive() { SaveField(kSaveKey, stored_); }

    SoundState ActiveState() const { return activeState_; }
    // On for true, Off for false; notifies only when the state changes.
    void SetActive(bool isActive);

    engine::Signal<SoundState> OnValueChanged;

protected:
    void OnLoaded() override;

private:
    SoundState activeState_ = SoundState::NotSelected;
    int stored_ = 0;  // the state as the store keeps it
};

}  // namespace qb
