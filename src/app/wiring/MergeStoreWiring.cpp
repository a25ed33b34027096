/*
 * Adds the store and boost features to a merge screen that has already been built. Wire creates
 * the coin boost manager and the free ticket watcher under the game's object, then puts a badge on
 * the shop button and extends the board's hooks so that cash chests get a countdown panel. It
 * relies on the controller's isHouse hook, so MergeScreenWiring::Wire has to run first. The
 * badge's checks read the registry's models each time they are called, while the chest's callbacks
 * reach their cell through a handle.
 */
#include "app/wiring/MergeStoreWiring.h"

#include <string>

#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/MergeGame.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/boosts/MergeBoostRules.h"
#include "merge/boosts/MergeGameBoostCoinManager.h"
#include "merge/boosts/ModelMergeGameBoost.h"
#include "merge/city/ModelMergeGameCity.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "merge/model/MergeBoardData.h"
#include "merge/store/MergeStoreContents.h"
#include "merge/store/MergeStorePopUps.h"
#include "merge/store/PopUpMargeGameStore.h"
#include "ui/CardParts.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

// PlaceCashChest runs only for a board object whose name matches this text exactly.
constexpr const char* kCashChestObject = "MergeCashChest";

template <class T>
T* ModelOrNull() {
    return qb::Models::HasModel<T>() ? &qb::Models::GetModel<T>() : nullptr;
}

// Without a wallet model the balance counts as 0.0, so the badge check still has a number to work
// with.
double MergeCoins() {
    auto* coins = ModelOrNull<qb::ModelWalletDouble>();
    return coins ? coins->GetCount(qb::CurrencyKindDouble::MergeCoin) : 0.0;
}

// The countdown panel over a closed chest: the whole cell takes the tap; a gauge and the time
// left sit along its foot.
void PlaceCashChest(qb::MergeGameStageGrid& grid, GameObject& parent, float cellSize) {
    GameObject* root = parent.CreateChild("cashChest");
    root->Transform().Stretch();
    // The root stays inactive while the chest's fields and callbacks are filled in, and is
    // switched on as the last step, so the panel never goes active half wired.
    root->SetActive(false);
    auto* chest = root->AddComponent<qb::CashChest>();
    engine::Image* hit =
        card::Shape(root, "button", Color::Clear(), {0.5f, 0.5f}, {0, 0}, {cellSize, cellSize}, 0);
    // The image is fully transparent, so the chest's picture shows through, but it must be a
    // raycast target for the button to receive taps.
    hit->raycastTarget = true;
    auto* button = hit->Object().AddComponent<engine::Button>();
    button->targetGraphic = hit;
    chest->_button = button;
    // Sizes scale with the cell. For a cell of 100 the gauge is 80 wide and 16 high, with a corner
    // radius of 8 that rounds its ends fully.
    const float width = cellSize * 0.8f;
    card::Shape(root, "timerBack", card::kInk.WithAlpha(0.35f), {0.5f, 1.0f}, {0, -cellSize * 0.1f},
                {width, cellSize * 0.16f}, cellSize * 0.08f);
    engine::Image* fill =
        card::Shape(root, "timerImage", card::kSun, {0.5f, 1.0f}, {-width / 2, -cellSize * 0.1f},
                    {width, cellSize * 0.16f}, cellSize * 0.08f);
    // With the pivot on the left edge and x at -width / 2, the fill starts at the left end of the
    // track (-40 for a width of 80) and keeps that end fixed when its width changes.
    fill->Object().Transform().pivot = {0, 0.5f};
    chest->_timerImage = fill;
    // The full width is handed over as the measure for a full gauge.
    chest->_timerWidth = width;
    engine::Text* text = card::Label(root, "timerText", cellSize * 0.15f, card::kInk);
    text->Object().Transform().Place({0.5f, 1.0f}, {0, -cellSize * 0.1f},
                                     {width, cellSize * 0.16f});
    chest->_timerText = text;
    const engine::Handle<qb::MergeGameStageGrid> cell = engine::HandleOf(&grid);
    // The cell's data is read afresh at each call, because the cell can be emptied or given
    // another object while the panel exists. Only a cash chest whose Count is 0 qualifies; a
    // destroyed cell or missing data gives false.
    chest->cell.holdsChest = [cell] {
        qb::MergeGameStageGrid* g = cell.Get();
        return g && g->Data() && g->Data()->IsCashChest() && g->Data()->Count == 0;
    };
    chest->cell.open = [cell] {
        if (qb::MergeGameStageGrid* g = cell.Get())
            g->CashChestOpen();
    };
    chest->cell.remove = [cell] {
        if (qb::MergeGameStageGrid* g = cell.Get())
            g->Delete();
    };
    root->SetActive(true);
}

