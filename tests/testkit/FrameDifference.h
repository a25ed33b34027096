#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace testkit {

// How far apart two frames of the same size are.
struct FrameDifference {
    double meanChannel = 0;  // mean absolute difference per colour channel, 0-255
    double farShare = 0;     // share of pixels with a channel more than 64 apart
};

inline FrameDifference CompareFrames(SDL_Surface* a, SDL_Surface* b) {
    FrameDifference d;
    const int w = a->w, h = a->h;
    long long total = 0, far = 0;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                const int diff = std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) -
                                          static_cast<int>((rb[x] >> shift) & 0xFF));
                total += diff;
                worst = std::max(worst, diff);
            }
            far += worst > 64;
        }
    }
    const double pixels = static_cast<double>(w) * h;
    d.meanChannel = static_cast<double>(total) / (pixels * 3);
    d.farShare = static_cast<double>(far) / pixels;
    return d;
}

}  // namespace testkit
