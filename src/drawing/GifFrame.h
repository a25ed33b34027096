#pragma once

#include <cstdint>
#include <vector>

namespace qb {

// One composed frame of a GIF animation: the whole canvas as RGBA bytes, row by row, and how
// long it stays on screen.
struct GifFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    float delaySeconds = 0.1f;
};

}  // namespace qb
