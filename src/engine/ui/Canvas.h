#pragma once

#include "engine/Component.h"

namespace engine {

// Marks the root of a drawn UI tree. Canvases draw in ascending sort order (ties: scene and
// sibling order); a nested canvas with overrideSorting draws in its own turn.
class Canvas : public Component {
public:
    int sortOrder = 0;
    bool overrideSorting = false;
};

}  // namespace engine
