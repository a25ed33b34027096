#pragma once

#include "engine/Component.h"

namespace qb {

class AnimatedProgressbar;

// Drives a scrolling bar from its current fill up to full, m_speed per frame.
class Example : public engine::Component {
public:
    AnimatedProgressbar* m_progressbar = nullptr;
    float m_speed = 0.01f;

protected:
    void Update() override;
};

}  // namespace qb
