/*
 * Serves sprites as textures at the size they are drawn, taking the cheapest step that can answer.
 * Get resolves the name to a file, looks for a texture of that exact size, then for one of a near
 * size while the sprite is resizing, and only then obtains pixels to upload, from the prefetcher
 * if it has them and otherwise from a cached source. Prefetch builds the same key as Get, which is
 * how finished pixels are matched to the later draw. Once a Get has failed to load a file, neither
 * method tries it again.
 */
#include "engine/sdl/SpriteCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/SpritePrefetcher.h"
#include "engine/sdl/SpriteRaster.h"

namespace engine {
namespace {
using namespace SpriteRaster;

// Bytes of decoded PNGs and SVG text: a source is only read again when a sprite is shown at a
// new size, which is rare once a screen is up. The sources of every screen of the demo take
// 0.15 MiB and all the SVG text shipped is 4.4 MiB, so 4 MiB leaves ample room.
constexpr std::size_t kSourceBudget = 4u << 20;

}  // namespace

// A sprite file held in memory: SVG text (rasterised per size) or a decoded PNG.
struct SpriteCache::Source {
    std::vector<char> svg;
    SurfacePtr image;
};

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::size_t textureBudgetBytes)
    : renderer_(renderer), sources_(kSourceBudget), textures_(textureBudgetBytes) {}

// Defined here, where SpritePrefetcher is a complete type: the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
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
    // Elements of an unordered_map do not move on a rehash, so the pointer stays good while later
    // sprites are added.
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
    if (source.image)
        return FromImage(source.image.get(), w, h, preserveAspect);
    return FromSvg(source.svg, w, h, preserveAspect);
}

std::string SpriteCache::Key(const std::filesystem::path& file, int w, int h, bool preserveAspect) {
    return file.string() + "|" + std::to_string(w) + "x" + std::to_string(h) +
           (preserveAspect ? "|fit" : "|fill");
}

void SpriteCache::Prefetch(const Resources& assets, std::string_view sprite, int w, int h,
                           bool preserveAspect) {
    if (w <= 0 || h <= 0)
        return;
    const std::filesystem::path* file = ResolveFile(assets, sprite);
    if (!file || broken_.count(file->string()))
        return;
    w = std::min(w, kMaxSide);
    h = std::min(h, kMaxSide);
    std::string key = Key(*file, w, h, preserveAspect);
    if (textures_.Find(key))
        return;
    if (!prefetcher_)
        prefetcher_ = std::make_unique<SpritePrefetcher>();
    prefetcher_->Request({std::move(key), *file, w, h, preserveAspect});
}

SurfacePtr SpriteCache::Pixels(const std::string& key, const std::filesystem::path& file, int w,
                               int h, bool preserveAspect) {
    // Asking the prefetcher first also withdraws a job still queued, so no worker repeats what is
    // about to be rasterised here.
    if (prefetcher_)
        if (SurfacePtr ready = prefetcher_->Take(key)) {
            ++prefetchedCount_;
            return ready;
        }
    Source* source = LoadSource(file);
    return source ? Rasterise(*source, w, h, preserveAspect) : nullptr;
}

std::optional<SpriteCache::Sprite> SpriteCache::Get(const Resources& assets,
                                                    std::string_view sprite, int w, int h,
                                                    bool preserveAspect) {
    if (w <= 0 || h <= 0)
        return std::nullopt;
    const std::filesystem::path* file = ResolveFile(assets, sprite);
    if (!file)
        return std::nullopt;
    // Clamped before the key is built, so a 5000 x 300 box and a 4096 x 300 one share a texture.
    // Prefetch has to clamp the same way, or its keys would not match.
    w = std::min(w, kMaxSide);
    h = std::min(h, kMaxSide);
    std::string key = Key(*file, w, h, preserveAspect);
    auto sized = [](SDL_Texture* t) {
        Sprite s{t, 0, 0};
        SDL_QueryTexture(t, nullptr, nullptr, &s.width, &s.height);
        return s;
    };
    if (TexturePtr* hit = textures_.Find(key))
        return sized(hit->get());
    if (broken_.count(file->string()))
        return std::nullopt;
    const std::string id = file->string() + (preserveAspect ? "|fit" : "|fill");
    // Made at 100 wide, a sprite growing to 104 and then 108 in the next two frames draws the 100
    // texture both times; a second frame at 108 finds that size among the previous frame's misses
    // and rasterises it. Sizes whose texture was evicted are forgotten on the way, and if none is
    // left the sprite is rasterised after all.
    if (resizes_.Missed(id, {w, h}))
        for (SpriteResizes::Size made : resizes_.Nearest(id, {w, h})) {
            if (TexturePtr* near = textures_.Find(Key(*file, made.w, made.h, preserveAspect))) {
                ++standInCount_;
                return sized(near->get());
            }
            resizes_.Forget(id, made);
        }
    SurfacePtr pixels = Pixels(key, *file, w, h, preserveAspect);
    if (!pixels) {
        broken_.insert(file->string());
        // LoadSource logs under the same name, so this message appears only when the source loaded
        // but could not be rasterised.
        ReportOnce(file->string(), "sprite unreadable: " + file->string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    if (!texture) {
        // The file is not marked broken, since its pixels were made: later Gets try again, while
        // the log stays at one message per key.
        ReportOnce(key, "sprite texture failed: " + key + ": " + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    std::size_t bytes = static_cast<std::size_t>(pixels->w) * pixels->h * 4;
    resizes_.Made(id, {w, h});
    return sized(textures_.Put(key, std::move(texture), bytes).get());
}

}  // namespace engine
