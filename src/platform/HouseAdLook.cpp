/*
 * Builds the basic pieces of a house ad, with the UI factory creating each object and these
 * helpers setting its placement and style. Tag is built on Rounded, so a pill has the same
 * placement rules as other shapes. Shapes are excluded from raycasts. The returned pointers let
 * the caller adjust a piece further.
 */
#include "platform/HouseAdLook.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace platform::HouseAdLook {

engine::Image* Rounded(engine::GameObject* parent, const std::string& name, engine::Color color,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                       float radius) {
    // The position passed here is only a placeholder; Place then sets anchor, position and size
    // together.
    engine::Image* image = engine::UiFactory::CreateImage(parent, name, color, {}, size);
    image->Object().Transform().Place(anchor, position, size);
    image->cornerRadius = radius;
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 box, bool bold) {
    engine::Text* label = engine::UiFactory::CreateText(parent, name, text, size, color);
    label->Object().Transform().Place(anchor, position, box);
    label->bold = bold;
    return label;
}

engine::Text* Tag(engine::GameObject* parent, const std::string& name, const std::string& text,
                  float size, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box) {
    // A radius of half the height makes the ends semicircular: a box 40 high gets 20. The text
    // becomes a child of the pill, not of the parent.
    engine::Image* pill = Rounded(parent, name + "Pill", kTag, anchor, position, box, box.y / 2);
    engine::Text* label =
        engine::UiFactory::CreateText(&pill->Object(), name, text, size, kSoftInk);
    label->bold = true;
    return label;
}

}  // namespace platform::HouseAdLook
