#pragma once

#include <cstdint>

namespace qb {

// Which way a page turns. Turns are started right to left only.
enum class FlipModeInfinity : std::int32_t { RightToLeft = 0, LeftToRight = 1 };

}  // namespace qb
