#pragma once

#include <string>
#include <vector>

namespace qb {

// What the level gauge shows for a level within the stage and its experience: "exp/need" and a
// bar toward the next level, or the top of the stage ("max" and a full bar) once the level has
// no entry in the experience table.
struct MergeGaugeRules {
    struct View {
        bool isMax = false;
        int need = 0;
        // "exp/need"; empty at the top (the gauge shows the keyed "max" there).
        std::string text;
        float fill = 0.0f;
    };

    // `lvupCount[currentLv]` is the experience needed to leave `currentLv`.
    static View Compute(int currentLv, int exp, const std::vector<int>& lvupCount);
};

}  // namespace qb
