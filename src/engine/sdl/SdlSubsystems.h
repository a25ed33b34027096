#pragma once

namespace engine {

// Keeps the SDL libraries the render code needs initialised while at least one guard lives.
// SDL_image and SDL_ttf are counted here; SDL's own subsystems count themselves. Headless
// guards never touch the video subsystem, so they work without a display.
class SdlSubsystems {
public:
    explicit SdlSubsystems(bool video);
    ~SdlSubsystems();
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

    // False when a library failed to start (the reason was logged).
    bool Ok() const { return ok_; }

private:
    bool video_ = false;
    bool videoUp_ = false;
    bool libsUp_ = false;
    bool ok_ = false;
};

}  // namespace engine
