/*
 * Keeps a plain, non-owning pointer to the installed service in a slot of the current
 * engine::RunContext, null until Install sets it.
 */
#include "platform/NetworkReachability.h"

#include "engine/RunContext.h"

namespace platform {
namespace {
NetworkReachability*& InstalledReachability() {
    struct Slot {
        NetworkReachability* value = nullptr;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}
}  // namespace

NetworkReachability::~NetworkReachability() {
    // Destroying a service that was already replaced must leave its successor installed.
    if (InstalledReachability() == this)
        InstalledReachability() = nullptr;
}

void NetworkReachability::Install(NetworkReachability* service) {
    InstalledReachability() = service;
}

NetworkReachability* NetworkReachability::Installed() {
    return InstalledReachability();
}

}  // namespace platform
