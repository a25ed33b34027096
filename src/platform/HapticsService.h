#pragma once

#include "engine/Signal.h"

namespace platform {

// Stand-in for the phone's haptics engine. A desktop has no motor: each light impact is counted and
// announced, so the game's vibration switch can be seen working.
class HapticsService {
public:
    HapticsService() = default;
    virtual ~HapticsService();
    HapticsService(const HapticsService&) = delete;
    HapticsService& operator=(const HapticsService&) = delete;

    virtual void LightImpact();
    int PulseCount() const { return pulses_; }

    engine::Signal<> OnPulse;

    // The service the game's clients use; a process-wide default until one is installed, so a
    // pulse never lands on a missing service.
    static void Install(HapticsService* service);
    // Removes `service` when it is the installed one (a later installation is left alone).
    static void Uninstall(HapticsService* service);
    static HapticsService& Installed();

private:
    int pulses_ = 0;
};

}  // namespace platform
