#pragma once

#include <map>

#include "engine/render/RenderContext.h"
#include "engine/sdl/SdlPtr.h"

namespace engine {

// Textures the renderer made on request (screen captures), named by id. Ids are never reused,
// so a stale id finds nothing instead of someone else's texture.
class TextureStore {
public:
    TextureId Add(TexturePtr texture);
    // nullptr for 0, unknown or released ids.
    SDL_Texture* Find(TextureId id) const;
    void Release(TextureId id) { textures_.erase(id); }
    std::size_t Count() const { return textures_.size(); }

private:
    std::map<TextureId, TexturePtr> textures_;
    TextureId next_ = 1;
};

}  // namespace engine
