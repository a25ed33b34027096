#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace platform {
class NetworkReachability;
}

namespace qb {

// Shows a warning while the device has no network and hides it once the device can reach
// one again (by carrier or local network). It asks at a fixed step, not every drawn frame.
class NetworkChecker : public engine::Component {
public:
    static constexpr float kFixedStep = 0.02f;

    engine::GameObject* _worningPanel = nullptr;

    // The reachability asked; the installed one when not set.
    void SetReachability(platform::NetworkReachability* reachability) {
        reachability_ = reachability;
    }

    void FixedUpdate();

protected:
    void Start() override;
    void Update() override;

private:
    platform::NetworkReachability* Reachability() const;

    platform::NetworkReachability* reachability_ = nullptr;
    float accumulated_ = 0.0f;
};

}  // namespace qb
