#pragma once

#include <cstdint>

#include "engine/render/LruCache.h"
#include "engine/sdl/SdlPtr.h"

namespace engine {

class PixelImage;

// Textures of run-time pictures, by picture id. An animation shows one picture per frame and
// comes back to the same ones when it loops, so they are uploaded once and kept in a
// byte-bounded LRU rather than uploaded every frame.
class PixelTextureCache {
public:
    explicit PixelTextureCache(SDL_Renderer* renderer, std::size_t budgetBytes = 16u << 20)
        : renderer_(renderer), textures_(budgetBytes) {}

    // The picture's texture; nullptr for an invalid picture or when SDL cannot make one.
    SDL_Texture* Get(const PixelImage& image);
    std::size_t Count() const { return textures_.Size(); }

private:
    SDL_Renderer* renderer_;
    LruCache<std::uint64_t, TexturePtr> textures_;
};

}  // namespace engine
