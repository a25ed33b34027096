#pragma once

#include "engine/Component.h"

namespace qb {

// Removes a short-lived object (a floating "+10", a burst) `time` seconds after it starts, and
// at once when it is switched off, so a hidden leftover never lingers.
class WaitDestory : public engine::Component {
public:
    float time = 1.0f;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void DestroyNow();
};

}  // namespace qb
