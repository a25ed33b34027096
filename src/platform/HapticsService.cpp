#include "platform/HapticsService.h"

namespace platform {

namespace {

HapticsService* installed = nullptr;

}  // namespace

HapticsService::~HapticsService() {
    Uninstall(this);
}

void HapticsService::LightImpact() {
    ++pulses_;
    OnPulse.Emit();
}

void HapticsService::Install(HapticsService* service) {
    installed = service;
}

void HapticsService::Uninstall(HapticsService* service) {
    if (installed == service)
        installed = nullptr;
}

HapticsService& HapticsService::Installed() {
    static HapticsService fallback;
    return installed ? *installed : fallback;
}

}  // namespace platform
