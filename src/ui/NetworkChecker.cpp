#include "ui/NetworkChecker.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/NetworkReachability.h"

namespace qb {

platform::NetworkReachability* NetworkChecker::Reachability() const {
    return reachability_ ? reachability_ : platform::NetworkReachability::Installed();
}

void NetworkChecker::Start() {
    FixedUpdate();  // the panel is right from the first drawn frame
}

void NetworkChecker::Update() {
    accumulated_ += Object().GetEngine().Time().deltaTime;
    if (accumulated_ < kFixedStep)
        return;
    // Several fixed steps due in one long frame would ask the same question several times:
    // one answer is enough, and the remainder keeps the step's rhythm.
    accumulated_ = std::fmod(accumulated_, kFixedStep);
    FixedUpdate();
}

void NetworkChecker::FixedUpdate() {
    if (!_worningPanel)
        return;
    const platform::NetworkReachability* reachability = Reachability();
    // Without a reachability service the device is taken to be online, like a desktop.
    const bool offline = reachability && !reachability->IsReachable();
    if (_worningPanel->ActiveSelf() != offline)
        _worningPanel->SetActive(offline);
}

}  // namespace qb
