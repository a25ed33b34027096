#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Tells a sprite whose box changes size from one frame to the next (a pulse, a pop, a zoom)
// from a sprite shown at a few steady sizes. Textures are made per size, so a resizing sprite
// would otherwise be rasterised again every frame of its animation; instead it is drawn scaled
// from the nearest size already made until its size holds still for a frame.
class SpriteResizes {
public:
    struct Size {
        int w = 0;
        int h = 0;
        bool operator==(const Size&) const = default;
    };

    void NextFrame() { ++frame_; }

    // Records a cache miss for `sprite` at `size` in this frame. True when the frame before
    // missed the same sprite at other sizes only: it is being resized.
    bool Missed(const std::string& sprite, Size size);
    // Records that a texture of `sprite` at `size` was made.
    void Made(const std::string& sprite, Size size);
    // Made sizes of `sprite`, nearest to `size` first.
    std::vector<Size> Nearest(const std::string& sprite, Size size) const;
    // Forgets a made size whose texture is gone.
    void Forget(const std::string& sprite, Size size);

    // Made sizes remembered per sprite; older ones are forgotten first.
    static constexpr std::size_t kMadePerSprite = 16;

private:
    struct State {
        std::uint64_t missFrame = 0;
        std::vector<Size> misses;      // in missFrame
        std::vector<Size> lastMisses;  // in the frame before missFrame, if it had any
        std::vector<Size> made;
    };
    std::unordered_map<std::string, State> sprites_;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
