#pragma once

#include <SDL2/SDL.h>

#include "engine/sdl/SdlPtr.h"

namespace engine {

// A render-target texture for shapes that must be blended as a whole, sized to the largest
// shape asked for rather than to the whole output (a full 1080 x 1920 layer is 8 MiB for a
// stroke that covers a corner of it). It grows in steps so a growing stroke does not remake
// it every frame, and it is let go after a frame that did not use it.
class ScratchLayer {
public:
    static constexpr int kStep = 256;  // sides grow in these steps

    // A texture at least `width` x `height`, or nullptr when the renderer has no targets.
    SDL_Texture* Acquire(SDL_Renderer* renderer, int width, int height);
    // Called once a frame is drawn: a layer the frame did not use is released.
    void EndFrame();

    SDL_Point Size() const { return size_; }
    bool Held() const { return texture_ != nullptr; }

private:
    TexturePtr texture_;
    SDL_Point size_{0, 0};
    bool usedThisFrame_ = false;
};

}  // namespace engine
