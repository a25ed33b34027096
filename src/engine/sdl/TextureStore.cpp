/*
 * Moves textures into an owning map under counted ids and lends out raw pointers that must not
 * outlive their entry.
 */
#include "engine/sdl/TextureStore.h"

namespace engine {

TextureId TextureStore::Add(TexturePtr texture) {
    if (!texture)
        return 0;
    TextureId id = next_++;
    textures_.emplace(id, std::move(texture));
    return id;
}

SDL_Texture* TextureStore::Find(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
