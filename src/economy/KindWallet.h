#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSavableModelBase.h"
#include "engine/Signal.h"

namespace qb {

// The one shape of the three savable amount models (ModelWallet, ModelWalletDouble,
// ModelInventory): balances by kind, how much of each kind was ever spent, kinds locked for the
// moment, and the change and use events. Balances change only through Add and TryUse; every
// event is raised synchronously inside the operation, in a fixed order (see TryUse).
//
// Starting balances come from keyed remote values: each default entry names the key of a value
// of type CountValue, whose applied value is the kind's balance for a player with no stored
// balances. Once a balance dictionary is stored it replaces the defaults whole.
template <class Kind, class Amount, class CountValue>
class KindWallet : public ScriptableSavableModelBase {
public:
    struct ItemKindCount {
        Kind ItemKind;
        std::string Count;  // key of the keyed remote value holding the starting balance
    };
    using Amounts = std::map<Kind, Amount>;

    // (kind, previous balance, current balance)
    engine::Signal<Kind, Amount, Amount> OnValueChanged;
    // (kind, amount asked for)
    engine::Signal<Kind, Amount> OnUseSuccess;
    engine::Signal<Kind, Amount> OnUseFailure;
    engine::Signal<Kind, Amount> OnUseReserveSuccess;
    engine::Signal<Kind, Amount> OnUseReserveFailure;
    // (kind, locked)
    engine::Signal<Kind, bool> OnLockStateChanged;

    // Every reading and change below loads the model first when it is not loaded yet.
    const Amounts& Items();
    const Amounts& UsedItemCounts();
    bool LoadFirst() const override { return true; }

    // 0 for a kind with no entry.
    Amount GetCount(Kind itemKind);
    Amount GetUsedCount(Kind itemKind);

    // Locks live in memory only. Each raises OnLockStateChanged only when the state changes.
    void Lock(Kind itemKind);
    void Unlock(Kind itemKind);
    bool IsLocked(Kind itemKind) const { return _lockedItems.count(itemKind) > 0; }
    const std::set<Kind>& LockedItems() const { return _lockedItems; }

    // Credits a positive amount and raises OnValueChanged; a zero or negative one is ignored.
    void Add(Kind itemKind, Amount add);
    // Whether `needAmount` is affordable now (a locked kind and a negative amount never are).
    // Creates zero entries for the kind, which are saved with the rest.
    bool CanUse(Kind itemKind, Amount needAmount);
    // Asks CanUse and raises OnUseReserveSuccess or OnUseReserveFailure; the balance stays.
    void ReserveUse(Kind itemKind, Amount needAmount);
    // Debits `needAmount` when it is affordable: OnValueChanged, then OnUseSuccess, true. A
    // shortfall or a negative amount raises OnUseFailure; a locked kind raises nothing. A false
    // result leaves balances and used totals exactly as they were.
    bool TryUse(Kind itemKind, Amount needAmount);

    // Once per load: the default balances, then the stored dictionaries over them.
    void Load() override;
    // Writes both dictionaries (loading first, so an unloaded model never overwrites what the
    // player has with nothing).
    void Save() override;
    nlohmann::json SavedState() const override;

    const std::vector<ItemKindCount>& DefaultItemCounts() const { return _defaultItemCounts; }
    const std::string& SaveKey() const { return saveKey_; }
    const std::string& SaveKeyUsed() const { return saveKeyUsed_; }

protected:
    KindWallet(std::string modelName, std::string saveKey, std::string saveKeyUsed,
               std::vector<ItemKindCount> defaultItemCounts);

    void LoadIfNeeded() {
        if (!IsLoaded())
            Load();
    }
    // The name the log uses for this model.
    const std::string& ModelName() const { return modelName_; }

private:
    Amounts DefaultBalances() const;
    Amount StartingBalance(const ItemKindCount& entry) const;
    // The dictionary stored under `key`, or `fallback` when there is none or it is unreadable.
    Amounts ReadStored(const std::string& key, const Amounts& fallback) const;
    void EnsureEntries(Kind itemKind);

    std::string modelName_;
    std::string saveKey_;
    std::string saveKeyUsed_;
    std::vector<ItemKindCount> _defaultItemCounts;
    Amounts _items;
    Amounts _usedItemCounts;
    std::set<Kind> _lockedItems;
};

}  // namespace qb
