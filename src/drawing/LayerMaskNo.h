/*
 * Derives each raycast mask from its layer number, so the two lists cannot drift apart when a
 * layer moves.
 */
#pragma once

#include "drawing/LayerNo.h"
#include "engine/Layers.h"

namespace qb {

// Raycast masks of the layers in LayerNo (one bit per layer).
struct LayerMaskNo {
    static constexpr unsigned DEFAULT = engine::Layers::Mask(LayerNo::DEFAULT);
    static constexpr unsigned TRANSPARENT_FX = engine::Layers::Mask(LayerNo::TRANSPARENT_FX);
    static constexpr unsigned IGNORE_RAYCAST = engine::Layers::Mask(LayerNo::IGNORE_RAYCAST);
    static constexpr unsigned WATER = engine::Layers::Mask(LayerNo::WATER);
    static constexpr unsigned UI = engine::Layers::Mask(LayerNo::UI);
    static constexpr unsigned DRAWABLE = engine::Layers::Mask(LayerNo::DRAWABLE);
    static constexpr unsigned CORRECT_AREA = engine::Layers::Mask(LayerNo::CORRECT_AREA);
};

// Pins two masks at compile time: 512 is bit 9 and 256 is bit 8, so renumbering either layer stops
// the build here.
static_assert(LayerMaskNo::CORRECT_AREA == 512 && LayerMaskNo::DRAWABLE == 256);

}  // namespace qb
