/*
 * Sets sizeDelta so that each fitted axis ends up at its preferred size, after taking off what the
 * anchors already draw from the parent.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

Vec2 ParentSize(const GameObject& o) {
    if (const GameObject* p = o.Parent())
        return p->Transform().Size();
    return {RectTransform::kReferenceWidth, RectTransform::kReferenceHeight};
}

}  // namespace

void ContentSizeFitter::MeasurePass() {
    RectTransform& t = Transform();
    const Vec2 parent = ParentSize(Object());
    LayoutGroup* group = Object().GetComponent<LayoutGroup>();
    auto preferred = [&] {
        return group ? group->PreferredSize() : LayoutGroup::PreferredOf(Object());
    };

    // Width first: a group's preferred height may depend on its width (a flexible grid).
    if (horizontalFit == Fit::PreferredSize) {
        // With a parent 400 wide, anchors from 0 to 0.5 and a preferred width of 300, this gives
        // 300 - 200 = 100.
        t.sizeDelta.x = preferred().x - parent.x * (t.anchorMax.x - t.anchorMin.x);
        // Measures again at the new width before the height is read.
        if (group && group->IsActiveAndEnabled())
            group->MeasurePass();
    }
    if (verticalFit == Fit::PreferredSize)
        t.sizeDelta.y = preferred().y - parent.y * (t.anchorMax.y - t.anchorMin.y);
}

}  // namespace engine
