#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace app {

// The boot screen's backdrop: a soft vertical wash with a few pale paper dots, drawn straight
// through the render context so it costs a handful of flat shapes.
class BootBackdrop : public engine::Component {
public:
    engine::Color top = engine::Color::Hex(0xFFF4E6);
    engine::Color bottom = engine::Color::Hex(0xFFE2C6);

    void OnRender(engine::RenderContext& context) override;
};

}  // namespace app
