/*
 * Pushes a clamped alpha in OnRender and pops it in OnRenderPost, so the calls must stay paired.
 * Interaction and raycast queries walk from an object up its parents until a group refuses.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

void CanvasGroup::OnRender(RenderContext& ctx) {
    ctx.PushAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void CanvasGroup::OnRenderPost(RenderContext& ctx) {
    ctx.PopAlpha();
}

namespace {
template <typename Pred>
bool AllGroupsAllow(const GameObject& object, Pred allows) {
    ComponentKinds& kinds = KindsOf(object);
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            // Disabled groups have no say, and the kind check makes the cast below valid.
            if (c->IsDestroyed() || !c->Enabled() || !kinds.Is<CanvasGroup>(*c))
                continue;
            const auto* g = static_cast<const CanvasGroup*>(c.get());
            if (!allows(*g))
                return false;
            // Tested after the group's own answer, so it shuts out only the groups further up.
            if (g->ignoreParentGroups)
                return true;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return AllGroupsAllow(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    return AllGroupsAllow(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine
