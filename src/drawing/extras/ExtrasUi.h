#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "ui/CardParts.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

// The look of the drawing extras' panels, and the few pieces they are built from: flat cream
// cards on a dimmed screen, dark-brown ink, pastel accents, round pill buttons. The ink, card and
// label pieces are the game's shared card parts.
class ExtrasUi {
public:
    static constexpr engine::Color kInk = card::kInk;
    static constexpr engine::Color kSoftInk = card::kSoftInk;
    static constexpr engine::Color kCard = card::kCard;
    static constexpr engine::Color kCardEdge = card::kCardEdge;
    static constexpr engine::Color kDim = card::kDim;
    static constexpr engine::Color kSun = card::kSun;
    static constexpr engine::Color kMint = engine::Color::Hex(0xBFE8D2);
    static constexpr engine::Color kCoral = engine::Color::Hex(0xF4A28C);
    static constexpr engine::Color kSky = engine::Color::Hex(0xA9D6F2);
    static constexpr engine::Color kOrange = engine::Color::Hex(0xF2A541);
    static constexpr engine::Color kWhite = engine::Color::White();

    // A plain rounded rectangle, placed by its centre relative to the parent's anchor point.
    static engine::Image* RoundRect(engine::GameObject* parent, const std::string& name,
                                    engine::Color color, engine::Vec2 anchor, engine::Vec2 position,
                                    engine::Vec2 size, float radius);
    static engine::Text* Label(engine::GameObject* parent, const std::string& name,
                               const std::string& text, float fontSize, engine::Color color,
                               bool bold = true);
    // The same, its text from the text tables by key, following the language.
    static engine::Text* KeyedLabel(engine::GameObject* parent, const std::string& name,
                                    const std::string& key, float fontSize, engine::Color color,
                                    bool bold = true);
    // A pill button with a centred label.
    static engine::Button* Pill(engine::GameObject* parent, const std::string& name,
                                const std::string& label, engine::Color color, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size, float fontSize = 52);
    // The same, its label from the text tables by key.
    static engine::Button* KeyedPill(engine::GameObject* parent, const std::string& name,
                                     const std::string& key, engine::Color color,
                                     engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                     float fontSize = 52);
    // The label of a pill, to move it aside for an icon or to fill it in.
    static engine::Text* PillLabel(engine::Button* pill);
    // A round icon button filling `slot` (the sprite is drawn on a white disc).
    static engine::Button* RoundIcon(engine::GameObject* slot, const std::string& name,
                                     const std::string& sprite);
    // A full-screen dimmed layer that swallows taps, with a centred card on it. Returns the
    // card; the layer is the card's parent.
    static engine::Image* DimmedCard(engine::GameObject* parent, const std::string& name,
                                     engine::Vec2 cardSize);
    // The card's title (the text of `titleKey`) across its top and the round close button at
    // its top-right corner.
    static engine::Button* CardHeader(engine::GameObject* card, const std::string& titleKey,
                                      const std::string& closeName);
};

}  // namespace qb
