#include "ui/AnimatedProgressbar.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/RawImage.h"

namespace qb {

void AnimatedProgressbar::InitIfNeeded() {
    if (m_isInit || !m_barUI)
        return;
    // The authored window is the full-bar width; fills are fractions of it.
    m_initUvRectWidth = m_barUI->uvRect.w;
    m_isInit = true;
}

void AnimatedProgressbar::SetFillAmount(float value) {
    // NaN from a bad ratio upstream would poison the scale; it counts as empty.
    m_fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (!m_barUI) {
        engine::Log::Error("AnimatedProgressbar: no bar image to fill");
        return;
    }
    InitIfNeeded();
    m_barUI->Transform().localScale.x = m_fillAmount;
    m_barUI->uvRect.w = m_initUvRectWidth * m_fillAmount;
}

void AnimatedProgressbar::Update() {
    if (!m_barUI)
        return;
    InitIfNeeded();
    // The picture repeats every whole uv unit, so x is kept in [0, 1): the same look, and no
    // precision lost after hours of scrolling.
    float x = m_barUI->uvRect.x - m_speed;
    m_barUI->uvRect.x = x - std::floor(x);
}

}  // namespace qb
