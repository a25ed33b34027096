#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace app {

// A flat rounded rectangle filling its object's rect.
class BootPanel : public engine::Component {
public:
    BootPanel(engine::Color colour, float cornerRadius) : color(colour), radius(cornerRadius) {}
    engine::Color color;
    float radius;

    void OnRender(engine::RenderContext& context) override;
};

}  // namespace app
