#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Graphic::HitTest(Vec2 screenPoint) const {
    return Transform().ScreenRect().Contains(screenPoint);
}

Color Graphic::DrawColor() const {
    Color c{color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a};
    // Components draw in order; a group listed after us on our own object would otherwise
    // not fade us although it fades everything below.
    bool afterSelf = false;
    for (const auto& comp : Object().Components()) {
        if (comp.get() == this) {
            afterSelf = true;
            continue;
        }
        if (!afterSelf)
            continue;
        if (auto* group = dynamic_cast<const CanvasGroup*>(comp.get());
            group && group->IsActiveAndEnabled())
            c.a *= group->alpha;
    }
    return c;
}

}  // namespace engine
