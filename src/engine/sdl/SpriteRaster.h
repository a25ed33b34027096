#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/SdlPtr.h"

namespace engine {

// Turning a sprite file into ARGB pixels of the size it is shown. Pure surface work (no
// renderer, no textures), so it may run on any thread.
namespace SpriteRaster {

bool IsSvg(const std::filesystem::path& file);

// The renderer's own format, so drawing is a plain blend with no per-pixel conversion.
SurfacePtr ToArgb(SurfacePtr surface);

// `source` at exactly w x h (ARGB8888).
SurfacePtr Resample(SDL_Surface* source, int w, int h);

// Largest w' x h' inside w x h with the proportions of nw x nh.
void FitInside(int nw, int nh, int& w, int& h);

// A decoded picture for a w x h box (fitted inside it with preserveAspect, else stretched).
SurfacePtr FromImage(SDL_Surface* image, int w, int h, bool preserveAspect);
// SVG text rasterised for a w x h box, the same way; nullptr when it does not parse.
SurfacePtr FromSvg(const std::vector<char>& svg, int w, int h, bool preserveAspect);

// Reads and rasterises `file` in one go; nullptr (and `error` set) when it cannot.
SurfacePtr FromFile(const std::filesystem::path& file, int w, int h, bool preserveAspect,
                    std::string& error);

}  // namespace SpriteRaster
}  // namespace engine
