#pragma once

#include <cstdint>
#include <string>

#include "engine/Vec2.h"

namespace platform {

// Stand-in for the device's safe-area query: the screen size in pixels and the insets a notch,
// a rounded corner or a system bar take from each edge.
//
// A desktop has neither: the game's screen is the reference canvas (the renderer letterboxes it
// into whatever window it gets), so the default is 1080 x 1920 pixels with no insets. Tests and
// the driver set other readings to see the layout make room. Each accepted change bumps a
// revision, so layouts that follow the device notice it on their next frame.
class SafeAreaProvider {
public:
    // Pixels taken from each edge of the screen.
    struct Insets {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        bool operator==(const Insets&) const = default;
    };
    // The safe rectangle as a phone reports it: pixels, origin at the lower-left corner.
    struct SafeRect {
        float xMin = 0.0f;
        float yMin = 0.0f;
        float xMax = 0.0f;
        float yMax = 0.0f;
    };

    static constexpr float kDefaultWidth = 1080.0f;
    static constexpr float kDefaultHeight = 1920.0f;

    SafeAreaProvider() = default;
    // An installed provider uninstalls itself as it goes.
    ~SafeAreaProvider();
    SafeAreaProvider(const SafeAreaProvider&) = delete;
    SafeAreaProvider& operator=(const SafeAreaProvider&) = delete;

    engine::Vec2 ScreenSize() const { return screenSize_; }
    const Insets& GetInsets() const { return insets_; }
    SafeRect Safe() const;
    std::uint64_t Revision() const { return revision_; }

    // Takes a new reading. A size that is not positive and finite, an inset that is negative or
    // not finite, or insets that leave no safe area are refused: the reason goes to `error` and
    // the reading stays as it was.
    bool Set(engine::Vec2 screenSize, Insets insets, std::string& error);
    // Back to the desktop default.
    void Reset();

    // The provider the game reads; a process-wide desktop default until one is installed.
    static void Install(SafeAreaProvider* provider);
    static SafeAreaProvider& Installed();

private:
    engine::Vec2 screenSize_{kDefaultWidth, kDefaultHeight};
    Insets insets_;
    std::uint64_t revision_ = 0;
};

}  // namespace platform
