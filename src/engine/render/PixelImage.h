#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Pixels made at run time (decoded animation frames, generated pictures) rather than loaded
// from an asset file: RGBA bytes, row by row from the top. The id names this picture for the
// renderer's texture cache; a copy is a new picture with a new id, so the cache can never show
// stale pixels for it.
class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, std::vector<std::uint8_t> rgba);
    PixelImage(const PixelImage& other);
    PixelImage& operator=(const PixelImage& other);
    PixelImage(PixelImage&&) noexcept = default;
    PixelImage& operator=(PixelImage&&) noexcept = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
    std::uint64_t Id() const { return id_; }
    // Has pixels, and exactly width x height x 4 bytes of them.
    bool Valid() const;

private:
    static std::uint64_t NextId();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t id_ = NextId();
};

}  // namespace engine
