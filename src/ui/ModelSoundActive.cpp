#include "ui/ModelSoundActive.h"

#include <string>

#include "engine/Log.h"

namespace qb {

// A stored number outside the enumeration (a hand-edited or damaged store) reads as never chosen,
// so the game asks the switch again instead of trusting garbage.
void ModelSoundActive::OnLoaded() {
    if (stored_ >= 0 && stored_ <= 2) {
        activeState_ = static_cast<SoundState>(stored_);
        return;
    }
    engine::Log::Error("ModelSoundActive: stored state " + std::to_string(stored_) +
                       " is not a state; using NotSelected");
    activeState_ = SoundState::NotSelected;
    stored_ = 0;
}

void ModelSoundActive::SetActive(bool isActive) {
    const SoundState next = isActive ? SoundState::On : SoundState::Off;
    if (next == activeState_)
        return;
    activeState_ = next;
    stored_ = static_cast<int>(next);
    OnValueChanged.Emit(next);
}

}  // namespace qb
