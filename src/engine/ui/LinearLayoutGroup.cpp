/*
 * Places children one after another on a main axis and aligns them on the cross axis; rows and
 * columns share the code by indexing x as 0 and y as 1. Measure reports the size the children
 * need, while ArrangePass works out the child sizes again and fits them to the actual inner
 * rectangle.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// On a controlled axis, a child with neither an enabled group nor a set preference gets 0.
Vec2 LinearLayoutGroup::ChildSize(const GameObject& child) const {
    const Vec2 own = child.Transform().Size();
    const Vec2 pref = PreferredOf(child);
    return {Controls(0) ? pref.x : own.x, Controls(1) ? pref.y : own.y};
}

Vec2 LinearLayoutGroup::Measure() const {
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const auto children = LayoutChildren();
    float sum = 0;
    float widest = 0;
    for (const GameObject* c : children) {
        const Vec2 s = ChildSize(*c);
        sum += At(s, main);
        widest = std::max(widest, At(s, cross));
    }
    // The guard matters because size() - 1 is unsigned and would wrap to a huge number for an
    // empty group.
    if (!children.empty())
        sum += spacing * static_cast<float>(children.size() - 1);
    Vec2 pref;
    At(pref, main) = sum + (main == 0 ? padding.Horizontal() : padding.Vertical());
    At(pref, cross) = widest + (cross == 0 ? padding.Horizontal() : padding.Vertical());
    return pref;
}

void LinearLayoutGroup::ArrangePass() {
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const auto children = LayoutChildren();
    if (children.empty())
        return;
    const Vec2 inner = InnerSize();
    const Vec2 align = AlignmentFraction(childAlignment);
    const Vec2 start{padding.left, padding.top};
    const float count = static_cast<float>(children.size());

    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    float total = spacing * (count - 1);
    for (const GameObject* c : children) {
        sizes.push_back(ChildSize(*c));
        total += At(sizes.back(), main);
    }
    // Inner 210 with two children of 50 and spacing 10 leaves 100, so expanding makes two slots of
    // 100.
    const float surplus = At(inner, main) - total;
    // Expanding spreads the surplus over the slots; otherwise the row moves as one block.
    const float share = Expands(main) && surplus > 0 ? surplus / count : 0;
    // Without a share, a surplus of 60 at fraction 0.5 starts the block 30 in; a negative surplus
    // lets it overflow by the same rule.
    float cursor = At(start, main) + (share > 0 ? 0 : surplus * At(align, main));

    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        Vec2 topLeft;
        const float slot = At(size, main) + share;
        if (Controls(main))
            At(size, main) = slot;
        // A controlled child fills its slot, so the offset is 0; an uncontrolled 50 in a slot of
        // 100 at fraction 0.5 moves by 25.
        At(topLeft, main) = cursor + (slot - At(size, main)) * At(align, main);
        if (Controls(cross) && Expands(cross))
            At(size, cross) = At(inner, cross);
        At(topLeft, cross) =
            At(start, cross) + (At(inner, cross) - At(size, cross)) * At(align, cross);
        SetChildRect(*children[i], topLeft, size);
        cursor += slot + spacing;
    }
}

}  // namespace engine
