#pragma once

#include "core/GameLayers.h"
#include "engine/Layers.h"

namespace qb {

// The object layers the game uses, the engine's built-in ones included. The answer area of a
// stage sits on CORRECT_AREA; the drawing surface on DRAWABLE.
struct LayerNo {
    static constexpr int DEFAULT = engine::Layers::Default;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = engine::Layers::UI;
    static constexpr int DRAWABLE = GameLayers::Drawable;
    static constexpr int CORRECT_AREA = GameLayers::CorrectArea;
};

}  // namespace qb
