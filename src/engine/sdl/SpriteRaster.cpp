/*
 * Reads sprite files and brings them to the shown size without touching shared state. FromFile
 * goes from disk to pixels in one call, while FromImage and FromSvg start from a source already in
 * memory and leave stretching to Resample. A null surface means failure.
 */
#include "engine/sdl/SpriteRaster.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

namespace engine::SpriteRaster {

bool IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

SurfacePtr ToArgb(SurfacePtr s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888)
        return s;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr Resample(SDL_Surface* src, int w, int h) {
    if (src->w == w && src->h == h) {
        // Copied even at the right size, because the caller keeps src and the result needs an
        // owner of its own.
        return SurfacePtr(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
    }
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out)
        return nullptr;
    if (SDL_SoftStretchLinear(src, nullptr, out.get(), nullptr) != 0) {
        // Linear stretching refuses some sizes; nearest still gives a usable image.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        // With blending off, alpha is copied as it is; blended onto the empty surface,
        // half-transparent pixels would come out darker.
        SDL_BlitScaled(src, nullptr, out.get(), nullptr);
    }
    return out;
}

void FitInside(int nw, int nh, int& w, int& h) {
    // nw and nh must not be 0. A 200 x 100 picture in a 50 x 50 box scales by min(0.25, 0.5) to 50
    // x 25. One of 1000 x 1 in 100 x 100 would round to a height of 0, hence the minimum of 1.
    double scale = std::min(static_cast<double>(w) / nw, static_cast<double>(h) / nh);
    w = std::max(1, static_cast<int>(std::lround(nw * scale)));
    h = std::max(1, static_cast<int>(std::lround(nh * scale)));
}

SurfacePtr FromImage(SDL_Surface* image, int w, int h, bool preserveAspect) {
    if (preserveAspect)
        FitInside(image->w, image->h, w, h);
    return Resample(image, w, h);
}

SurfacePtr FromSvg(const std::vector<char>& svg, int w, int h, bool preserveAspect) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // SDL_image keeps the SVG's proportions, fitting it inside w x h.
    SurfacePtr fitted(IMG_LoadSizedSVG_RW(rw, w, h));
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not loading
    // worked.
    SDL_RWclose(rw);
    if (!fitted || fitted->w <= 0 || fitted->h <= 0)
        return nullptr;
    // A square drawing in a 200 x 100 box arrives as 100 x 100: finished when fitting, still to be
    // stretched when filling.
    if (preserveAspect || (fitted->w == w && fitted->h == h))
        return ToArgb(std::move(fitted));
    // Stretched to a box of other proportions: resample once here, never at draw time.
    return Resample(fitted.get(), w, h);
}

SurfacePtr FromFile(const std::filesystem::path& file, int w, int h, bool preserveAspect,
                    std::string& error) {
    SurfacePtr out;
    if (IsSvg(file)) {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::vector<char> svg(in ? static_cast<std::size_t>(in.tellg()) : 0);
        in.seekg(0);
        in.read(svg.data(), static_cast<std::streamsize>(svg.size()));
        if (in && !svg.empty())
            out = FromSvg(svg, w, h, preserveAspect);
    } else if (SurfacePtr image = ToArgb(SurfacePtr(IMG_Load(file.string().c_str())))) {
        out = FromImage(image.get(), w, h, preserveAspect);
    }
    if (!out)
        error = file.string() + ": " + SDL_GetError();
    return out;
}

}  // namespace engine::SpriteRaster
