/*
 * Adds m_speed to the fill each frame; at 0.01, empty to full takes about 100 frames.
 */
#include "ui/Example.h"

#include "ui/AnimatedProgressbar.h"

namespace qb {

void Example::Update() {
    if (!m_progressbar || m_progressbar->FillAmount() >= 1.0f)
        return;
    m_progressbar->SetFillAmount(m_progressbar->FillAmount() + m_speed);
}

}  // namespace qb
