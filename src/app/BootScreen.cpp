/*
 * Assembles the title screen from UI factory objects: a canvas as root, then the backdrop, three
 * text lines and the Start button as its children. Build works on the current engine, so one must
 * exist before the call. The helpers place their objects relative to the top centre of the root,
 * and the caller gets the root back as a plain pointer.
 */
#include "app/BootScreen.h"

#include "app/BootBackdrop.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace app {
namespace {

using engine::UiFactory;

constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
constexpr engine::Color kSoftInk = engine::Color::Hex(0x8A6A55);
constexpr engine::Color kButton = engine::Color::Hex(0xF08A5D);
// Both sides use the same factor, 560 / 400 = 196 / 140 = 1.4, so the sprite is not distorted;
// change them together.
constexpr engine::Vec2 kButtonSize{560, 196};  // the button sprite's 400 x 140, scaled
constexpr float kButtonLip = 22;               // its darker lower edge, at this size

// Anchors the label at the top centre, so y counts from the root's upper edge and the box is
// always 1000 wide.
engine::Text* AddText(engine::GameObject& parent, const char* name, const char* text, float y,
                      float height, float size, engine::Color colour, bool bold) {
    engine::Text* label = UiFactory::CreateText(&parent, name, text, size, colour);
    label->Object().Transform().Place({0.5f, 0.0f}, {0, y}, {1000, height});
    label->bold = bold;
    return label;
}

void AddStartButton(engine::GameObject& root) {
    engine::Button* button = UiFactory::CreateButton(&root, BootScreen::kStartButton, "Start",
                                                     kButtonSize, kButton, "sprites/ui/button");
    button->Object().Transform().Place({0.5f, 0.0f}, {0, 1310}, kButtonSize);
    // The label is looked up among the button's children, and the styling is skipped if there is
    // none.
    if (engine::Text* label = button->Object().GetComponentInChildren<engine::Text>()) {
        label->fontSize = 76;
        label->bold = true;
        label->color = engine::Color::White();
        label->Object().Transform().Stretch(0, 0, 0, kButtonLip);  // centred on the face
    }
    // The loading scene takes over from here once it exists.
    button->onClick.AddListener([] { engine::Log::Info("start pressed"); });
}

}  // namespace

engine::GameObject* BootScreen::Build() {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& root = UiFactory::CreateCanvas(engine, "BootScreen")->Object();

    engine::GameObject* backdrop = root.CreateChild("background");
    backdrop->Transform().Stretch();
    backdrop->AddComponent<BootBackdrop>();

    AddText(root, "title", "Quillbrook", 640, 200, 150, kInk, true);
    AddText(root, "subtitle", "Draw the missing piece, merge the rest", 870, 80, 44, kSoftInk,
            false);
    // The version is joined by literal concatenation, so QB_VERSION must be defined as a quoted
    // string or this line does not compile.
    AddText(root, "version", "v" QB_VERSION, 1800, 60, 32, kSoftInk.WithAlpha(0.6f), false);
    AddStartButton(root);
    return &root;
}

}  // namespace app
