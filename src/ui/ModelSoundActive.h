#pragma once

#include "ui/SoundState.h"
#include "ui/SwitchStateModel.h"

namespace qb {

// The sound switch as the merge mode last saw it; effects and music follow it.
class ModelSoundActive : public SwitchStateModel<SoundState> {
public:
    static constexpr const char* kSaveKey = "SOUND_ACTIVE";

    ModelSoundActive() : SwitchStateModel(kSaveKey, "ModelSoundActive") {}
};

}  // namespace qb
