#include "app/wiring/NetworkWarningWiring.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/KeyTextLocalizer.h"
#include "ui/NetworkChecker.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kBanner = Color::Hex(0x4A3426);
constexpr Color kWarn = Color::Hex(0xFFD66B);
constexpr Vec2 kSize{600, 104};
// A toast over the sky of the picture: the caption above and the buttons below stay readable.
constexpr float kTopY = 428;

engine::Image* Shape(engine::GameObject* parent, const char* name, Color color, Vec2 anchor,
                     Vec2 position, Vec2 size, float radius) {
    engine::Image* image = engine::UiFactory::CreateImage(parent, name, color, {}, size);
    image->Object().Transform().Place(anchor, position, size);
    image->cornerRadius = radius;
    // The banner only informs: the game plays on offline, so taps go through it.
    image->raycastTarget = false;
    return image;
}

// A dark pill with a yellow warning disc and the keyed words.
engine::GameObject* MakeBanner(engine::GameObject* root) {
    engine::Image* banner = Shape(root, "worningPanel", kBanner.WithAlpha(0.92f), {0.5f, 0.0f},
                                  {0, kTopY + kSize.y / 2}, kSize, kSize.y / 2);
    engine::GameObject* panel = &banner->Object();
    engine::Image* disc =
        Shape(panel, "warnIcon", kWarn, {0.0f, 0.5f}, {kSize.y / 2 + 4, 0}, {72, 72}, 36);
    engine::Text* mark = engine::UiFactory::CreateText(&disc->Object(), "mark", "!", 54, kBanner);
    mark->bold = true;
    engine::Text* words = engine::UiFactory::CreateText(panel, "Label", "", 50, Color::White());
    words->Object().Transform().Stretch(130, 0, 40, 0);
    words->bold = true;
    words->autoSize = true;
    words->minSize = 28;
    words->wrap = false;
    words->Object().AddComponent<qb::KeyTextLocalizer>()->SetKey("no_network");
    return panel;
}

}  // namespace

qb::NetworkChecker* NetworkWarningWiring::Build(engine::GameObject* screen,
                                                platform::NetworkReachability* reachability) {
    engine::GameObject* root = screen->CreateChild(kHolderName);
    root->Transform().Stretch();
    engine::GameObject* panel = MakeBanner(root);
    panel->SetActive(false);  // shown by the checker's first look, when the device is offline
    auto* checker = root->AddComponent<qb::NetworkChecker>();
    checker->_worningPanel = panel;
    checker->SetReachability(reachability);
    return checker;
}

}  // namespace app
