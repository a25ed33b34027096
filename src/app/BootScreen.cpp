#include "app/BootScreen.h"

#include "app/BootBackdrop.h"
#include "app/BootPanel.h"
#include "app/BootText.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"

namespace app {
namespace {

constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
constexpr engine::Color kSoftInk = engine::Color::Hex(0x8A6A55);
constexpr engine::Color kButton = engine::Color::Hex(0xF08A5D);
constexpr engine::Color kButtonShadow = engine::Color::Hex(0xC9663D);

engine::GameObject* AddText(engine::GameObject& parent, const char* name, const char* text, float y,
                            float height, float size, engine::Color colour, bool bold) {
    engine::GameObject* object = parent.CreateChild(name);
    object->Transform().Place({0.5f, 0.0f}, {0, y}, {1000, height});
    auto* label = object->AddComponent<BootText>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->bold = bold;
    return object;
}

void AddStartButton(engine::GameObject& root) {
    engine::GameObject* shadow = root.CreateChild("buttonStartShadow");
    shadow->Transform().Place({0.5f, 0.0f}, {0, 1322}, {560, 170});
    shadow->AddComponent<BootPanel>(kButtonShadow, 85.0f);

    engine::GameObject* button = root.CreateChild(BootScreen::kStartButton);
    button->Transform().Place({0.5f, 0.0f}, {0, 1310}, {560, 170});
    button->AddComponent<BootPanel>(kButton, 85.0f);
    AddText(*button, "label", "Start", 0, 170, 76, engine::Color::White(), true)
        ->Transform()
        .Stretch();
}

}  // namespace

engine::GameObject* BootScreen::Build() {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* root = engine.CreateObject("BootScreen");
    root->SetLayer(engine::Layers::UI);
    root->Transform().Stretch();
    root->AddComponent<engine::Canvas>();

    engine::GameObject* backdrop = root->CreateChild("background");
    backdrop->Transform().Stretch();
    backdrop->AddComponent<BootBackdrop>();

    AddText(*root, "title", "Quillbrook", 640, 200, 150, kInk, true);
    AddText(*root, "subtitle", "Draw the missing piece, merge the rest", 870, 80, 44, kSoftInk,
            false);
    AddText(*root, "version", "v" QB_VERSION, 1800, 60, 32, kSoftInk.WithAlpha(0.6f), false);
    AddStartButton(*root);
    return root;
}

}  // namespace app
