/*
 * Walks the canvases in draw order, collects each object that is a target under the point, and
 * reverses the list so the topmost comes first. Masks and canvas groups are applied on the way
 * down: a mask that misses the point cuts off the subtree, while the groups' verdict travels in a
 * stack that mirrors the path from the canvas to the current object.
 */
#include "engine/ui/Raycaster.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// Layers outside 0..31 have no bit in the mask, so they never match, even with a full mask.
bool OnLayer(const GameObject& o, unsigned mask) {
    const int layer = o.Layer();
    if (layer < 0 || layer >= 32)
        return false;
    return (mask & Layers::Mask(layer)) != 0;
}

bool ClipsOut(ComponentKinds& kinds, const GameObject& o, Vec2 point) {
    for (const auto& comp : o.Components())
        if (!comp->IsDestroyed() && comp->Enabled() && kinds.Is<RectMask>(*comp) &&
            !o.Transform().ScreenRect().Contains(point))
            return true;
    return false;
}

// Whether rays pass this object's own groups, given what the groups above decided.
bool GroupsPass(ComponentKinds& kinds, const GameObject& o, bool passAbove) {
    bool pass = passAbove;
    for (const auto& comp : o.Components()) {
        if (comp->IsDestroyed() || !comp->Enabled() || !kinds.Is<CanvasGroup>(*comp))
            continue;
        const auto* g = static_cast<const CanvasGroup*>(comp.get());
        // Starting again from true drops the verdict from above, and that of earlier groups on
        // this object. Under a blocking parent, such a group with blocksRaycasts set lets rays
        // through again.
        if (g->ignoreParentGroups)
            pass = true;
        pass = pass && g->blocksRaycasts;
    }
    return pass;
}

// One passing graphic is enough, so an object with several is reported once.
bool IsTarget(ComponentKinds& kinds, const GameObject& o, Vec2 point) {
    for (const auto& comp : o.Components()) {
        if (comp->IsDestroyed() || !comp->Enabled() || !kinds.Is<Graphic>(*comp))
            continue;
        // The walk only reaches active objects, so enabled is enough here.
        const auto* g = static_cast<const Graphic*>(comp.get());
        if (g->raycastTarget && g->HitTest(point))
            return true;
    }
    return false;
}

// A canvas drawn in its own turn still sits under its ancestors' masks and groups.
bool AncestorsAdmit(ComponentKinds& kinds, const GameObject& canvasObject, Vec2 point) {
    // Starts at the parent because the walk in CastAll tests the canvas object's own masks and
    // groups.
    const GameObject* parent = canvasObject.Parent();
    if (!parent)
        return true;
    if (!CanvasGroup::AllowsRaycasts(*parent))
        return false;
    for (const GameObject* o = parent; o; o = o->Parent())
        if (ClipsOut(kinds, *o, point))
            return false;
    return true;
}

}  // namespace

std::vector<RaycastHit> Raycaster::CastAll(Engine& engine, Vec2 point, unsigned layerMask) {
    std::vector<RaycastHit> hits;
    std::vector<bool> passStack;  // one entry per object being visited
    ComponentKinds& kinds = engine.Events().Kinds();
    for (Canvas* canvas : DrawOrder::Canvases(engine)) {
        GameObject& root = canvas->Object();
        if (!AncestorsAdmit(kinds, root, point))
            continue;
        const bool passAbove = !root.Parent() || CanvasGroup::AllowsRaycasts(*root.Parent());
        // The seed gives the canvas object a verdict to read from back(), as every deeper object
        // reads its parent's.
        passStack.assign(1, passAbove);
        DrawOrder::Visit(
            *canvas,
            [&](GameObject& o) {
                const bool pass = GroupsPass(kinds, o, passStack.back());
                // Tested before the object's own mask, which governs only what lies below it. A
                // blocked object is not a hit, but its children are still visited, as one may
                // ignore parent groups.
                if (pass && OnLayer(o, layerMask) && IsTarget(kinds, o, point))
                    hits.push_back({&o, point, 0});
                // Returns before the push, so the stack stays balanced only if Visit skips the
                // closing callback for a refused object.
                if (ClipsOut(kinds, o, point))
                    return false;
                passStack.push_back(pass);
                return true;
            },
            [&](GameObject&) { passStack.pop_back(); });
    }
    // Hits collected as A, B, C become C, B, A with depths 0, 1, 2.
    std::reverse(hits.begin(), hits.end());
    for (std::size_t i = 0; i < hits.size(); ++i)
        hits[i].depth = static_cast<int>(i);
    return hits;
}

}  // namespace engine
