#include "ui/ModelVibrationActive.h"

#include <string>

#include "engine/Log.h"

namespace qb {

// A stored number outside the enumeration (a hand-edited or damaged store) reads as never chosen,
// so the game asks the switch again instead of trusting garbage.
void ModelVibrationActive::OnLoaded() {
    if (stored_ >= 0 && stored_ <= 2) {
        activeState_ = static_cast<VibrationState>(stored_);
        return;
    }
    engine::Log::Error("ModelVibrationActive: stored state " + std::to_string(stored_) +
                       " is not a state; using NotSelected");
    activeState_ = VibrationState::NotSelected;
    stored_ = 0;
}

void ModelVibrationActive::SetActive(bool isActive) {
    const VibrationState next = isActive ? VibrationState::On : VibrationState::Off;
    if (next == activeState_)
        return;
    activeState_ = next;
    stored_ = static_cast<int>(next);
    OnValueChanged.Emit(next);
}

}  // namespace qb
