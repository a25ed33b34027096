#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace qb {

// Parameters of a game event: name → any value (numbers, text, flags, lists).
using GameParams = std::map<std::string, nlohmann::json>;

}  // namespace qb
