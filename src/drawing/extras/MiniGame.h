#pragma once

#include <cstdint>

namespace qb {

// The kinds of mini game the catalogue knows.
enum class MiniGame : std::int32_t {
    Palette = 0,
    Erase = 1,
};

}  // namespace qb
