#pragma once

#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its object to the preferred size of the layout group on the same object (so a scroll
// view's content grows with its children). Runs after that group measured.
class ContentSizeFitter : public LayoutController {
public:
    enum class Fit { Unconstrained, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void MeasurePass() override;
    int MeasureOrder() const override { return 1; }
};

}  // namespace engine
