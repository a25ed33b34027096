#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform {

// How the ad stand-ins look: house ads in the game's own pastel style (cream cards, brown ink,
// the merge mode's castle), always labelled as advertisements, instead of grey boxes.
namespace HouseAdLook {

inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF8EE);
inline constexpr engine::Color kPaper = engine::Color::Hex(0xFDEBDC);
inline constexpr engine::Color kEdge = engine::Color::Hex(0xEADBC8);
inline constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0x8A6A55);
inline constexpr engine::Color kMint = engine::Color::Hex(0xDDF0DC);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x4FA57E);
inline constexpr engine::Color kTag = engine::Color::Hex(0xEFE3D6);

inline constexpr const char* kArt = "sprites/merge/Castle/0";
inline constexpr const char* kDisc = "sprites/ui/circle";

// A rounded rectangle placed at `anchor` + `position` (y down).
engine::Image* Rounded(engine::GameObject* parent, const std::string& name, engine::Color color,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float radius);
// A label in a box placed like Rounded.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 box, bool bold = false);
// The small "Advertisement"-style tag every stand-in ad carries.
engine::Text* Tag(engine::GameObject* parent, const std::string& name, const std::string& text,
                  float size, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box);

}  // namespace HouseAdLook
}  // namespace platform
