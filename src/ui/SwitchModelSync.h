#pragma once

namespace qb {

// What the merge mode does each time it opens: the two switch models take the player's switches,
// so the effect player and the merge music follow them from then on. Until the first call the
// models stay NotSelected and every effect is silent.
class SwitchModelSync {
public:
    static void CopySwitchesToModels();
    // True once the models have taken the switches (in this install).
    static bool MergeModeOpenedOnce();
};

}  // namespace qb
