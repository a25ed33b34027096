#pragma once

#include <cstdint>

namespace engine {

// Engine time: the sum of frame steps. Headless runs step a fixed 1/60 s.
struct FrameTime {
    float deltaTime = 0.0f;   // length of the current frame step, seconds
    double time = 0.0;        // engine time at the start of the current frame's updates
    std::uint64_t frame = 0;  // frames stepped so far (the current frame's number)
};

}  // namespace engine
