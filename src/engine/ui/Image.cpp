/*
 * Gathers the image's settings and its transform's rectangle, rotation and pivot into one sprite
 * draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/RectTransform.h"

namespace engine {

void Image::OnRender(RenderContext& ctx) {
    const RectTransform& t = Transform();
    SpriteDraw draw;
    draw.sprite = sprite;
    draw.dst = t.ScreenRect();
    draw.tint = DrawColor();
    draw.rotation = t.rotation;
    draw.pivot = t.pivot;
    draw.fill = fillMethod;
    // Clamps only the copy: a fillAmount of 1.2 is drawn as 1 and the field stays 1.2.
    draw.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    draw.fillOrigin = fillOrigin;
    draw.preserveAspect = preserveAspect;
    draw.cornerRadius = cornerRadius;
    ctx.DrawSprite(draw);
}

}  // namespace engine
