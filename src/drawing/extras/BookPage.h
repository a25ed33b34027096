#pragma once

#include <array>
#include <string>

#include "drawing/Vec3.h"
#include "engine/Vec2.h"
#include "engine/render/RenderContext.h"

namespace qb {

// One page of the book as a turn lays it out: the rectangle it covers and the picture on it.
// Like every point of the book, the rectangle is in the book's frame (y up, z unused).
struct BookPage {
    struct Rect {
        // The pivot (a fraction of the size from the lower left corner) lies on `position`,
        // and the page is turned `rotation` degrees counter-clockwise about it.
        Vec3 position;
        engine::Vec2 size{0, 0};
        engine::Vec2 pivot{0, 0};
        float rotation = 0;

        // Top left, top right, bottom right, bottom left, as the page reads unturned.
        std::array<Vec3, 4> Corners() const;
    };
    struct Picture {
        // A screen the book captured; the book owns it.
        engine::TextureId texture = 0;
        // Else an authored picture (sprite path without extension).
        std::string sprite;

        bool IsEmpty() const { return texture == 0 && sprite.empty(); }
    };

    Rect Page;
    Picture Image;
    bool active = false;

    // Shows the page unturned with its pivot at `position`.
    void ShowAt(const Vec3& position, engine::Vec2 pivot);
};

}  // namespace qb
