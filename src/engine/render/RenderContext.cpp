/*
 * Measures a text block and places it in its box. Callers can pass the size from DrawnTextSize to
 * AlignedTextRect.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

namespace engine {

Vec2 RenderContext::DrawnTextSize(const TextDraw& draw) {
    if (draw.text.empty())
        return {0, 0};
    const float maxWidth = draw.wrap ? draw.rect.w : 0.0f;
    float size = draw.fontSize;
    Vec2 measured = MeasureText(draw.text, size, draw.bold, maxWidth);
    if (!draw.autoSize)
        return measured;
    const float minSize = std::min(draw.minSize, draw.fontSize);
    auto fits = [&draw](Vec2 m) { return m.x <= draw.rect.w + 0.5f && m.y <= draw.rect.h + 0.5f; };
    // The step is clamped, so the last try is exactly minSize: 12.5 with a minimum of 10 tries
    // 11.5, 10.5, 10. Text too big even then keeps its overflowing measure.
    while (size > minSize && !fits(measured)) {
        size = std::max(minSize, size - 1.0f);
        measured = MeasureText(draw.text, size, draw.bold, maxWidth);
    }
    return measured;
}

Rect AlignedTextRect(const TextDraw& draw, Vec2 size) {
    const Rect& box = draw.rect;
    // A block 40 wide in a box 100 wide at x = 10 starts at 10, 40 or 70.
    const float x = draw.alignH == TextAlignH::Left     ? box.x
                    : draw.alignH == TextAlignH::Center ? box.x + (box.w - size.x) * 0.5f
                                                        : box.x + box.w - size.x;
    const float y = draw.alignV == TextAlignV::Top      ? box.y
                    : draw.alignV == TextAlignV::Middle ? box.y + (box.h - size.y) * 0.5f
                                                        : box.y + box.h - size.y;
    return {x, y, size.x, size.y};
}

}  // namespace engine
