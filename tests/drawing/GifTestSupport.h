#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace drawingtest {

// One image of a test GIF: its rectangle on the screen, filled with one colour of kGifColours
// (index 0 is transparent), and how long it stays.
struct GifImage {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    int colour = 1;
    int delayCs = 10;
};

// Red, green and blue after the transparent index 0, as RGBA.
inline const std::vector<std::vector<int>> kGifColours = {
    {0, 0, 0, 0}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};

// A GIF made with giflib's encoder: a `width` x `height` screen, looping forever, one image per
// entry, each left in place for the next to paint over.
std::string MakeGif(int width, int height, const std::vector<GifImage>& images);

}  // namespace drawingtest
