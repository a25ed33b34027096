#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qb {

// Labels that derive extra event names from parameter values: a list of dictionaries, each an
// ordered list of (parameter name, prefix); the prefix may be empty.
using LabelDictionary = std::vector<std::pair<std::string, std::string>>;
using LabelList = std::vector<LabelDictionary>;

}  // namespace qb
