#pragma once

#include "engine/Component.h"

namespace engine {

// A component the layout system runs: first a measuring pass, children before parents (sizes
// bubble up), then an arranging pass, parents before children (positions flow down). It takes
// part while it is active and enabled.
class LayoutController : public Component {
public:
    virtual void MeasurePass() {}
    virtual void ArrangePass() {}
    // On the same object, lower orders measure first (a group before the fitter that reads it).
    virtual int MeasureOrder() const { return 0; }

protected:
    // Subclasses that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
