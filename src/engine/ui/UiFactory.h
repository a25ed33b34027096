#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {

class Button;
class Canvas;
class Engine;
class GameObject;
class Image;
class ScrollRect;
class Text;

// Builds common UI pieces in code. Every piece is a child of `parent` (which must not be null)
// on the parent's layer; callers place it afterwards through its RectTransform.
class UiFactory {
public:
    // A root object stretched over the reference canvas, on the UI layer.
    static Canvas* CreateCanvas(Engine& engine, const std::string& name, int sortOrder = 0);
    // A centred image of the given size; an empty sprite draws a plain colour rectangle.
    static Image* CreateImage(GameObject* parent, const std::string& name,
                              Color color = Color::White(), const std::string& sprite = {},
                              Vec2 size = {100, 100});
    // A label filling its parent's rectangle.
    static Text* CreateText(GameObject* parent, const std::string& name, const std::string& text,
                            float fontSize = 48.0f, Color color = Color::Black());
    // A button: an image (the press tint target) with a label child named "Label".
    static Button* CreateButton(GameObject* parent, const std::string& name,
                                const std::string& label, Vec2 size = {360, 120},
                                Color color = Color::White(), const std::string& sprite = {});
    // A scroll view: the viewport (masked, named "Viewport") holds a content object (named
    // "Content") pinned to the viewport's top-left and as wide as the viewport.
    static ScrollRect* CreateScrollView(GameObject* parent, const std::string& name, Vec2 size,
                                        bool vertical = true);
};

}  // namespace engine
