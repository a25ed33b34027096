#pragma once

#include "engine/Layers.h"

namespace qb {

// The object layers the game adds to the engine's own (Default, UI): the drawing surface and
// the hidden answer areas, which raycasts of the stroke filter by.
namespace GameLayers {
inline constexpr int Drawable = 8;
inline constexpr int CorrectArea = 9;
}  // namespace GameLayers

}  // namespace qb
