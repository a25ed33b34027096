/*
 * Decides which canvases open a drawing turn, lists them in order and walks the objects of one
 * turn. Canvases gathers them root by root in tree order and then sorts by sortOrder. Walk, Visit
 * and VisitFrom share VisitObject, which leaves out inactive or destroyed subtrees and nested
 * canvases that have their own turn.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"

namespace engine::DrawOrder {

bool StartsTurn(const Canvas& canvas) {
    const GameObject* parent = canvas.Object().Parent();
    // The search starts at the parent, so the canvas does not find itself and count as nested.
    bool nested = parent && parent->GetComponentInParent<Canvas>() != nullptr;
    return !nested || canvas.overrideSorting;
}

namespace {
void CollectCanvases(ComponentKinds& kinds, GameObject& o, std::vector<Canvas*>& out) {
    if (!o.ActiveSelf() || o.IsDestroyed())
        return;
    for (const auto& comp : o.Components())
        if (!comp->IsDestroyed() && comp->Enabled() && kinds.Is<Canvas>(*comp))
            if (auto* c = static_cast<Canvas*>(comp.get()); StartsTurn(*c))
                out.push_back(c);
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        CollectCanvases(kinds, *o.Child(i), out);
}
}  // namespace

std::vector<Canvas*> Canvases(Engine& engine) {
    std::vector<Canvas*> out;
    ComponentKinds& kinds = engine.Events().Kinds();
    for (GameObject* root : engine.Roots())
        CollectCanvases(kinds, *root, out);
    // The sort must be stable: canvases with equal sortOrder keep their tree order, so orders 1,
    // 0, 1 come out as second, first, third.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
// A nested canvas that starts its own turn is drawn in that turn, not inside its parent's.
bool StartsOwnTurnHere(const GameObject& obj) {
    ComponentKinds& kinds = KindsOf(obj);
    for (const auto& comp : obj.Components())
        if (!comp->IsDestroyed() && comp->Enabled() && kinds.Is<Canvas>(*comp) &&
            StartsTurn(static_cast<const Canvas&>(*comp)))
            return true;
    return false;
}

void VisitObject(GameObject& obj, const std::function<bool(GameObject&)>& enter,
                 const std::function<void(GameObject&)>& leave, bool isTurnRoot) {
    if (!obj.ActiveSelf() || obj.IsDestroyed())
        return;
    // The root is exempt because its own canvas normally starts a turn, and the walk would
    // otherwise end before it began.
    if (!isTurnRoot && StartsOwnTurnHere(obj))
        return;
    if (!enter(obj))
        return;
    for (std::size_t i = 0; i < obj.ChildCount(); ++i)
        VisitObject(*obj.Child(i), enter, leave, false);
    // An empty leave is allowed, and calling an empty std::function would throw.
    if (leave)
        leave(obj);
}
}  // namespace

void Visit(Canvas& canvas, const std::function<bool(GameObject&)>& enter,
           const std::function<void(GameObject&)>& leave) {
    VisitObject(canvas.Object(), enter, leave, true);
}

void VisitFrom(GameObject& root, const std::function<bool(GameObject&)>& enter,
               const std::function<void(GameObject&)>& leave) {
    VisitObject(root, enter, leave, true);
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
