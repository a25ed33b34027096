#pragma once

#include <cstddef>
#include <deque>

#include "platform/HapticsService.h"

namespace platform {

// The haptics service the desktop game installs. There is no motor to drive: each light impact
// is counted (by the base) and its engine time kept in a short record, so the driver can show
// that pulses reach the device and that the vibration switch stops them.
class HapticsDesktop : public HapticsService {
public:
    static constexpr std::size_t kKept = 50;

    void LightImpact() override;

    // Engine times of the most recent pulses, oldest first (at most kKept).
    const std::deque<double>& RecentPulses() const { return recent_; }

private:
    std::deque<double> recent_;
};

}  // namespace platform
