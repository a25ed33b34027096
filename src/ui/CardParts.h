#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb::card {

// The palette and building blocks of the game's pop-up cards (settings, more games), so every
// card is drawn alike: a dimmed screen, a cream card with a double edge, bold keyed labels and
// raised pills.
inline constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0x8A6A55);
inline constexpr engine::Color kSun = engine::Color::Hex(0xFFD66B);
inline constexpr engine::Color kCard = engine::Color::Hex(0xFFF8EE);
inline constexpr engine::Color kCardEdge = engine::Color::Hex(0xF1E2CC);
inline constexpr engine::Color kInset = engine::Color::Hex(0xF7EBDA);
inline constexpr engine::Color kDim{0.16f, 0.11f, 0.08f, 0.55f};
inline constexpr engine::Color kPink = engine::Color::Hex(0xE86F9A);
inline constexpr engine::Color kPinkLip = engine::Color::Hex(0xC2557E);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x4FA37F);
inline constexpr engine::Color kGreenLip = engine::Color::Hex(0x3A7F61);

// A rounded rectangle that takes no taps.
engine::Image* Shape(engine::GameObject* parent, const std::string& name, engine::Color color,
                     engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float radius);

// A picture that keeps its proportions inside its box and takes no presses, placed at
// `anchor` + `at` (y down).
engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, engine::Vec2 anchor, engine::Vec2 at,
                       engine::Vec2 size);

// A one-line label (bold unless asked) that shrinks to fit its parent.
engine::Text* Label(engine::GameObject* parent, const std::string& name, float size,
                    engine::Color color, bool bold = true);

// The same, its text from the text tables by key, following the language.
engine::Text* KeyedLabel(engine::GameObject* parent, const std::string& name,
                         const std::string& key, float size, engine::Color color, bool bold = true);

// A raised pill: a darker lip under a face; the container is the button.
engine::Button* Pill(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::Color face,
                     engine::Color lip);

// A dimmed full-screen holder for a pop-up; it swallows taps so nothing under it reacts.
engine::GameObject* DimmedHolder(engine::GameObject* parent, const std::string& name);

// A card of `cardSize` in the middle of `holder`, with a soft shadow and a double edge; returns
// the card, the parent of its contents.
engine::GameObject* Card(engine::GameObject* holder, engine::Vec2 cardSize);

// A quiet text button (a keyed word in soft ink) under a card's main pill, centred at `y`
// from the card's top.
engine::Button* TextLink(engine::GameObject* parent, const std::string& name,
                         const std::string& key, float y);

// The green close pill with the keyed "close" word, its top edge `y` below the card's top.
engine::Button* ClosePill(engine::GameObject* card, const std::string& name, float y);

}  // namespace qb::card
