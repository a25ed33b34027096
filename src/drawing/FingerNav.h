#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace qb {

// The guiding finger: its holder turns at 90 degrees a second while the finger itself stays
// upright, so the finger circles the spot without spinning.
class FingerNav : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = -90.0f;

    engine::GameObject* finger = nullptr;
    float radius = 36.0f;  // how far the fingertip circles from the holder's centre

protected:
    void Update() override;

private:
    float angle_ = 0.0f;
};

}  // namespace qb
