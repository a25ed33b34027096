/*
 * Draws the panel as one tinted sprite, reading rect, colour and radius afresh on each render
 * call.
 */
#include "app/BootPanel.h"

#include "engine/GameObject.h"
#include "engine/render/RenderContext.h"

namespace app {

void BootPanel::OnRender(engine::RenderContext& context) {
    engine::SpriteDraw draw;
    draw.dst = Object().Transform().ScreenRect();
    draw.tint = color;
    draw.cornerRadius = radius;
    context.DrawSprite(draw);
}

}  // namespace app
