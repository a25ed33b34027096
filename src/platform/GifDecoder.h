#pragma once

#include <string>
#include <vector>

#include "platform/GifFrame.h"

namespace platform {

// Decodes GIF bytes (giflib) into fully composed frames, honouring transparency, frame
// offsets and the disposal methods. Frames cover the smallest rectangle of the screen that holds
// every image of the GIF: outside it nothing is ever painted, so an animation of one corner of
// a large screen costs only that corner.
class GifDecoder {
public:
    struct Result {
        bool ok = false;
        std::string error;
        std::vector<GifFrame> frames;
        int loopCount = 0;  // 0 = forever, as the file's looping extension says
        int width = 0;      // the GIF's screen
        int height = 0;
    };

    // Canvases larger than this (pixels) are refused rather than allocated.
    static constexpr long long kMaxCanvasPixels = 4096LL * 4096LL;
    static constexpr std::size_t kMaxFrames = 1000;

    static Result Decode(const std::string& bytes);
};

}  // namespace platform
