#include "merge/houses/MergeGaugeRules.h"

#include <algorithm>

namespace qb {

MergeGaugeRules::View MergeGaugeRules::Compute(int currentLv, int exp,
                                               const std::vector<int>& lvupCount) {
    View view;
    if (currentLv < 0 || currentLv >= static_cast<int>(lvupCount.size())) {
        view.isMax = true;
        view.fill = 1.0f;
        return view;
    }
    view.need = lvupCount[currentLv];
    view.text = std::to_string(exp) + "/" + std::to_string(view.need);
    // A table entry of 0 or less (a bad remote value) leaves nothing to fill toward.
    view.fill = view.need > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(view.need),
                                           0.0f, 1.0f)
                              : 1.0f;
    return view;
}

}  // namespace qb
