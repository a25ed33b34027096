/*
 * Pushes the two stored player switches into their models, and reads the sound model back to tell
 * whether that has ever happened.
 */
#include "ui/SwitchModelSync.h"

#include "core/Models.h"
#include "core/prefs/SoundActive.h"
#include "core/prefs/VibrationActive.h"
#include "ui/ModelSoundActive.h"
#include "ui/ModelVibrationActive.h"

namespace qb {

void SwitchModelSync::CopySwitchesToModels() {
    Models::GetModel<ModelSoundActive>().SetActive(SoundActive::Value());
    Models::GetModel<ModelVibrationActive>().SetActive(VibrationActive::Value());
}

bool SwitchModelSync::MergeModeOpenedOnce() {
    // Checked first, so a query made before the models exist answers false.
    if (!Models::Instance() || !Models::HasModel<ModelSoundActive>())
        return false;
    return Models::GetModel<ModelSoundActive>().ActiveState() != SoundState::NotSelected;
}

}  // namespace qb
