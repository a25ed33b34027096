#pragma once

#include <nlohmann/json.hpp>

namespace qb {

// An analytics parameter dictionary: name → value (an int, a double or anything with a text
// form), unique names, kept in insertion order so events list their parameters as built.
using EventParams = nlohmann::ordered_json;

}  // namespace qb
