#pragma once

#include <cstddef>

#include "engine/render/LruCache.h"
#include "engine/sdl/SdlPtr.h"

namespace engine {

// Anti-aliased discs as white textures whose alpha is the disc's coverage of each pixel, one
// per diameter in output pixels. Circles are copied whole and rounded rectangles take a
// quarter for each corner: the software renderer copies a texture far faster than it fills
// the fan of triangles the same shape would need (each triangle there gets a blended scratch
// surface the size of its bounding box).
class DiscCache {
public:
    // Discs above this diameter are not cached; callers draw those another way.
    static constexpr int kMaxDiameter = 1024;

    // Every screen of the demo together uses 2.5 MiB of discs; 4 MiB keeps them all.
    explicit DiscCache(SDL_Renderer* renderer, std::size_t budgetBytes = 4u << 20);

    // The disc filling a diameter x diameter texture, or nullptr when the diameter is out of
    // range or the texture cannot be made.
    SDL_Texture* Get(int diameter);

    std::size_t Count() const { return discs_.Size(); }
    std::size_t Bytes() const { return discs_.Used(); }

private:
    SDL_Renderer* renderer_;
    LruCache<int, TexturePtr> discs_;
};

}  // namespace engine