void WireBoard(qb::MergeGameStageManager* board) {
    if (!board)
        return;
    qb::MergeBoardHooks& hooks = board->hooks;
    // The hook already installed is kept and called for every other object name. Replacing it
    // outright would cut off whatever was placed through it before.
    auto before = hooks.placeOtherObject;
    hooks.placeOtherObject = [before, handle = engine::HandleOf(board)](
                                 const std::string& name, qb::MergeGameStageGrid& cell,
                                 GameObject& parent) {
        qb::MergeGameStageManager* b = handle.Get();
        // If the board is gone, even a cash chest falls through to the earlier hook, since the
        // cell size comes from the board.
        if (name == kCashChestObject && b) {
            PlaceCashChest(cell, parent, b->CellSize());
            return false;  // the chest's own picture shows under the panel
        }
        return before ? before(name, cell, parent) : false;
    };
    // Set only when empty, so an offer hook installed earlier stays in force.
    if (!hooks.openStoreOffer)
        hooks.openStoreOffer = [] { qb::PopUpMargeGameStore::OpenOffer(); };
}

void AddShopBadge(qb::MergeGame* game) {
    // The shop button is optional: without it there is no badge, and the rest of the wiring goes
    // on.
    if (!game || !game->_shopButton)
        return;
    GameObject* button = &game->_shopButton->Object();
    // A radius of 19 on a 38 by 38 shape makes the badge a circle.
    engine::Image* badge =
        card::Shape(button, "shopBatch", card::kPink, {1, 0}, {-14, 14}, {38, 38}, 19);
    card::Label(&badge->Object(), "mark", 28, Color::White())->text = std::string(1, '!');
    badge->Object().Find("mark")->Transform().Stretch();
    // The badge starts hidden; its object is handed to MergeShopBatch below together with three
    // checks.
    badge->Object().SetActive(false);
    auto* shop = button->AddComponent<qb::MergeShopBatch>();
    shop->_batchObj = &badge->Object();
    shop->expertBatch = [] {
        auto* experts = ModelOrNull<qb::ModelMergeGameExpert>();
        return experts && experts->IsBatch();
    };
    // Compares the items and what has been bought with the stage level and the coin balance at the
    // moment of the call, so nothing here needs refreshing after a purchase.
    shop->boostBatch = [] {
        auto* boosts = ModelOrNull<qb::ModelMergeGameBoost>();
        return boosts &&
               qb::MergeBoostRules::AnyAffordable(boosts->GetMergeBoostItems(), boosts->Bought(),
                                                  qb::ModelMergeGameBoost::StageLv(), MergeCoins());
    };
    shop->cityBatch = [] {
        auto* city = ModelOrNull<qb::ModelMergeGameCity>();
        return city && city->IsBatch();
    };
}

}  // namespace

// Call this once per screen: each call creates another set of child objects and wraps the board's
// placement hook again.
void MergeStoreWiring::Wire(const MergeScreenParts& parts) {
    qb::MergeGame* game = parts.game;
    if (!game)
        return;
    GameObject* root = &game->Object();
    auto* boost = root->CreateChild("MergeGameBoostCoinManager")
                      ->AddComponent<qb::MergeGameBoostCoinManager>();
    // This copies the hook as it stands now. If the controller's isHouse were filled in later, the
    // boost manager would not see it.
    boost->isHouse = game->parts.isHouse;
    // Init is deferred to the controller's hook, and WhileAlive guards the call in case the
    // manager has been destroyed by then.
    game->parts.initCoinBoost =
        engine::WhileAlive(boost, [](qb::MergeGameBoostCoinManager& m) { m.Init(); });
    root->CreateChild("MergeGiftTicketFree")->AddComponent<qb::MergeGiftTicketFree>();
    AddShopBadge(game);
    WireBoard(parts.board);
}

}  // namespace app
