#include "engine/sdl/SpriteCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
// Bytes of decoded PNGs and SVG text: a source is only read again when a sprite is shown at a
// new size, which is rare once a screen is up. The sources of every screen of the demo take
// 0.15 MiB and all the SVG text shipped is 4.4 MiB, so 4 MiB leaves ample room.
constexpr std::size_t kSourceBudget = 4u << 20;

bool IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// The renderer's own format, so drawing is a plain blend with no per-pixel conversion.
SurfacePtr ToArgb(SurfacePtr s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888)
        return s;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr Resample(SDL_Surface* src, int w, int h) {
    if (src->w == w && src->h == h) {
        return SurfacePtr(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
    }
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out)
        return nullptr;
    if (SDL_SoftStretchLinear(src, nullptr, out.get(), nullptr) != 0) {
        // Linear stretching refuses some sizes; nearest still gives a usable image.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(src, nullptr, out.get(), nullptr);
    }
    return out;
}

// Largest w' x h' inside w x h with the proportions of nw x nh.
void FitInside(int nw, int nh, int& w, int& h) {
    double scale = std::min(static_cast<double>(w) / nw, static_cast<double>(h) / nh);
    w = std::max(1, static_cast<int>(std::lround(nw * scale)));
    h = std::max(1, static_cast<int>(std::lround(nh * scale)));
}
}  // namespace

// A sprite file held in memory: SVG text (rasterised per size) or a decoded PNG.
struct SpriteCache::Source {
    std::vector<char> svg;
    SurfacePtr image;
};

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::size_t textureBudgetBytes)
    : renderer_(renderer), sources_(kSourceBudget), textures_(textureBudgetBytes) {}

SpriteCache::~SpriteCache() = default;

void SpriteCache::ReportOnce(const std::string& what, const std::string& message) {
    if (reported_.insert(what).second)
        Log::Error(message);
}

const std::filesystem::path* SpriteCache::ResolveFile(const Resources& assets,
                                                      std::string_view sprite) {
    std::string key = assets.Root().string() + "|" + std::string(sprite);
    auto it = resolved_.find(key);
    if (it == resolved_.end()) {
        auto file = assets.Resolve(sprite);
        it = resolved_.emplace(key, file ? *file : std::filesystem::path{}).first;
    }
    if (it->second.empty()) {
        ReportOnce(key, "sprite missing: " + std::string(sprite) + " (under " +
                            assets.Root().string() + ")");
        return nullptr;
    }
    return &it->second;
}

SpriteCache::Source* SpriteCache::LoadSource(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (auto* hit = sources_.Find(key))
        return hit->get();
    auto source = std::make_shared<Source>();
    std::size_t cost = 0;
    if (IsSvg(file)) {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        source->svg.resize(in ? static_cast<std::size_t>(in.tellg()) : 0);
        in.seekg(0);
        in.read(source->svg.data(), static_cast<std::streamsize>(source->svg.size()));
        if (!in)
            source->svg.clear();
        if (source->svg.empty()) {
            ReportOnce(key, "sprite unreadable: " + key);
            return nullptr;
        }
        cost = source->svg.size();
    } else {
        source->image = ToArgb(SurfacePtr(IMG_Load(key.c_str())));
        if (!source->image) {
            ReportOnce(key, "sprite unreadable: " + key + ": " + IMG_GetError());
            return nullptr;
        }
        cost = static_cast<std::size_t>(source->image->pitch) * source->image->h;
    }
    return sources_.Put(key, std::move(source), cost).get();
}

SurfacePtr SpriteCache::Rasterise(Source& source, int w, int h, bool preserveAspect) {
    ++rasterCount_;
    if (source.image) {
        if (preserveAspect)
            FitInside(source.image->w, source.image->h, w, h);
        return Resample(source.image.get(), w, h);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(source.svg.data(), static_cast<int>(source.svg.size()));
    // SDL_image keeps the SVG's proportions, fitting it inside w x h.
    SurfacePtr fitted(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!fitted || fitted->w <= 0 || fitted->h <= 0)
        return nullptr;
    if (preserveAspect || (fitted->w == w && fitted->h == h))
        return ToArgb(std::move(fitted));
    // Stretched to a box of other proportions: resample once here, never at draw time.
    return Resample(fitted.get(), w, h);
}

std::optional<SpriteCache::Sprite> SpriteCache::Get(const Resources& assets,
                                                    std::string_view sprite, int w, int h,
                                                    bool preserveAspect) {
    if (w <= 0 || h <= 0)
        return std::nullopt;
    const std::filesystem::path* file = ResolveFile(assets, sprite);
    if (!file)
        return std::nullopt;
    w = std::min(w, kMaxSide);
    h = std::min(h, kMaxSide);
    std::string key = file->string() + "|" + std::to_string(w) + "x" + std::to_string(h) +
                      (preserveAspect ? "|fit" : "|fill");
    auto sized = [](SDL_Texture* t) {
        Sprite s{t, 0, 0};
        SDL_QueryTexture(t, nullptr, nullptr, &s.width, &s.height);
        return s;
    };
    if (TexturePtr* hit = textures_.Find(key))
        return sized(hit->get());
    if (broken_.count(file->string()))
        return std::nullopt;
    Source* source = LoadSource(*file);
    if (!source) {
        broken_.insert(file->string());
        return std::nullopt;
    }
    SurfacePtr pixels = Rasterise(*source, w, h, preserveAspect);
    if (!pixels) {
        broken_.insert(file->string());
        ReportOnce(file->string(), "sprite unreadable: " + file->string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    if (!texture) {
        ReportOnce(key, "sprite texture failed: " + key + ": " + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    std::size_t bytes = static_cast<std::size_t>(pixels->w) * pixels->h * 4;
    return sized(textures_.Put(key, std::move(texture), bytes).get());
}

}  // namespace engine
