/*
 * Adds the wallet and inventory models to a registry configuration that the caller owns and
 * applies afterwards. Descriptions of the currencies and items go in as scriptables, balances as
 * scriptable savables, and the item state as a factory.
 */
#include "app/wiring/EconomyWiring.h"

#include <memory>
#include <vector>

#include "core/ModelRegistryConfig.h"
#include "economy/ModelCurrencyItemConfig.h"
#include "economy/ModelInventory.h"
#include "economy/ModelInventoryItemConfig.h"
#include "economy/ModelInventoryItemState.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"

namespace app {

void EconomyWiring::AddModels(qb::ModelRegistryConfig& registry) {
    using qb::CurrencyKind;
    using qb::CurrencyKindDouble;
    using qb::InventoryItemKind;

    // A factory, so each call makes a fresh state object; the models below are shared objects
    // built here once.
    registry.unsavables.push_back([] { return std::make_unique<qb::ModelInventoryItemState>(); });

    // Each entry holds a kind, a picture path and a label. MergeCoin has no entry because it
    // belongs to the separate CurrencyKindDouble.
    registry.scriptables.push_back(
        std::make_shared<qb::ModelCurrencyItemConfig>(std::vector<qb::CurrencyKindInfo>{
            {CurrencyKind::Coin, "drawing/coin", "Coin"},
            {CurrencyKind::MergeCash, "merge/Icons/cash", "Cash"},
            {CurrencyKind::MergeGiftTicket, "merge/Icons/ticket", "Gift ticket"},
        }));
    registry.scriptables.push_back(
        std::make_shared<qb::ModelInventoryItemConfig>(std::vector<qb::ItemKindInfo>{
            {InventoryItemKind::Hint, "drawing/bulb", "Hint"},
        }));

    // Starting balances are keyed remote values (assets/data/FirebaseRemoteConfigFetch.json).
    // The drawing coins are counted by the drawing mode, so the wallet gives Coin no start.
    registry.scriptableSavables.push_back(
        std::make_shared<qb::ModelWallet>(std::vector<qb::ModelWallet::ItemKindCount>{
            {CurrencyKind::MergeCash, "StartMergeCash"},
            {CurrencyKind::MergeGiftTicket, "StartMergeGiftTicket"},
        }));
    // MergeCoin is kept apart from the wallet above because its kind comes from another enum.
    registry.scriptableSavables.push_back(
        std::make_shared<qb::ModelWalletDouble>(std::vector<qb::ModelWalletDouble::ItemKindCount>{
            {CurrencyKindDouble::MergeCoin, "StartMergeCoin"},
        }));
    // "StartHint" is the key of the starting count, not the count itself.
    registry.scriptableSavables.push_back(
        std::make_shared<qb::ModelInventory>(std::vector<qb::ModelInventory::ItemKindCount>{
            {InventoryItemKind::Hint, "StartHint"},
        }));
}

}  // namespace app
