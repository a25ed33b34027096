/*
 * Remembers, per sprite, which sizes were missed lately and which were made. Missed compares the
 * misses of two consecutive frames to detect resizing, Nearest then offers made sizes to draw
 * instead, and Forget drops those whose texture is gone. It relies on NextFrame being called for
 * each frame, or all misses would seem to fall in the same one.
 */
#include "engine/sdl/SpriteResizes.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {
bool Has(const std::vector<SpriteResizes::Size>& sizes, SpriteResizes::Size size) {
    return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}
}  // namespace

bool SpriteResizes::Missed(const std::string& sprite, Size size) {
    State& s = sprites_[sprite];
    if (s.missFrame != frame_) {
        // Misses of frame 7 count in frame 8 but not in frame 9: after a gap the sprite starts
        // afresh and is not taken for resizing.
        s.lastMisses = s.missFrame + 1 == frame_ ? std::move(s.misses) : std::vector<Size>{};
        s.misses.clear();
        s.missFrame = frame_;
    }
    if (!Has(s.misses, size))
        s.misses.push_back(size);
    return !s.lastMisses.empty() && !Has(s.lastMisses, size);
}

void SpriteResizes::Made(const std::string& sprite, Size size) {
    std::vector<Size>& made = sprites_[sprite].made;
    if (Has(made, size))
        return;
    if (made.size() >= kMadePerSprite)
        made.erase(made.begin());
    made.push_back(size);
}

std::vector<SpriteResizes::Size> SpriteResizes::Nearest(const std::string& sprite,
                                                        Size size) const {
    auto it = sprites_.find(sprite);
    if (it == sprites_.end())
        return {};
    // A copy, so the caller can call Forget, which edits made, while going through the result.
    std::vector<Size> out = it->second.made;
    auto distance = [size](Size s) { return std::abs(s.w - size.w) + std::abs(s.h - size.h); };
    std::stable_sort(out.begin(), out.end(),
                     [&](Size a, Size b) { return distance(a) < distance(b); });
    return out;
}

void SpriteResizes::Forget(const std::string& sprite, Size size) {
    if (auto it = sprites_.find(sprite); it != sprites_.end())
        std::erase(it->second.made, size);
}

}  // namespace engine
