#include "drawing/FingerNav.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace qb {

void FingerNav::Update() {
    angle_ += kDegreesPerSecond * engine::Engine::Current().Time().deltaTime;
    angle_ = std::fmod(angle_, 360.0f);
    Object().Transform().rotation = angle_;
    if (!finger)
        return;
    // The engine's rotation turns only the drawing of an object, not its children's places,
    // so the circle is made by moving the finger; it keeps its upright pose.
    const float rad = angle_ * std::numbers::pi_v<float> / 180.0f;
    finger->Transform().anchoredPosition = {radius * std::cos(rad), radius * std::sin(rad)};
    finger->Transform().rotation = 0.0f;
}

}  // namespace qb
