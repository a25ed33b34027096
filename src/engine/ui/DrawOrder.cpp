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
        if (c->IsActiveAndEnabled() && StartsTurn(*c))
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
// A nested canvas that starts its own turn is drawn in that turn, not inside its parent's.
bool StartsOwnTurnHere(const GameObject& obj) {
    for (const auto& comp : obj.Components())
        if (const auto* c = dynamic_cast<const Canvas*>(comp.get());
            c && !c->IsDestroyed() && c->Enabled() && StartsTurn(*c))
            return true;
    return false;
}

void VisitObject(GameObject& obj, const std::function<bool(GameObject&)>& enter,
                 const std::function<void(GameObject&)>& leave, bool isTurnRoot) {
    if (!obj.ActiveSelf() || obj.IsDestroyed())
        return;
    if (!isTurnRoot && StartsOwnTurnHere(obj))
        return;
    if (!enter(obj))
        return;
    for (std::size_t i = 0; i < obj.ChildCount(); ++i)
        VisitObject(*obj.Child(i), enter, leave, false);
    if (leave)
        leave(obj);
}
}  // namespace

void Visit(Canvas& canvas, const std::function<bool(GameObject&)>& enter,
           const std::function<void(GameObject&)>& leave) {
    VisitObject(canvas.Object(), enter, leave, true);
}

void Walk(Canvas& canvas, const std::function<void(GameObject&)>& enter,
          const std::function<void(GameObject&)>& leave) {
    Visit(
        canvas,
        [&enter](GameObject& o) {
            enter(o);
            return true;
        },
        leave);
}

}  // namespace engine::DrawOrder
