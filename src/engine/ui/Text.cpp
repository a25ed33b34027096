/*
 * Turns a label's fields into a TextDraw in screen units. Drawing and measuring both go through
 * Describe, so DrawnRect measures with the same values that OnRender submits.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/RectTransform.h"

namespace engine {

float Text::ScreenFontSize() const {
    return fontSize * std::abs(Transform().LossyScale().y);
}

TextDraw Text::Describe() const {
    const RectTransform& t = Transform();
    // Only the vertical scale counts, without its sign, so a flipped label keeps a positive size:
    // fontSize 48 at a y scale of -0.5 gives 24.
    const float scale = std::abs(t.LossyScale().y);
    TextDraw draw;
    draw.text = text;
    draw.rect = t.ScreenRect();
    draw.fontSize = fontSize * scale;
    draw.color = DrawColor();
    draw.alignH = alignH;
    draw.alignV = alignV;
    draw.wrap = wrap;
    draw.autoSize = autoSize;
    draw.minSize = minSize * scale;
    draw.bold = bold;
    draw.font = font;
    draw.rotation = t.rotation;
    draw.outline = outlineColor;
    draw.outlineWidth = outlineWidth * scale;
    return draw;
}

Rect Text::DrawnRect(RenderContext& ctx) const {
    const TextDraw draw = Describe();
    return AlignedTextRect(draw, ctx.DrawnTextSize(draw));
}

void Text::OnRender(RenderContext& ctx) {
    if (text.empty())
        return;
    ctx.DrawText(Describe());
}

}  // namespace engine
