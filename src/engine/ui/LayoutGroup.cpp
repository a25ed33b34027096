/*
 * Supplies what concrete groups share: which children take part, what size each asks for, and how
 * a computed rectangle is written to a child. A parent reads the size a nested group stored in its
 * own measuring pass, so children must be measured first.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*> out;
    const GameObject& self = Object();
    ComponentKinds& kinds = KindsOf(self);
    out.reserve(self.ChildCount());
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject* child = self.Child(i);
        if (!child->ActiveSelf() || child->IsDestroyed())
            continue;
        if (const auto* e = kinds.Get<LayoutElement>(*child); e && e->Enabled() && e->ignoreLayout)
            continue;
        out.push_back(child);
    }
    return out;
}

Vec2 LayoutGroup::InnerSize() const {
    const Vec2 size = Transform().Size();
    // Goes negative when the padding exceeds the rectangle; SetChildRect clamps sizes, not this.
    return {size.x - padding.Horizontal(), size.y - padding.Vertical()};
}

Vec2 LayoutGroup::PreferredOf(const GameObject& child) {
    Vec2 pref;
    ComponentKinds& kinds = KindsOf(child);
    if (const auto* group = kinds.Get<LayoutGroup>(child); group && group->Enabled())
        pref = group->PreferredSize();
    // Comes after the group so the element wins per axis: width 50 and height -1 over a 200x80
    // group give 50x80.
    if (const auto* e = kinds.Get<LayoutElement>(child); e && e->Enabled()) {
        if (e->preferredWidth >= 0)
            pref.x = e->preferredWidth;
        if (e->preferredHeight >= 0)
            pref.y = e->preferredHeight;
    }
    return pref;
}

void LayoutGroup::SetChildRect(GameObject& child, Vec2 topLeft, Vec2 size) {
    RectTransform& t = child.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 0};
    t.sizeDelta = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    // Uses the clamped size: left 10, width 100 and pivot 0.5 put the pivot at 60.
    t.anchoredPosition = topLeft + t.sizeDelta.Scaled(t.pivot);
}

}  // namespace engine
