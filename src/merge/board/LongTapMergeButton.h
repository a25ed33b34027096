#pragma once

#include <functional>

#include "merge/board/LongTapButton.h"

namespace qb {

// A repeating button whose interval shrinks with the city's automation power (a percentage):
// the base interval × (100 − power) ÷ 100, never below 0.01 s. The power comes from the city
// model through `automationPower`; without one the interval is the base one.
class LongTapMergeButton : public LongTapButton {
public:
    static constexpr float kShortestInterval = 0.01f;

    std::function<float()> automationPower;

    float IntervalTime() const override;
};

}  // namespace qb
