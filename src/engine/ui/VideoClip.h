#pragma once

#include <memory>
#include <vector>

#include "engine/render/PixelImage.h"

namespace engine {

// A short looping clip as pictures with how long each stays on screen (a decoded GIF).
struct VideoClip {
    struct Frame {
        std::shared_ptr<const PixelImage> image;
        float seconds = 0.1f;
    };
    std::vector<Frame> frames;

    bool Empty() const { return frames.empty(); }
};

}  // namespace engine
