/*
 * Turns draw calls into a running hash and a bounding box in place of pixels. A draw method counts
 * the call, mixes an op tag and its arguments into hash_, then widens the box through Cover,
 * directly or by way of CoverTurned. Clip and alpha calls touch only the hash. Both results build
 * up from construction and nothing here resets them, so one recorder stands for one sequence of
 * calls.
 */
#include "engine/render/DrawRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelImage.h"

namespace engine {
namespace {
// Anti-aliased edges reach about a pixel past the shape.
constexpr float kRim = 2.0f;

// Mixed in ahead of the arguments, so that two kinds of call with the same argument bytes still
// hash differently.
enum class Op : std::uint8_t {
    Sprite,
    Text,
    Polyline,
    Circle,
    Geometry,
    Clip,
    Unclip,
    Alpha,
    Unalpha
};
}  // namespace

void DrawRecorder::Mix(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= p[i];
        hash_ *= 1099511628211ull;  // FNV-1a prime
    }
}

void DrawRecorder::Mix(std::string_view text) {
    // The length goes first so that neighbouring strings cannot run together: "ab" then "c" hashes
    // other bytes than "a" then "bc".
    Mix(text.size());
    Mix(text.data(), text.size());
}

void DrawRecorder::Mix(Color c) {
    Mix(c.r), Mix(c.g), Mix(c.b), Mix(c.a);
}

void DrawRecorder::Mix(const Rect& r) {
    Mix(r.x), Mix(r.y), Mix(r.w), Mix(r.h);
}

void DrawRecorder::Mix(Vec2 v) {
    Mix(v.x), Mix(v.y);
}

std::optional<Rect> DrawRecorder::Bounds() const {
    if (!covered_)
        return std::nullopt;
    return Rect{x0_, y0_, x1_ - x0_, y1_ - y0_};
}

void DrawRecorder::Cover(float x0, float y0, float x1, float y1) {
    // Written as negated comparisons so that a NaN edge is rejected along with an empty or
    // inverted box; either would spoil the min and max below.
    if (!(x1 > x0) || !(y1 > y0))
        return;
    if (!covered_) {
        x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
        covered_ = true;
        return;
    }
    x0_ = std::min(x0_, x0), y0_ = std::min(y0_, y0);
    x1_ = std::max(x1_, x1), y1_ = std::max(y1_, y1);
}

void DrawRecorder::CoverTurned(const Rect& r, float degrees, Vec2 pivot, float margin) {
    if (degrees == 0.0f) {
        Cover(r.x - margin, r.y - margin, r.x + r.w + margin, r.y + r.h + margin);
        return;
    }
    const float rad = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // The box is taken around the four turned corners. A 10 by 4 rect at the origin, turned 90
    // degrees about (5, 2), covers x 3 to 7 and y -3 to 7 before the margin.
    for (Vec2 corner : {r.Min(), Vec2{r.x + r.w, r.y}, r.Max(), Vec2{r.x, r.y + r.h}}) {
        const Vec2 d = corner - pivot;
        const Vec2 p{pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    Cover(x0 - margin, y0 - margin, x1 + margin, y1 + margin);
}

void DrawRecorder::DrawSprite(const SpriteDraw& d) {
    ++calls_;
    Mix(Op::Sprite);
    Mix(d.sprite);
    Mix(d.dst), Mix(d.tint), Mix(d.rotation), Mix(d.pivot), Mix(d.fill), Mix(d.fillAmount);
    Mix(d.fillOrigin), Mix(d.preserveAspect), Mix(d.cornerRadius), Mix(d.uv);
    // A run-time picture is named by its id: new pixels come with a new id.
    Mix(d.pixels ? d.pixels->Id() : 0);
    // The sprite's pivot is a fraction of dst: x 100, width 40 and pivot 0.5 turn about x = 120.
    const Vec2 pivot{d.dst.x + d.dst.w * d.pivot.x, d.dst.y + d.dst.h * d.pivot.y};
    CoverTurned(d.dst, d.rotation, pivot, kRim);
}

void DrawRecorder::DrawText(const TextDraw& d) {
    ++calls_;
    Mix(Op::Text);
    Mix(d.text), Mix(d.rect), Mix(d.fontSize), Mix(d.color), Mix(d.alignH), Mix(d.alignV);
    Mix(d.wrap), Mix(d.autoSize), Mix(d.minSize), Mix(d.bold), Mix(d.font), Mix(d.rotation);
    Mix(d.outline), Mix(d.outlineWidth);
    if (d.text.empty())
        return;
    // Unwrapped text may run past its rectangle; cover the larger of the two, centred as
    // loosely as the alignments allow.
    Rect r = d.rect;
    if (!d.autoSize) {
        const Vec2 size = measurer_.MeasureText(d.text, d.fontSize, d.bold, d.wrap ? d.rect.w : 0);
        // The rect grows by the full overflow on both sides, which fits left, centred and right
        // alignment alike. Text 140 wide in a rect at x 50, width 100, gives growX 40 and covers x
        // 10 to 190. The centre stays put, so turning about d.rect.Center() remains right.
        const float growX = std::max(0.0f, size.x - r.w), growY = std::max(0.0f, size.y - r.h);
        r = {r.x - growX, r.y - growY, r.w + 2 * growX, r.h + 2 * growY};
    }
    CoverTurned(r, d.rotation, d.rect.Center(), kRim + d.outlineWidth);
}

void DrawRecorder::DrawPolyline(std::span<const Vec2> points, float width, Color color) {
    ++calls_;
    Mix(Op::Polyline);
    Mix(width), Mix(color), Mix(points.size());
    for (Vec2 p : points) {
        Mix(p);
        // Half the stroke plus the rim: width 4 reaches 2 + 2 = 4 around a point. Straight
        // segments need no extra work, since they lie inside the box around their end points.
        const float r = width * 0.5f + kRim;
        Cover(p.x - r, p.y - r, p.x + r, p.y + r);
    }
}

void DrawRecorder::DrawCircle(Vec2 center, float radius, Color color) {
    ++calls_;
    Mix(Op::Circle);
    Mix(center), Mix(radius), Mix(color);
    const float r = radius + kRim;
    Cover(center.x - r, center.y - r, center.x + r, center.y + r);
}

void DrawRecorder::DrawGeometry(TextureId texture, std::span<const GeometryVertex> vertices,
                                std::span<const int> indices) {
    ++calls_;
    Mix(Op::Geometry);
    Mix(texture), Mix(vertices.size()), Mix(indices.size());
    for (const GeometryVertex& v : vertices) {
        Mix(v.position), Mix(v.uv), Mix(v.color);
        Cover(v.position.x - kRim, v.position.y - kRim, v.position.x + kRim, v.position.y + kRim);
    }
    Mix(indices.data(), indices.size_bytes());
}

void DrawRecorder::PushClip(const Rect& rect) {
    // A clip changes the fingerprint but does not narrow the bounds, which may therefore be larger
    // than what stays visible.
    Mix(Op::Clip);
    Mix(rect);
}

void DrawRecorder::PopClip() {
    Mix(Op::Unclip);
}

void DrawRecorder::PushAlpha(float alpha) {
    Mix(Op::Alpha);
    Mix(alpha);
}

void DrawRecorder::PopAlpha() {
    Mix(Op::Unalpha);
}

}  // namespace engine
