#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
