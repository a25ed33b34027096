/*
 * Builds triangle lists, as vertices plus indices, for quads, rounded rectangles, circles, thick
 * lines and pie-shaped fills. The curved and radial shapes work out a rim of points and hand it to
 * AddFan, which joins them to a centre vertex; Quad and the segments of Polyline add their two
 * triangles directly. Angles are in radians measured from the top, and a finished mesh can be
 * turned with Rotate.
 */
#include "engine/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kArcStepPixels = 4.0f;

// With y pointing down, 0 gives (0, -1), straight up, and kPi / 2 gives (1, 0), to the right, so
// growing angles run clockwise on screen.
Vec2 Dir(float radiansFromTop) {
    return {std::sin(radiansFromTop), -std::cos(radiansFromTop)};
}

// Maps a point linearly from the frame to the uv area; a side without length yields the uv start
// instead of a division by zero.
Vec2 UvAt(Vec2 p, const Rect& frame, UvRect uv) {
    float fx = frame.w > 0 ? (p.x - frame.x) / frame.w : 0;
    float fy = frame.h > 0 ? (p.y - frame.y) / frame.h : 0;
    return {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v0 + (uv.v1 - uv.v0) * fy};
}
}  // namespace

int ShapeMesh::ArcSegments(float radius, float radians) {
    int n = static_cast<int>(std::ceil(std::fabs(radius * radians) / kArcStepPixels));
    int minimum = std::max(2, static_cast<int>(std::ceil(std::fabs(radians) / (kPi / 8))));
    return std::clamp(n, minimum, 128);
}

int ShapeMesh::Add(Vec2 p, SDL_Color color, Vec2 uv) {
    vertices.push_back(SDL_Vertex{{p.x, p.y}, color, {uv.x, uv.y}});
    return static_cast<int>(vertices.size()) - 1;
}

void ShapeMesh::AddFan(Vec2 center, const std::vector<Vec2>& rim, SDL_Color color, bool closed,
                       const Rect* uvFrame, UvRect uv) {
    if (rim.size() < 2)
        return;
    auto uvOf = [&](Vec2 p) { return uvFrame ? UvAt(p, *uvFrame, uv) : Vec2{0, 0}; };
    int c = Add(center, color, uvOf(center));
    int first = static_cast<int>(vertices.size());
    for (Vec2 p : rim)
        Add(p, color, uvOf(p));
    int count = static_cast<int>(rim.size());
    for (int i = 0; i + 1 < count; ++i)
        indices.insert(indices.end(), {c, first + i, first + i + 1});
    // The last triangle leads back to the first rim point, so a closed rim must not repeat that
    // point at its end.
    if (closed)
        indices.insert(indices.end(), {c, first + count - 1, first});
}

ShapeMesh ShapeMesh::Quad(const Rect& r, SDL_Color color, UvRect uv) {
    ShapeMesh m;
    int a = m.Add({r.x, r.y}, color, {uv.u0, uv.v0});
    int b = m.Add({r.x + r.w, r.y}, color, {uv.u1, uv.v0});
    int c = m.Add({r.x + r.w, r.y + r.h}, color, {uv.u1, uv.v1});
    int d = m.Add({r.x, r.y + r.h}, color, {uv.u0, uv.v1});
    m.indices = {a, b, c, a, c, d};
    return m;
}

ShapeMesh ShapeMesh::RoundedRect(const Rect& r, float radius, SDL_Color color) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius < 0.5f)
        return Quad(r, color);
    ShapeMesh m;
    // Corner centres clockwise from the top-right; each arc sweeps a quarter turn.
    const Vec2 centres[] = {{r.x + r.w - radius, r.y + radius},
                            {r.x + r.w - radius, r.y + r.h - radius},
                            {r.x + radius, r.y + r.h - radius},
                            {r.x + radius, r.y + radius}};
    int steps = ArcSegments(radius, kPi / 2);
    std::vector<Vec2> rim;
    // Each arc includes both its ends, so the straight sides need no vertices of their own: they
    // are the fan edges from one arc's end to the next arc's start. The closing triangle supplies
    // the top side.
    for (int corner = 0; corner < 4; ++corner) {
        float start = corner * kPi / 2;
        for (int i = 0; i <= steps; ++i)
            rim.push_back(centres[corner] + Dir(start + (kPi / 2) * i / steps) * radius);
    }
    m.AddFan(r.Center(), rim, color, true);
    return m;
}

