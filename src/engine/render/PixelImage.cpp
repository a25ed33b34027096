/*
 * Holds run-time pixels under an id that is new for each copy. The constructors here leave id_ to
 * its default initialiser, which calls NextId; copy assignment runs no initialiser, so it must
 * renew the id itself.
 */
#include "engine/render/PixelImage.h"

#include <atomic>

namespace engine {

PixelImage::PixelImage(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {}

PixelImage::PixelImage(const PixelImage& other)
    : width_(other.width_), height_(other.height_), rgba_(other.rgba_) {}

PixelImage& PixelImage::operator=(const PixelImage& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        rgba_ = other.rgba_;
        id_ = NextId();
    }
    return *this;
}

bool PixelImage::Valid() const {
    // The sign tests come first, since a negative size would turn huge as size_t.
    return width_ > 0 && height_ > 0 &&
           rgba_.size() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
}

std::uint64_t PixelImage::NextId() {
    // Ids only have to differ; pictures may be made on loader threads.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
