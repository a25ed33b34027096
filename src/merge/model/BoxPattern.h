#pragma once

#include <vector>

namespace qb {

// Box contents from a merge level on: one weight per pop kind of the stage.
struct BoxPattern {
    int Level = 999;
    std::vector<int> Percent;
    bool operator==(const BoxPattern&) const = default;
};

}  // namespace qb
