#pragma once

#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

// Owning pointers for SDL objects, so every surface, texture and font is released exactly once.
struct SdlDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

using SurfacePtr = SdlPtr<SDL_Surface>;
using TexturePtr = SdlPtr<SDL_Texture>;
using RendererPtr = SdlPtr<SDL_Renderer>;
using WindowPtr = SdlPtr<SDL_Window>;
using FontPtr = SdlPtr<TTF_Font>;

}  // namespace engine
