/*
 * Builds the stage scene in two parts: objects that carry the start-up components, and a canvas
 * with the backdrop, the top bar and the card. The labels take their values from the saved models
 * once, while the screen is being built, and nothing here refreshes them afterwards. The images
 * are switched off as raycast targets, so they do not take pointer input. Build uses the current
 * engine, which must exist by then.
 */
#include "app/StageScreen.h"

#include <string>

#include "config/GameInit.h"
#include "core/ClearedStageLevel.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "core/TotalCoin.h"
#include "drawing/InitCreater.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace app {
namespace {

constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
constexpr engine::Color kSoftInk = engine::Color::Hex(0x8A6A55);
constexpr engine::Color kCard = engine::Color::Hex(0xFFFBF5);
constexpr engine::Color kCoin = engine::Color::Hex(0xF5B841);
constexpr engine::Color kPill = engine::Color::Hex(0xFFFFFF, 0.85f);

void AddStartupObjects(engine::Engine& engine) {
    // Creation order is the start-up order: the creator makes the remote-config store first,
    // the registry loads the models, the boot registers services and applies remote values.
    engine.CreateObject("InitCreater")->AddComponent<qb::InitCreater>();
    engine.CreateObject("Models")->AddComponent<qb::Models>();
    engine.CreateObject("GameInit")->AddComponent<qb::GameInit>();
    engine.CreateObject("PopUpManager")->AddComponent<qb::PopUpManager>();
}

void AddTopBar(engine::GameObject* root) {
    // The label shows the day being played, one more than the cleared level: a value of 0 reads
    // Day 1, and 4 reads Day 5.
    engine::Text* day = engine::UiFactory::CreateText(
        root, "dayText", "Day " + std::to_string(qb::ClearedStageLevel::Value() + 1), 72, kInk);
    day->Object().Transform().Place({0.5f, 0.0f}, {0, 150}, {600, 110});
    day->bold = true;

    engine::Image* pill = engine::UiFactory::CreateImage(root, "coinCounter", kPill, {}, {300, 96});
    pill->Object().Transform().Place({1.0f, 0.0f}, {-190, 150}, {300, 96});
    // Half of the pill's height of 96, which makes its ends full half circles; change the two
    // together.
    pill->cornerRadius = 48;
    pill->raycastTarget = false;
    engine::Image* coin =
        engine::UiFactory::CreateImage(&pill->Object(), "coinIcon", kCoin, {}, {64, 64});
    coin->Object().Transform().Place({0.0f, 0.5f}, {52, 0}, {64, 64});
    // Half of the 64 by 64 size, so the square image appears as a round coin.
    coin->cornerRadius = 32;
    coin->raycastTarget = false;
    engine::Text* amount = engine::UiFactory::CreateText(
        &pill->Object(), "coinText", std::to_string(qb::TotalCoin::Value()), 48, kInk);
    // The insets leave 96 free on the left, on the coin's side, and 24 on the right. With right
    // alignment a longer amount grows towards the coin.
    amount->Object().Transform().Stretch(96, 0, 24, 0);
    amount->bold = true;
    amount->alignH = engine::TextAlignH::Right;
}

void AddCard(engine::GameObject* root) {
    engine::Image* card = engine::UiFactory::CreateImage(root, "stageCard", kCard, {}, {900, 1100});
    card->Object().Transform().Place({0.5f, 0.0f}, {0, 930}, {900, 1100});
    card->cornerRadius = 48;
    card->raycastTarget = false;
    engine::Text* title = engine::UiFactory::CreateText(&card->Object(), "cardTitle",
                                                        "A new puzzle is on its way", 60, kInk);
    title->Object().Transform().Place({0.5f, 0.5f}, {0, -60}, {800, 100});
    title->bold = true;
    // The text carries its own line break, so the box has to hold two lines of size 42.
    engine::Text* body = engine::UiFactory::CreateText(
        &card->Object(), "cardText", "Soon you will draw the missing line\nwith a single stroke.",
        42, kSoftInk);
    body->Object().Transform().Place({0.5f, 0.5f}, {0, 70}, {800, 140});
}

}  // namespace

engine::GameObject* StageScreen::Build() {
    engine::Engine& engine = engine::Engine::Current();
    // This comes before AddTopBar, which reads the cleared level and the coin total; moved below
    // it, the labels would be built before the model registry object exists.
    AddStartupObjects(engine);
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, "StageManager");
    engine::GameObject* root = &canvas->Object();
    // The backdrop is the first child of the root, ahead of the top bar and the card.
    engine::Image* backdrop =
        engine::UiFactory::CreateImage(root, "background", engine::Color::Hex(0xE4F3EE));
    backdrop->Object().Transform().Stretch();
    backdrop->raycastTarget = false;
    AddTopBar(root);
    AddCard(root);
    return root;
}

}  // namespace app
