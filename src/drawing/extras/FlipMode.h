#pragma once

#include <cstdint>

#include "drawing/extras/FlipModeInfinity.h"

namespace qb {

// Which way a page turns, as the scripted driver names it. The book names the same two ways
// FlipModeInfinity; the values are shared so either reads the other by value.
enum class FlipMode : std::int32_t { RightToLeft = 0, LeftToRight = 1 };

static_assert(static_cast<int>(FlipMode::RightToLeft) ==
              static_cast<int>(FlipModeInfinity::RightToLeft));
static_assert(static_cast<int>(FlipMode::LeftToRight) ==
              static_cast<int>(FlipModeInfinity::LeftToRight));

}  // namespace qb
