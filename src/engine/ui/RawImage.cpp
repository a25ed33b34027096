#include "engine/ui/RawImage.h"

#include "engine/RectTransform.h"

namespace engine {

void RawImage::OnRender(RenderContext& ctx) {
    if (!pixels && texture.empty())
        return;  // nothing to show yet (a clip still loading): draw nothing, not a white box
    const RectTransform& t = Transform();
    SpriteDraw draw;
    draw.sprite = texture;
    draw.pixels = pixels.get();
    draw.dst = t.ScreenRect();
    draw.tint = DrawColor();
    draw.rotation = t.rotation;
    draw.pivot = t.pivot;
    draw.uv = uvRect;
    ctx.DrawSprite(draw);
}

}  // namespace engine
