/*
 * Writes a surface as PNG through a second surface that wraps the same pixels but names them R, G,
 * B, A. The wrapper is made before any row changes, so failing there leaves the frame untouched.
 */
#include "engine/sdl/FramePng.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/sdl/SdlPtr.h"

namespace engine {
namespace {

constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kPngFormat = SDL_PIXELFORMAT_RGBA32;  // R, G, B, A bytes in memory

// Converts every row of `frame` from one 32-bit layout to the other through a row buffer.
void ReorderRows(SDL_Surface& frame, Uint32 from, Uint32 to) {
    const int rowBytes = frame.w * 4;
    std::vector<Uint8> row(static_cast<std::size_t>(rowBytes));
    auto* pixels = static_cast<Uint8*>(frame.pixels);
    for (int y = 0; y < frame.h; ++y) {
        Uint8* line = pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch;
        // Converted into a separate buffer because SDL_ConvertPixels is not meant for overlapping
        // source and destination.
        SDL_ConvertPixels(frame.w, 1, from, line, rowBytes, to, row.data(), rowBytes);
        std::memcpy(line, row.data(), row.size());
    }
}

}  // namespace

bool FramePng::SaveInPlace(SDL_Surface& frame, const std::string& file, std::string& error) {
    if (frame.format->format != kFrameFormat || SDL_MUSTLOCK(&frame)) {
        error = "the frame is not a plain ARGB8888 surface";
        return false;
    }
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels, frame.w, frame.h, 32,
                                                       frame.pitch, kPngFormat));
    if (!view) {
        error = SDL_GetError();
        return false;
    }
    ReorderRows(frame, kFrameFormat, kPngFormat);
    const bool written = IMG_SavePNG(view.get(), file.c_str()) == 0;
    // Fetched before the rows are put back, as later SDL calls may replace the error text.
    if (!written)
        error = IMG_GetError();
    // Runs after a failed write too, so the frame gets its own layout back.
    ReorderRows(frame, kPngFormat, kFrameFormat);
    return written;
}

}  // namespace engine
