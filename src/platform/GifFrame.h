#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One composed frame of a GIF animation as RGBA bytes, row by row, and how long it stays on
// screen. A frame covers the part of the GIF's screen that its images paint (all of it for most
// GIFs); `x` and `y` place that part on the screen, whose size the decoder reports.
struct GifFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    float delaySeconds = 0.1f;
    int x = 0;
    int y = 0;
};

}  // namespace platform
