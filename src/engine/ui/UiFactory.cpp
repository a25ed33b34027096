/*
 * Assembles canvases, images, labels, buttons and scroll views from game objects and components.
 * The larger pieces reuse the smaller: a button is an image plus a label, and a scroll view starts
 * from an image as its frame. Each public function returns the main component, and callers reach
 * the object through it to place it or add children.
 */
#include "engine/ui/UiFactory.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A missing parent is a caller bug; the piece still gets built, as a loose root, so that the
// caller's next line does not crash.
GameObject* MakeChild(GameObject* parent, const std::string& name, const char* what) {
    if (parent)
        return parent->CreateChild(name);
    Log::Error(std::string("UiFactory: ") + what + " '" + name + "' has no parent; made a root");
    GameObject* o = Engine::Current().CreateObject(name);
    // A root has no parent whose layer it could share, so the layer is set here.
    o->SetLayer(Layers::UI);
    return o;
}

}  // namespace

Canvas* UiFactory::CreateCanvas(Engine& engine, const std::string& name, int sortOrder) {
    GameObject* root = engine.CreateObject(name);
    root->SetLayer(Layers::UI);
    root->Transform().Stretch();
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    return canvas;
}

Image* UiFactory::CreateImage(GameObject* parent, const std::string& name, Color color,
                              const std::string& sprite, Vec2 size) {
    GameObject* o = MakeChild(parent, name, "image");
    o->Transform().Place({0.5f, 0.5f}, {0, 0}, size);
    Image* image = o->AddComponent<Image>();
    image->color = color;
    image->sprite = sprite;
    return image;
}

Text* UiFactory::CreateText(GameObject* parent, const std::string& name, const std::string& text,
                            float fontSize, Color color) {
    GameObject* o = MakeChild(parent, name, "text");
    o->Transform().Stretch();
    Text* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

Button* UiFactory::CreateButton(GameObject* parent, const std::string& name,
                                const std::string& label, Vec2 size, Color color,
                                const std::string& sprite) {
    Image* image = CreateImage(parent, name, color, sprite, size);
    Button* button = image->Object().AddComponent<Button>();
    button->targetGraphic = image;
    // An empty label creates no child, so a button with only a picture has no "Label" object to
    // look up.
    if (!label.empty())
        CreateText(&image->Object(), "Label", label);
    return button;
}

ScrollRect* UiFactory::CreateScrollView(GameObject* parent, const std::string& name, Vec2 size,
                                        bool vertical) {
    // The frame is a clear image: it shows no picture but is still a graphic covering the view, on
    // the same object as the ScrollRect that handles the drag.
    Image* frame = CreateImage(parent, name, Color::Clear(), {}, size);
    GameObject* viewport = frame->Object().CreateChild("Viewport");
    viewport->Transform().Stretch();
    viewport->AddComponent<RectMask>();
    // The content sits under the viewport so that the mask applies to it, and under the frame so
    // that it dies with the ScrollRect.
    GameObject* content = viewport->CreateChild("Content");
    RectTransform& ct = content->Transform();
    if (vertical) {
        ct.SetAnchors({0, 0}, {1, 0});  // full width, height set by the caller or a fitter
        ct.pivot = {0.5f, 0};
        // The anchors already span the width, so an x of 0 adds nothing to it. The height starts
        // at one view: a size of 600 by 800 gives a content 800 high.
        ct.sizeDelta = {0, size.y};
    } else {
        ct.SetAnchors({0, 0}, {0, 1});  // full height, width set by the caller or a fitter
        ct.pivot = {0, 0.5f};
        ct.sizeDelta = {size.x, 0};
    }
    ct.anchoredPosition = {0, 0};
    ScrollRect* scroll = frame->Object().AddComponent<ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    // Exactly one axis scrolls; on the other the content is stretched to the viewport.
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    return scroll;
}

}  // namespace engine
