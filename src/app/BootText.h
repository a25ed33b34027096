#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace app {

// One centred line of text filling its object's rect.
class BootText : public engine::Component {
public:
    std::string text;
    float fontSize = 48.0f;
    engine::Color color = engine::Color::Black();
    bool bold = false;

    void OnRender(engine::RenderContext& context) override;
};

}  // namespace app
