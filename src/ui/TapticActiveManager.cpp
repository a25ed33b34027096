#include "ui/TapticActiveManager.h"

#include "core/prefs/VibrationActive.h"
#include "platform/HapticsService.h"

namespace qb {

void TapticActiveManager::Impact() {
    // Read the switch on every pulse: it is never cached, so a change applies at once.
    if (VibrationActive::Value())
        platform::HapticsService::Installed().LightImpact();
}

}  // namespace qb
