#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace engine {

// Writes a drawn frame to a PNG file without a second full-frame copy (8 MiB at 1080 x 1920):
// the PNG writer takes R, G, B, A bytes as they are, so the frame's rows are reordered into
// that layout in place, written, and put back, one row buffer at a time. The frame is as it was
// afterwards, whether the write succeeded or not. Only ARGB8888 frames are taken (false
// otherwise, with nothing touched).
class FramePng {
public:
    static bool SaveInPlace(SDL_Surface& frame, const std::string& file, std::string& error);
};

}  // namespace engine
