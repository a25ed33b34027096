#pragma once

#include <vector>

#include "engine/Vec2.h"
#include "engine/ui/ChildAlignment.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Padding.h"

namespace engine {

class GameObject;

// Base of the groups that place their active children (anchors top-left, position and size).
// Children with a LayoutElement that ignores layout are left alone.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // Padding plus the children, as measured by the last rebuild.
    Vec2 PreferredSize() const { return preferred_; }
    // Measures now (the measuring pass; also used by a fitter after it changed our width).
    void MeasurePass() override { preferred_ = Measure(); }

    // The size a parent group that controls a child's size gives it: a LayoutElement's
    // preferred size, else a nested group's preferred size, else 0.
    static Vec2 PreferredOf(const GameObject& child);
    // Puts `child` at `topLeft` (in this object's frame) with `size`, keeping its pivot.
    static void SetChildRect(GameObject& child, Vec2 topLeft, Vec2 size);

protected:
    virtual Vec2 Measure() const = 0;
    std::vector<GameObject*> LayoutChildren() const;
    // This object's rectangle minus the padding.
    Vec2 InnerSize() const;

private:
    Vec2 preferred_;
};

}  // namespace engine
