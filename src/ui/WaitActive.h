#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace qb {

// Shows (or hides) a piece a while after its screen opens: a close button that appears only
// after a few seconds, a hint that goes away. Each time it is enabled, `_viewObject` starts in
// the opposite state of `isActive` and takes `isActive` after `WaitTime` seconds.
class WaitActive : public engine::Component {
public:
    bool isActive = true;
    bool disableHide = false;  // when disabled, deactivate this object as well
    float WaitTime = 0.0f;
    engine::GameObject* _viewObject = nullptr;

    // Still counting towards the switch.
    bool IsWaiting() const { return waiting_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetView(bool active);

    float elapsed_ = 0.0f;
    bool waiting_ = false;
};

}  // namespace qb
