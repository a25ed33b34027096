#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/RenderContext.h"

namespace engine {

// A render context that draws nothing: it sums up what it is asked to draw as a fingerprint
// (equal fingerprints, equal pictures) and the area the drawing covers. A cached layer
// compares fingerprints to know whether its texture still shows its subtree. Text is measured
// by the real context, so the covered area includes text running past its rectangle.
class DrawRecorder final : public RenderContext {
public:
    explicit DrawRecorder(RenderContext& measurer) : measurer_(measurer) {}

    std::uint64_t Fingerprint() const { return hash_; }
    // Reference pixels covered by the drawing (anti-aliased rims included); nullopt when
    // nothing was drawn.
    std::optional<Rect> Bounds() const;
    int Calls() const { return calls_; }

    void DrawSprite(const SpriteDraw& draw) override;
    void DrawText(const TextDraw& draw) override;
    Vec2 MeasureText(std::string_view text, float fontSize, bool bold, float maxWidth) override {
        return measurer_.MeasureText(text, fontSize, bold, maxWidth);
    }
    void DrawPolyline(std::span<const Vec2> points, float width, Color color) override;
    void DrawCircle(Vec2 center, float radius, Color color) override;
    void DrawGeometry(TextureId texture, std::span<const GeometryVertex> vertices,
                      std::span<const int> indices) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void PushAlpha(float alpha) override;
    void PopAlpha() override;

private:
    void Mix(const void* bytes, std::size_t size);
    template <typename T>
    void Mix(const T& value) {
        Mix(&value, sizeof value);
    }
    void Mix(std::string_view text);
    void Mix(Color c);
    void Mix(const Rect& r);
    void Mix(Vec2 v);
    void Cover(float x0, float y0, float x1, float y1);
    // `r` turned by `degrees` about `pivot`, grown by `margin`.
    void CoverTurned(const Rect& r, float degrees, Vec2 pivot, float margin);

    RenderContext& measurer_;
    std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a offset basis
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    bool covered_ = false;
    int calls_ = 0;
};

}  // namespace engine
