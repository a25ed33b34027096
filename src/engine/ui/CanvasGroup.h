#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;

// Fades, disables and hides from pointer rays a whole subtree at once.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    // false: Selectables below are not interactable.
    bool interactable = true;
    // false: nothing below (this object included) is hit by raycasts.
    bool blocksRaycasts = true;
    // true: groups above this one do not affect this subtree.
    bool ignoreParentGroups = false;

    void OnRender(RenderContext& ctx) override;
    void OnRenderPost(RenderContext& ctx) override;

    // Whether every enabled group on `object` and its ancestors allows interaction.
    static bool AllowsInteraction(const GameObject& object);
    // Whether every enabled group on `object` and its ancestors lets rays through to it.
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
