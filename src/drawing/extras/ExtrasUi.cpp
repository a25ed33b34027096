/*
 * Builds the shared look of the extras' screens: labels, pill buttons, round icons and the dimmed
 * card with its header. The methods build on each other and give their children fixed names, some
 * of which are used to find them again. They set up looks only; click listeners are left to the
 * caller.
 */
#include "drawing/extras/ExtrasUi.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/LocalizedLabel.h"

namespace qb {

engine::Image* ExtrasUi::RoundRect(engine::GameObject* parent, const std::string& name,
                                   engine::Color color, engine::Vec2 anchor, engine::Vec2 position,
                                   engine::Vec2 size, float radius) {
    return card::Shape(parent, name, color, anchor, position, size, radius);
}

engine::Text* ExtrasUi::Label(engine::GameObject* parent, const std::string& name,
                              const std::string& text, float fontSize, engine::Color color,
                              bool bold) {
    engine::Text* label = card::Label(parent, name, fontSize, color, bold);
    label->text = text;
    return label;
}

engine::Text* ExtrasUi::KeyedLabel(engine::GameObject* parent, const std::string& name,
                                   const std::string& key, float fontSize, engine::Color color,
                                   bool bold) {
    return card::KeyedLabel(parent, name, key, fontSize, color, bold);
}

engine::Button* ExtrasUi::Pill(engine::GameObject* parent, const std::string& name,
                               const std::string& label, engine::Color color, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, float fontSize) {
    engine::Button* button =
        engine::UiFactory::CreateButton(parent, name, {}, size, color, "sprites/ui/button");
    button->Object().Transform().Place(anchor, position, size);
    // PillLabel finds this child by the name "Label", so both must change together.
    engine::Text* text = Label(&button->Object(), "Label", label, fontSize, kInk);
    // The button sprite's lip takes the bottom eighth; centre the label on the face.
    text->Object().Transform().Stretch(24, 0, 24, size.y * 0.12f);
    return button;
}

engine::Button* ExtrasUi::KeyedPill(engine::GameObject* parent, const std::string& name,
                                    const std::string& key, engine::Color color,
                                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                    float fontSize) {
    // Made with an empty text; the key then supplies it through LocalizedLabel.
    engine::Button* button = Pill(parent, name, {}, color, anchor, position, size, fontSize);
    if (engine::Text* label = PillLabel(button))
        LocalizedLabel::Keyed(*label, key);
    return button;
}

// Null when the pill has no child named "Label" or that child has no Text. The pill itself must
// not be null.
engine::Text* ExtrasUi::PillLabel(engine::Button* pill) {
    engine::GameObject* label = pill->Object().Find("Label");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Button* ExtrasUi::RoundIcon(engine::GameObject* slot, const std::string& name,
                                    const std::string& sprite) {
    // Read once, at the call: the button is stretched over the slot, but the icon is created at
    // 0.7 of the size found here, 140 for a slot of 200. The slot must therefore have its size
    // first.
    const engine::Vec2 size = slot->Transform().Size();
    engine::Button* button =
        engine::UiFactory::CreateButton(slot, name, {}, size, kWhite, "sprites/ui/circle");
    button->Object().Transform().Stretch();
    engine::Image* icon =
        engine::UiFactory::CreateImage(&button->Object(), "icon", kWhite, sprite, size * 0.7f);
    // Lets taps on the picture reach the button behind it.
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    return button;
}

engine::Image* ExtrasUi::DimmedCard(engine::GameObject* parent, const std::string& name,
                                    engine::Vec2 cardSize) {
    // The dim carries the given name and holds the card. The card is what is returned, so a caller
    // reaches the dim as the card's parent.
    engine::Image* dim = engine::UiFactory::CreateImage(parent, name, kDim);
    dim->Object().Transform().Stretch();
    dim->raycastTarget = true;  // taps on the dimmed screen go nowhere
    // A soft drop under the card, then the card itself: flat rounded shapes keep their corners
    // at any size, where a stretched picture would not.
    RoundRect(&dim->Object(), "cardShadow", kInk.WithAlpha(0.18f), {0.5f, 0.5f}, {0, 14}, cardSize,
              64);
    engine::Image* card =
        RoundRect(&dim->Object(), "card", kCard, {0.5f, 0.5f}, {0, 0}, cardSize, 64);
    card->raycastTarget = true;
    // The card and its cells sit still between taps and scrolls: drawn once, then copied.
    card->Object().AddComponent<engine::CachedLayer>();
    RoundRect(&card->Object(), "cardEdge", kCardEdge, {0.5f, 0.5f}, {0, 0},
              cardSize - engine::Vec2{28, 28}, 50);
    RoundRect(&card->Object(), "cardFace", kCard, {0.5f, 0.5f}, {0, 0},
              cardSize - engine::Vec2{40, 40}, 44);
    return card;
}

// Title and close button have fixed sizes and offsets, so the card must be wide enough for both.
// The button is returned without a listener; for the album, CollectionList adds it.
engine::Button* ExtrasUi::CardHeader(engine::GameObject* card, const std::string& titleKey,
                                     const std::string& closeName) {
    engine::Text* heading = KeyedLabel(card, "title", titleKey, 76, kInk);
    heading->Object().Transform().Place({0.5f, 0.0f}, {0, 110}, {620, 110});
    engine::Button* close = engine::UiFactory::CreateButton(card, closeName, {}, {112, 112}, kCoral,
                                                            "sprites/ui/circle");
    close->Object().Transform().Place({1.0f, 0.0f}, {-96, 96}, {112, 112});
    engine::Text* cross = Label(&close->Object(), "Label", "\u00d7", 84, kWhite);
    // The inset of 8 at the bottom lifts the cross a little above the circle's centre.
    cross->Object().Transform().Stretch(0, 0, 0, 8);
    return close;
}

}  // namespace qb
