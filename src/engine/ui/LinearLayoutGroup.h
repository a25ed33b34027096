#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row or one column, in sibling order, `spacing` apart.
//
// On an axis the group controls, a child gets its preferred size (see PreferredOf); on one it
// does not, the child keeps its own size. Force-expand shares the free space among the
// children on the main axis (growing them when controlled, spreading their slots otherwise)
// and fills the inner size on the cross axis when controlled.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void ArrangePass() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    Vec2 Measure() const override;

private:
    // Axis 0 = x, 1 = y.
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }
    Vec2 ChildSize(const GameObject& child) const;

    bool vertical_;
};

}  // namespace engine
