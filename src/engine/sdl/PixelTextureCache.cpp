/*
 * Turns a run-time picture into a texture once and hands out the cached one afterwards, keyed by
 * picture id. The cache owns every texture returned.
 */
#include "engine/sdl/PixelTextureCache.h"

#include "engine/render/PixelImage.h"

namespace engine {

SDL_Texture* PixelTextureCache::Get(const PixelImage& image) {
    if (!image.Valid())
        return nullptr;
    if (TexturePtr* found = textures_.Find(image.Id()))
        return found->get();
    // RGBA32 names the byte order (R first in memory) whatever the machine's endianness.
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height()));
    if (!texture)
        return nullptr;
    // Rows are read as tightly packed, four bytes per pixel. On failure the texture is freed and
    // nothing is cached.
    if (SDL_UpdateTexture(texture.get(), nullptr, image.Rgba().data(), image.Width() * 4) != 0)
        return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const std::size_t bytes = image.Rgba().size();
    return textures_.Put(image.Id(), std::move(texture), bytes).get();
}

}  // namespace engine
