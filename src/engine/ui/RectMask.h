#pragma once

#include "engine/Component.h"

namespace engine {

// Clips the drawing of its descendants to its rectangle, and the pointer rays that reach them:
// a point outside the mask never hits anything below it.
class RectMask : public Component {
public:
    void OnRender(RenderContext& ctx) override;
    void OnRenderPost(RenderContext& ctx) override;
};

}  // namespace engine
