#include "platform/HapticsService.h"

namespace platform {

namespace {

HapticsService* installed = nullptr;

}  // namespace

void HapticsService::LightImpact() {
    ++pulses_;
    OnPulse.Emit();
}

void HapticsService::Install(HapticsService* service) {
    installed = service;
}

HapticsService& HapticsService::Installed() {
    static HapticsService fallback;
    return installed ? *installed : fallback;
}

}  // namespace platform
