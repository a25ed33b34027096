/*
 * Pushes its screen rectangle as a clip and pops it afterwards; the calls must pair.
 */
#include "engine/ui/RectMask.h"

#include "engine/RectTransform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void RectMask::OnRender(RenderContext& ctx) {
    ctx.PushClip(Transform().ScreenRect());
}

void RectMask::OnRenderPost(RenderContext& ctx) {
    ctx.PopClip();
}

}  // namespace engine
