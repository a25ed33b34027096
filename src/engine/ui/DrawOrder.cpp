#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine::DrawOrder {

bool StartsTurn(const Canvas& canvas) {
    const GameObject* parent = canvas.Object().Parent();
    bool nested = parent && parent->GetComponentInParent<Canvas>() != nullptr;
    return !nested || canvas.overrideSorting;
}

std::vector<Canvas*> Canvases(Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : engine.FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && StartsTurn(*c)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
void WalkObject(GameObject& obj, const std::function<void(GameObject&)>& enter,
                const std::function<void(GameObject&)>& leave, bool isTurnRoot) {
    if (!obj.ActiveSelf() || obj.IsDestroyed()) return;
    if (!isTurnRoot) {
        if (const Canvas* c = obj.GetComponent<Canvas>(); c && c->Enabled() && StartsTurn(*c)) return;
    }
    enter(obj);
    for (std::size_t i = 0; i < obj.ChildCount(); ++i) WalkObject(*obj.Child(i), enter, leave, false);
    if (leave) leave(obj);
}
}  // namespace

void Walk(Canvas& canvas, const std::function<void(GameObject&)>& enter,
          const std::function<void(GameObject&)>& leave) {
    WalkObject(canvas.Object(), enter, leave, true);
}

}  // namespace engine::DrawOrder
