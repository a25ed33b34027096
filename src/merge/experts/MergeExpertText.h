#pragma once

#include <string>
#include <vector>

#include "merge/experts/MergeGameExpertData.h"

namespace qb {

// The experts' keyed texts in the current language.
struct MergeExpertText {
    // The text of `key` with {0}, {1}, … filled in order.
    static std::string Format(const std::string& key, const std::vector<std::string>& parameters);
    // "common", "rare", "epic" in the current language.
    static std::string RarityName(MergeGameExpertRare rare);
    // The line of one power: "merge_expert_power<kind>" filled with its value.
    static std::string PowerLine(const MergeGameExpertPower& power);
};

}  // namespace qb
