#pragma once

#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture shown through a uv window: either a sprite resource or pixels made at run time
// (a decoded animation frame). `uvRect` picks the part shown, in fractions of the picture from
// its top-left corner; beyond 0..1 the picture repeats, so moving the window scrolls a strip.
class RawImage : public Graphic {
public:
    std::string texture;                       // sprite path without extension
    std::shared_ptr<const PixelImage> pixels;  // shown instead of `texture` when set
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void OnRender(RenderContext& ctx) override;
};

}  // namespace engine
