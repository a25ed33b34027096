#pragma once

#include <string_view>

#include "engine/Vec2.h"

namespace engine {

class GameObject;

// Hints for the renderer: sprites a screen is about to show, so it can rasterise them ahead
// instead of in the frame that first draws them. Without a renderer they do nothing.
namespace SpritePrefetch {

// Every sprite of the images under `root`, inactive ones included, at the size each has now.
// Returns how many were hinted.
int Subtree(const GameObject& root);

// One sprite for a box of `size` reference pixels.
void Sprite(std::string_view sprite, Vec2 size, bool preserveAspect = false);

}  // namespace SpritePrefetch
}  // namespace engine
