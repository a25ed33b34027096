#pragma once

#include "engine/Component.h"

namespace engine {

// Marks a subtree that seldom changes (a backdrop, a pop-up's card). Renderers that can draw
// it once into a texture copy that texture each frame until anything the subtree draws
// changes (a transform, a colour, a text, a sprite); the subtree stays the one source of what
// is shown. While it keeps changing it is drawn directly, so an animation costs no more than
// without the layer.
class CachedLayer : public Component {};

}  // namespace engine
