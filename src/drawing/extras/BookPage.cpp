/*
 * Places a page's rectangle in the book frame and works out its corners, turned counter-clockwise
 * about the pivot.
 */
#include "drawing/extras/BookPage.h"

#include <cmath>

namespace qb {
namespace {

constexpr float kDegToRad = 0.01745329252f;

}  // namespace

std::array<Vec3, 4> BookPage::Rect::Corners() const {
    const float cosA = std::cos(rotation * kDegToRad);
    const float sinA = std::sin(rotation * kDegToRad);
    auto corner = [&](float u, float v) {
        const float dx = (u - pivot.x) * size.x, dy = (v - pivot.y) * size.y;
        // An unturned page is measured without trigonometry, so its corners are exact.
        if (rotation == 0)
            return Vec3{position.x + dx, position.y + dy, 0};
        return Vec3{position.x + dx * cosA - dy * sinA, position.y + dx * sinA + dy * cosA, 0};
    };
    // Clockwise from the top left, so neighbours stay adjacent: the fold clipping walks them as
    // polygon edges.
    return {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
}

void BookPage::ShowAt(const Vec3& position, engine::Vec2 pivot) {
    Page.position = position;
    Page.pivot = pivot;
    // Drops the tilt left by an earlier turn, so Corners() takes its exact branch.
    Page.rotation = 0;
    active = true;
}

}  // namespace qb
