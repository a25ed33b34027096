#pragma once

#include <SDL2/SDL_render.h>

#include <span>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

// Texture coordinates of the image area a shape maps onto.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Triangles for SDL_RenderGeometry, in output pixels: rounded rectangles, circles, thick
// polylines and radial fills. Shapes are built as fans and strips so the software renderer
// rasterises them without gaps.
class ShapeMesh {
public:
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    static ShapeMesh Quad(const Rect& rect, SDL_Color color, UvRect uv = {});
    // Radius is clamped to half the shorter side.
    static ShapeMesh RoundedRect(const Rect& rect, float radius, SDL_Color color);
    static ShapeMesh Circle(Vec2 center, float radius, SDL_Color color);
    // Segments as quads plus a disc at every point: round joins and round caps.
    static ShapeMesh Polyline(std::span<const Vec2> points, float width, SDL_Color color);
    // The part of `rect` swept clockwise from the origin side (0 top, 1 right, 2 bottom,
    // 3 left) through amount * 360 degrees.
    static ShapeMesh RadialFill(const Rect& rect, float amount, int origin, SDL_Color color,
                                UvRect uv = {});

    // Rotates every vertex clockwise (screen y is down) about `pivot`.
    void Rotate(Vec2 pivot, float degrees);
    bool Empty() const { return indices.empty(); }

    // Segments for an arc of this radius and angle, fine enough to look round.
    static int ArcSegments(float radius, float radians);

private:
    int Add(Vec2 p, SDL_Color color, Vec2 uv = {0, 0});
    // A fan around `center` through `rim` (closed when `closed`).
    void AddFan(Vec2 center, const std::vector<Vec2>& rim, SDL_Color color, bool closed,
                const Rect* uvFrame = nullptr, UvRect uv = {});
};

}  // namespace engine
