#pragma once

#include "engine/Component.h"

namespace engine {
class RawImage;
}

namespace qb {

// A bar whose striped picture keeps scrolling while it fills. The fill squeezes the bar
// horizontally and narrows its uv window by the same factor, so the stripes keep their size
// instead of being squashed; the window slides left every frame to make them run.
class AnimatedProgressbar : public engine::Component {
public:
    engine::RawImage* m_barUI = nullptr;
    float m_speed = 0.01f;  // uv units per frame
    float m_fillAmount = 1.0f;
    float m_initUvRectWidth = 1.0f;
    bool m_isInit = false;

    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

protected:
    void Update() override;

private:
    void InitIfNeeded();
};

}  // namespace qb
