#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

// The board's look in one place: its colours, the small parts every cell, lock and panel is
// built from, the animator clips of the objects and the effects placed in a cell.
namespace MergeBoardLook {

inline constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0x8A6A55);
inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF8EE);
inline constexpr engine::Color kCardEdge = engine::Color::Hex(0xF1E2CC);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x4FA37F);
inline constexpr engine::Color kGreenLip = engine::Color::Hex(0x3A7F61);
inline constexpr engine::Color kPink = engine::Color::Hex(0xE86F9A);
inline constexpr engine::Color kPinkLip = engine::Color::Hex(0xC2557E);
inline constexpr engine::Color kSun = engine::Color::Hex(0xFFD66B);
inline constexpr engine::Color kSky = engine::Color::Hex(0x7CC6F2);
inline constexpr engine::Color kLavender = engine::Color::Hex(0xB9A6E8);
inline constexpr engine::Color kGrey = engine::Color::Hex(0xB8ABA0);

// An image that takes no taps, centred at `at` (from the parent's top-left) with `size`.
engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, engine::Vec2 at, engine::Vec2 size);
// A rounded rectangle that takes no taps.
engine::Image* Shape(engine::GameObject* parent, const std::string& name, engine::Color color,
                     engine::Vec2 at, engine::Vec2 size, float radius);
// An opaque rounded rectangle filling its parent, for large panels: plain rectangles (a fast
// fill) with a disc in each corner, so only the corners are drawn as shapes. Each part is
// opaque and may overlap the others; a colour with alpha would show the overlaps. The root
// `name` takes no taps and can be stretched or placed by the caller.
engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, engine::Color color,
                          float radius);
// A bold one-line label filling its parent, shrinking to fit.
engine::Text* Label(engine::GameObject* parent, const std::string& name, float size,
                    engine::Color color);

// The object clips: "pop" (a squashy hop), "lvup" (a bigger hop with a wiggle), "merge" (the
// flying copy shrinking into its target) and "view" (the count bubble popping in).
void AddObjectClips(engine::Animator& animator);
void AddBubbleClips(engine::Animator& animator);

// Effects placed in a cell's effect layer; each removes itself when done.
enum class Effect { LevelUp, Lv2, Destroy, Pop, Land };
void PlaceEffect(engine::GameObject* layer, Effect effect, float cellSize);

// A screen point (reference canvas) in `parent`'s own frame, for a child anchored at the
// parent's top-left.
engine::Vec2 ToLocal(const engine::GameObject& parent, engine::Vec2 screenPoint);

}  // namespace MergeBoardLook
}  // namespace qb
