#pragma once

#include "engine/Color.h"

namespace qb {

// How an ink draws the player's line.
struct InkStyle {
    engine::Color color = engine::Color::Hex(0x4A3426);
    float width = 14.0f;

    constexpr bool operator==(const InkStyle&) const = default;
};

}  // namespace qb
