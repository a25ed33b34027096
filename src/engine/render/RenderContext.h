#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class PixelImage;

// How an image is cut by its fill amount.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

// Members all have defaults, so designated initialisers may name only what they set.
struct SpriteDraw {
    std::string_view
        sprite{};  // resource path without extension ("ui/button"); empty = plain colour
    Rect dst{};    // screen rectangle (reference pixels)
    Color tint = Color::White();
    float rotation = 0.0f;   // degrees clockwise around `pivot`
    Vec2 pivot{0.5f, 0.5f};  // fraction of dst
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
    bool preserveAspect = false;
    float cornerRadius = 0.0f;  // for plain-colour rectangles
    // Drawn instead of `sprite` when set (run-time pixels); the caller keeps it alive.
    const PixelImage* pixels = nullptr;
    // The part of the picture shown, in fractions of its size from its top-left corner. Values
    // beyond 0..1 repeat the picture (a scrolling strip); a zero or negative size draws nothing.
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

struct TextDraw {
    std::string_view text{};  // UTF-8; '\n' breaks lines
    Rect rect{};
    float fontSize = 48.0f;
    Color color = Color::Black();
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = true;
    bool autoSize = false;  // shrink from fontSize down to minSize until the text fits the rect
    float minSize = 10.0f;
    bool bold = false;
    std::string_view font{};  // a font family name; empty: the default family
    float rotation = 0.0f;
    Color outline = Color::Clear();  // alpha 0 = no outline
    float outlineWidth = 0.0f;
};

// Where a block of `size` lands inside draw.rect by the draw's alignments (before rotation).
Rect AlignedTextRect(const TextDraw& draw, Vec2 size);

// A texture the renderer owns (a captured screen), named by id.
using TextureId = std::uint32_t;

struct GeometryVertex {
    Vec2 position{};  // screen (reference pixels)
    Vec2 uv{};        // texture coordinates in [0, 1]
    Color color = Color::White();
};

// What drawing components see while the renderer walks the canvases.
class RenderContext {
public:
    virtual ~RenderContext() = default;

    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;
    // Size the text takes at this font size (wrapping at maxWidth when > 0).
    virtual Vec2 MeasureText(std::string_view text, float fontSize, bool bold, float maxWidth) = 0;
    // Size the text of `draw` takes as drawn: at its font size, or at the size autoSize fits
    // into its rect. This base steps the size down with MeasureText; a renderer that lays text
    // out itself answers with its own layout, font included.
    virtual Vec2 DrawnTextSize(const TextDraw& draw);
    virtual void DrawPolyline(std::span<const Vec2> points, float width, Color color) = 0;
    virtual void DrawCircle(Vec2 center, float radius, Color color) = 0;
    // Textured triangles (page turns); texture 0 draws untextured.
    virtual void DrawGeometry(TextureId texture, std::span<const GeometryVertex> vertices,
                              std::span<const int> indices) = 0;

    // Clipping (scroll views, masks), intersected with the enclosing clip.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    // Opacity multiplier for everything drawn until the matching pop (canvas groups, fades).
    virtual void PushAlpha(float alpha) = 0;
    virtual void PopAlpha() = 0;
};

}  // namespace engine