ShapeMesh ShapeMesh::Circle(Vec2 center, float radius, SDL_Color color) {
    ShapeMesh m;
    if (radius <= 0)
        return m;
    int steps = ArcSegments(radius, 2 * kPi);
    std::vector<Vec2> rim;
    for (int i = 0; i < steps; ++i)
        rim.push_back(center + Dir(2 * kPi * i / steps) * radius);
    m.AddFan(center, rim, color, true);
    return m;
}

ShapeMesh ShapeMesh::Polyline(std::span<const Vec2> points, float width, SDL_Color color) {
    ShapeMesh m;
    if (points.empty() || width <= 0)
        return m;
    float half = width * 0.5f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 d = points[i + 1] - points[i];
        float len = d.Length();
        // Points this close have no usable direction, and dividing by the length could fail. The
        // discs below still cover them, so a single point or a repeated one draws as a dot.
        if (len < 1e-4f)
            continue;
        Vec2 n{-d.y / len * half, d.x / len * half};
        int a = m.Add(points[i] + n, color);
        int b = m.Add(points[i + 1] + n, color);
        int c = m.Add(points[i + 1] - n, color);
        int e = m.Add(points[i] - n, color);
        m.indices.insert(m.indices.end(), {a, b, c, a, c, e});
    }
    for (Vec2 p : points) {
        ShapeMesh disc = Circle(p, half, color);
        // The disc's indices count from its own first vertex, so they are shifted by the vertices
        // already present.
        int base = static_cast<int>(m.vertices.size());
        m.vertices.insert(m.vertices.end(), disc.vertices.begin(), disc.vertices.end());
        for (int idx : disc.indices)
            m.indices.push_back(base + idx);
    }
    return m;
}

ShapeMesh ShapeMesh::RadialFill(const Rect& r, float amount, int origin, SDL_Color color,
                                UvRect uv) {
    ShapeMesh m;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || r.w <= 0 || r.h <= 0)
        return m;
    Vec2 c = r.Center();
    float hw = r.w * 0.5f, hh = r.h * 0.5f;
    // Where a ray from the centre leaves the rectangle.
    auto edge = [&](float a) {
        Vec2 d = Dir(a);
        // A ray almost parallel to an axis never meets the sides across it; the huge distance
        // makes std::min choose the other pair.
        float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    // The double modulo brings negative origins into range as well: -1 becomes 3, the left side.
    float start = static_cast<float>(((origin % 4) + 4) % 4) * kPi / 2;
    float end = start + amount * 2 * kPi;
    // The rim runs along straight edges, so only the corners it passes need vertices.
    float corner = std::atan2(hw, hh);
    // Clockwise from the top-right. For a 200 by 100 rectangle they lie at about 63, 117, 243 and
    // 297 degrees.
    const float corners[] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    std::vector<float> angles{start};
    // A sweep may run past a full turn from the top, so the corners are tried again in later
    // turns. From the left side with amount 0.5 it covers 270 to 450 degrees and, in that
    // rectangle, meets corners at 297 and 423.
    for (float base : {0.0f, 2 * kPi, 4 * kPi})
        for (float k : corners)
            if (base + k > start && base + k < end)
                angles.push_back(base + k);
    angles.push_back(end);
    std::sort(angles.begin(), angles.end());
    std::vector<Vec2> rim;
    for (float a : angles)
        rim.push_back(edge(a));
    // The fan stays open because the sweep has two straight edges at the centre; at amount 1 its
    // first and last rim points coincide, which closes it anyway. Using the whole rectangle as uv
    // frame keeps the picture in place as the amount changes.
    m.AddFan(c, rim, color, false, &r, uv);
    return m;
}

void ShapeMesh::Rotate(Vec2 pivot, float degrees) {
    if (degrees == 0.0f)
        return;
    float rad = degrees * kPi / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    for (auto& v : vertices) {
        float x = v.position.x - pivot.x, y = v.position.y - pivot.y;
        v.position = {pivot.x + x * cs - y * sn, pivot.y + x * sn + y * cs};
    }
}

}  // namespace engine
