/*
 * Keeps a pointer to the active haptics service in the current run context and counts pulses on
 * whichever service receives them. The pointer is not owned: the destructor withdraws it, so it
 * does not outlive the service.
 */
#include "platform/HapticsService.h"

#include "engine/RunContext.h"

namespace platform {

namespace {

HapticsService*& InstalledService() {
    // A type local to this function gives the pointer its own entry in the context.
    struct Slot {
        HapticsService* value = nullptr;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}

}  // namespace

HapticsService::~HapticsService() {
    Uninstall(this);
}

void HapticsService::LightImpact() {
    ++pulses_;
    OnPulse.Emit();
}

void HapticsService::Install(HapticsService* service) {
    InstalledService() = service;
}

void HapticsService::Uninstall(HapticsService* service) {
    if (InstalledService() == service)
        InstalledService() = nullptr;
}

HapticsService& HapticsService::Installed() {
    // Without one installed, the run's own stand-in counts the pulses.
    return InstalledService() ? *InstalledService()
                              : engine::RunContext::Current().Get<HapticsService>();
}

}  // namespace platform
