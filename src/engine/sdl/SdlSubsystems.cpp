/*
 * Starts SDL video on request, and SDL_ttf and SDL_image alongside it, for as long as a guard
 * object lives. The first guard to arrive starts the two libraries and the last to go shuts them,
 * while flags in each guard record what its destructor must undo.
 */
#include "engine/sdl/SdlSubsystems.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "engine/Log.h"

namespace engine {
namespace {
// SDL_image's IMG_Quit is not reference counted, so the guards count its users.
int g_libraryUsers = 0;

bool StartLibraries() {
    if (g_libraryUsers++ > 0)
        return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf failed to start: ") + TTF_GetError());
        // Takes this guard's count back, so the next guard finds zero and tries the start again.
        --g_libraryUsers;
        return false;
    }
    // PNG support is required; SVG needs no flag.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Error(std::string("SDL_image has no PNG support: ") + IMG_GetError());
    return true;
}

void StopLibraries() {
    if (--g_libraryUsers > 0)
        return;
    IMG_Quit();
    TTF_Quit();
}
}  // namespace

SdlSubsystems::SdlSubsystems(bool video) : video_(video) {
    if (video_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("SDL video failed to start: ") + SDL_GetError());
            return;
        }
        videoUp_ = true;
    }
    libsUp_ = StartLibraries();
    ok_ = libsUp_;
}

SdlSubsystems::~SdlSubsystems() {
    if (libsUp_)
        StopLibraries();
    if (videoUp_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
