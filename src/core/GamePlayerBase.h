#pragma once

#include "engine/Component.h"

namespace qb {

// Base of the game's player components; it adds nothing of its own.
class GamePlayerBase : public engine::Component {};

}  // namespace qb
