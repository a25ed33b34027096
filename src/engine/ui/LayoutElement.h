#pragma once

#include "engine/Component.h"

namespace engine {

// Overrides what a layout group reads from a child: its preferred size (negative = unset) and
// whether it takes part at all.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace engine
