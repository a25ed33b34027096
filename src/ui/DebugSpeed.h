#pragma once

#include "engine/Component.h"

namespace qb {

// Marks the debug speed control on authored screens, so tools can find it by type. It has no
// behaviour of its own.
class DebugSpeed : public engine::Component {};

}  // namespace qb
