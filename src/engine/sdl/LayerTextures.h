#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/sdl/SdlPtr.h"

namespace engine {

class GameObject;

// The textures of the cached layers drawn lately, one per layer object, each with the
// fingerprint of the drawing it holds. A layer not drawn in a frame loses its texture, so the
// memory held is only that of the layers on screen.
class LayerTextures {
public:
    struct Entry {
        std::uint64_t fingerprint = 0;
        SDL_Rect area{0, 0, 0, 0};        // output pixels the texture covers
        TexturePtr texture;               // null until the drawing held still for a frame
        SDL_Rect opaqueCore{0, 0, 0, 0};  // texture pixels copied without blending
        std::uint64_t usedInFrame = 0;
        int drawCalls = 0;  // what drawing it took: what each copy shows
        double drawnArea = 0;
    };

    // The entry of `layer`, marked used in `frame`.
    Entry& Use(const GameObject* layer, std::uint64_t frame) {
        Entry& entry = entries_[layer];
        entry.usedInFrame = frame;
        return entry;
    }
    // Forgets the layers not used in `frame`.
    void DropUnused(std::uint64_t frame) {
        std::erase_if(entries_, [frame](const auto& e) { return e.second.usedInFrame != frame; });
    }
    std::size_t Count() const { return entries_.size(); }

private:
    std::unordered_map<const GameObject*, Entry> entries_;
};

}  // namespace engine
