#pragma once

#include <string>

#include "engine/render/RenderContext.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UTF-8 label laid out inside the object's rectangle.
class Text : public Graphic {
public:
    Text() {
        raycastTarget = false;  // labels sit on buttons; they must not swallow the press
        color = Color::Black();
    }

    std::string text;
    float fontSize = 48.0f;  // reference pixels at scale 1
    bool autoSize = false;   // shrink from fontSize towards minSize until the text fits
    float minSize = 10.0f;
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool bold = false;
    // A font family name the renderer knows ("DejaVuSans", "WenQuanYiMicroHei", …); empty is
    // the default. Characters the family lacks still draw with a font that has them.
    std::string font;
    bool wrap = true;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;

    void OnRender(RenderContext& ctx) override;
    // What OnRender hands the renderer, in screen points (views into this label's strings).
    TextDraw Describe() const;
    // Where the letters land on screen as `ctx` lays them out (before rotation); empty text
    // gives an empty rectangle at the alignment point.
    Rect DrawnRect(RenderContext& ctx) const;
    // The font size on screen: fontSize times the object's accumulated scale.
    float ScreenFontSize() const;
};

}  // namespace engine
