#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/LruCache.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SpriteResizes.h"

namespace engine {

class Resources;
class SpritePrefetcher;

// Sprite textures at the pixel size they are shown. Scaled copies are what the software
// renderer is slowest at, so an SVG is rasterised at the shown size and a PNG is resampled
// once; each (file, size) texture is kept in a byte-bounded LRU.
class SpriteCache {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // 16 MiB holds every sprite of a screen and of the one it came from at 1080 x 1920: a level
    // takes 3.8 MiB with its stage picture (3.5 MiB of it), a page turn between two levels
    // about 7.5, the merge screen 5.4 more. Moving between two screens rasterises nothing
    // again, while the textures of screens left long ago go.
    explicit SpriteCache(SDL_Renderer* renderer, std::size_t textureBudgetBytes = 16u << 20);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite at resource path `sprite` (no extension) for a box of w x h pixels. With
    // preserveAspect the texture fits inside the box keeping the image's proportions; otherwise
    // it is exactly w x h. Missing or unreadable sprites are logged once and give nullopt.
    std::optional<Sprite> Get(const Resources& assets, std::string_view sprite, int w, int h,
                              bool preserveAspect);

    // Rasterises the sprite for that box ahead of its first Get, on a worker thread; the Get
    // then only makes the texture. Does nothing for a box already cached or a broken file.
    void Prefetch(const Resources& assets, std::string_view sprite, int w, int h,
                  bool preserveAspect);

    // Called once per frame drawn: a sprite missed at a new size in consecutive frames is
    // being resized and is drawn scaled from a size already made (see SpriteResizes).
    void NextFrame() { resizes_.NextFrame(); }

    std::size_t TextureCount() const { return textures_.Size(); }
    std::size_t TextureBytes() const { return textures_.Used(); }
    // Rasterisations so far (cache misses); benchmarks and tests read it.
    std::size_t RasterCount() const { return rasterCount_; }
    // Textures made from pixels rasterised ahead (Prefetch) instead of at the draw.
    std::size_t PrefetchedCount() const { return prefetchedCount_; }
    // Draws of a resizing sprite served, scaled, by a texture of another size.
    std::size_t StandInCount() const { return standInCount_; }
    // The worker that rasterises ahead; nullptr before the first Prefetch.
    SpritePrefetcher* Prefetcher() const { return prefetcher_.get(); }

    // Largest texture side rasterised; bigger boxes are drawn scaled from this size.
    static constexpr int kMaxSide = 4096;

private:
    struct Source;

    const std::filesystem::path* ResolveFile(const Resources& assets, std::string_view sprite);
    Source* LoadSource(const std::filesystem::path& file);
    SurfacePtr Rasterise(Source& source, int w, int h, bool preserveAspect);
    // Pixels for a cache miss: rasterised ahead if they are, else here and now.
    SurfacePtr Pixels(const std::string& key, const std::filesystem::path& file, int w, int h,
                      bool preserveAspect);
    static std::string Key(const std::filesystem::path& file, int w, int h, bool preserveAspect);
    void ReportOnce(const std::string& what, const std::string& message);

    SDL_Renderer* renderer_;
    // "<assets root>|<sprite>" -> file; an empty path marks a sprite known to be missing.
    std::unordered_map<std::string, std::filesystem::path> resolved_;
    LruCache<std::string, std::shared_ptr<Source>> sources_;
    LruCache<std::string, TexturePtr> textures_;
    std::unordered_set<std::string> reported_;
    std::unordered_set<std::string> broken_;  // files that failed to load; not retried
    std::size_t rasterCount_ = 0;
    std::size_t prefetchedCount_ = 0;
    std::size_t standInCount_ = 0;
    SpriteResizes resizes_;
    // Last: its worker stops before the rest goes.
    std::unique_ptr<SpritePrefetcher> prefetcher_;
};

}  // namespace engine
