#pragma once

#include "ui/SwitchStateModel.h"
#include "ui/VibrationState.h"

namespace qb {

// The vibration switch as the merge mode last saw it.
class ModelVibrationActive : public SwitchStateModel<VibrationState> {
public:
    static constexpr const char* kSaveKey = "VIBRATION_ACTIVE";

    ModelVibrationActive() : SwitchStateModel(kSaveKey, "ModelVibrationActive") {}
};

}  // namespace qb
