/*
 * Copies the component's text and style into one text draw per render call, placed in the object's
 * current screen rect.
 */
#include "app/BootText.h"

#include "engine/GameObject.h"
#include "engine/render/RenderContext.h"

namespace app {

void BootText::OnRender(engine::RenderContext& context) {
    engine::TextDraw draw;
    draw.text = text;
    draw.rect = Object().Transform().ScreenRect();
    draw.fontSize = fontSize;
    draw.color = color;
    draw.bold = bold;
    context.DrawText(draw);
}

}  // namespace app
