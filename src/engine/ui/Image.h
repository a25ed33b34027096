#pragma once

#include <string>

#include "engine/render/RenderContext.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, without one, a plain colour rectangle) filling the object's rectangle.
class Image : public Graphic {
public:
    std::string sprite;  // resource path without extension; empty = plain colour rectangle
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool preserveAspect = false;
    float cornerRadius = 0.0f;

    void OnRender(RenderContext& ctx) override;
};

}  // namespace engine
