#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
