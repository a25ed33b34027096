/*
 * Implements the shared wallet: balances and spent totals in two maps that are loaded on first
 * need, changed in memory and written out only by Save. Load takes the defaults from remote values
 * and lets a stored list replace them whole. Add and TryUse check the amount first, then load,
 * update the maps and raise events last, so handlers see the finished state. Bad amounts and
 * damaged save entries are logged and refused or left out one at a time. Sums are capped at the
 * largest amount instead of wrapping.
 */
#include "economy/KindWallet.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "config/FirebaseRemoteConfigFetch.h"
#include "config/RCValue.h"
#include "core/ED.h"
#include "core/GameStores.h"
#include "economy/CurrencyKind.h"
#include "economy/CurrencyKindDouble.h"
#include "economy/InventoryItemKind.h"
#include "economy/KindNames.h"
#include "economy/WalletAmount.h"
#include "platform/SaveStore.h"

namespace qb {

// Only stores its arguments; the save and the remote values are first read in Load.
template <class Kind, class Amount, class CountValue>
KindWallet<Kind, Amount, CountValue>::KindWallet(std::string modelName, std::string saveKey,
                                                 std::string saveKeyUsed,
                                                 std::vector<ItemKindCount> defaultItemCounts)
    : modelName_(std::move(modelName)),
      saveKey_(std::move(saveKey)),
      saveKeyUsed_(std::move(saveKeyUsed)),
      _defaultItemCounts(std::move(defaultItemCounts)) {}

// The reference is to the live map, so later credits and debits show through it; copy it to keep a
// snapshot.
template <class Kind, class Amount, class CountValue>
auto KindWallet<Kind, Amount, CountValue>::Items() -> const Amounts& {
    LoadIfNeeded();
    return _items;
}

template <class Kind, class Amount, class CountValue>
auto KindWallet<Kind, Amount, CountValue>::UsedItemCounts() -> const Amounts& {
    LoadIfNeeded();
    return _usedItemCounts;
}

// Uses find rather than operator[], so asking about an unknown kind does not add an entry that
// Save would write.
template <class Kind, class Amount, class CountValue>
Amount KindWallet<Kind, Amount, CountValue>::GetCount(Kind itemKind) {
    LoadIfNeeded();
    auto it = _items.find(itemKind);
    return it == _items.end() ? Amount{} : it->second;
}

template <class Kind, class Amount, class CountValue>
Amount KindWallet<Kind, Amount, CountValue>::GetUsedCount(Kind itemKind) {
    LoadIfNeeded();
    auto it = _usedItemCounts.find(itemKind);
    return it == _usedItemCounts.end() ? Amount{} : it->second;
}

// insert reports whether the kind was new, which keeps a repeated Lock silent. A lock stops
// spending but not Add.
template <class Kind, class Amount, class CountValue>
void KindWallet<Kind, Amount, CountValue>::Lock(Kind itemKind) {
    if (_lockedItems.insert(itemKind).second)
        OnLockStateChanged.Emit(itemKind, true);
}

template <class Kind, class Amount, class CountValue>
void KindWallet<Kind, Amount, CountValue>::Unlock(Kind itemKind) {
    if (_lockedItems.erase(itemKind) > 0)
        OnLockStateChanged.Emit(itemKind, false);
}

template <class Kind, class Amount, class CountValue>
void KindWallet<Kind, Amount, CountValue>::Add(Kind itemKind, Amount add) {
    if (!wallet_amount::IsUsable(add)) {
        ED::LogError(modelName_ + ": a credit of " + wallet_amount::Text(add) + " " +
                     KindName(itemKind) + " is not an amount; refused");
        return;
    }
    // This test comes after IsUsable because a NaN is not <= 0 and would pass it.
    if (add <= 0)
        return;
    LoadIfNeeded();
    // operator[] starts a kind without an entry at zero. The old balance is copied out before the
    // reference is overwritten, and the event reports locals, so a handler that changes the
    // balance again cannot alter the pair being reported. A balance of 5 credited with 3 reports 5
    // and 8.
    Amount& balance = _items[itemKind];
    const Amount prev = balance;
    const auto sum = wallet_amount::SaturatingAdd(prev, add);
    if (sum.saturated)
        ED::LogError(modelName_ + ": crediting " + wallet_amount::Text(add) + " " +
                     KindName(itemKind) + " to " + wallet_amount::Text(prev) +
                     " passes the largest balance; it stays at " + wallet_amount::Text(sum.value));
    balance = sum.value;
    OnValueChanged.Emit(itemKind, prev, sum.value);
}

// try_emplace leaves existing amounts alone and adds only what is absent.
template <class Kind, class Amount, class CountValue>
void KindWallet<Kind, Amount, CountValue>::EnsureEntries(Kind itemKind) {
    _items.try_emplace(itemKind, Amount{});
    _usedItemCounts.try_emplace(itemKind, Amount{});
}

// Needing 0 of an unlocked kind with a zero balance is affordable, since the comparison is >=.
template <class Kind, class Amount, class CountValue>
bool KindWallet<Kind, Amount, CountValue>::CanUse(Kind itemKind, Amount needAmount) {
    // A NaN compares false with everything; refuse it before it could look affordable.
    if (!wallet_amount::IsUsable(needAmount) || needAmount < 0 || IsLocked(itemKind))
        return false;
    LoadIfNeeded();
    EnsureEntries(itemKind);
    return _items[itemKind] >= needAmount;
}

// Sets nothing aside, so a later TryUse judges afresh and can still fail. Unlike TryUse, it
// reports a locked kind as a failure.
template <class Kind, class Amount, class CountValue>
void KindWallet<Kind, Amount, CountValue>::ReserveUse(Kind itemKind, Amount needAmount) {
    if (CanUse(itemKind, needAmount))
        OnUseReserveSuccess.Emit(itemKind, needAmount);
    else
        OnUseReserveFailure.Emit(itemKind, needAmount);
}

// All refusals return before the first write to an amount. Spending 4 from 10 leaves 6 and adds 4
// to the used total, then raises OnValueChanged with 10 and 6 and OnUseSuccess with 4.
template <class Kind, class Amount, class CountValue>
bool KindWallet<Kind, Amount, CountValue>::TryUse(Kind itemKind, Amount needAmount) {
    if (IsLocked(itemKind))
        return false;
    if (!wallet_amount::IsUsable(needAmount)) {
        ED::LogError(modelName_ + ": spending " + wallet_amount::Text(needAmount) + " " +
                     KindName(itemKind) + " is not an amount; refused");
        OnUseFailure.Emit(itemKind, needAmount);
        return false;
    }
    if (needAmount < 0) {
        OnUseFailure.Emit(itemKind, needAmount);
        return false;
    }
    LoadIfNeeded();
    EnsureEntries(itemKind);
    const Amount prev = _items[itemKind];
    if (prev < needAmount) {
        OnUseFailure.Emit(itemKind, needAmount);
        return false;
    }
    // Cannot overflow: needAmount is between 0 and prev here.
    const Amount current = prev - needAmount;
    _items[itemKind] = current;
    const auto used = wallet_amount::SaturatingAdd(_usedItemCounts[itemKind], needAmount);
    if (used.saturated)
        ED::LogError(modelName_ + ": the total spent of " + KindName(itemKind) +
                     " passes the largest amount; it stays at " + wallet_amount::Text(used.value));
    // Both maps are updated before the first event, so a handler never sees the debit without its
    // used total.
    _usedItemCounts[itemKind] = used.value;
    OnValueChanged.Emit(itemKind, prev, current);
    OnUseSuccess.Emit(itemKind, needAmount);
    return true;
}

// entry.Count is a key to look up, not a number. An unknown key or an unusable or negative value
// is logged and gives 0.
template <class Kind, class Amount, class CountValue>
Amount KindWallet<Kind, Amount, CountValue>::StartingBalance(const ItemKindCount& entry) const {
    const auto* value = FirebaseRemoteConfigFetch::GetRCValue<CountValue>(entry.Count);
    if (!value) {
        ED::LogError(modelName_ + ": no keyed remote value '" + entry.Count +
                     "' of the wallet's amount type gives the starting balance of " +
                     KindName(entry.ItemKind) + "; it starts at 0");
        return Amount{};
    }
    const Amount start = value->AppliedValue;
    if (!wallet_amount::IsUsable(start) || start < 0) {
        ED::LogError(modelName_ + ": the keyed remote value '" + entry.Count + "' (" +
                     wallet_amount::Text(start) + ") is no starting balance of " +
                     KindName(entry.ItemKind) + "; it starts at 0");
        return Amount{};
    }
    return start;
}

template <class Kind, class Amount, class CountValue>
auto KindWallet<Kind, Amount, CountValue>::DefaultBalances() const -> Amounts {
    Amounts defaults;
    for (const ItemKindCount& entry : _defaultItemCounts) {
        // Checked before StartingBalance, so a repeated entry's remote value is not even looked
        // up.
        if (defaults.count(entry.ItemKind)) {
            ED::LogError(modelName_ + ": " + KindName(entry.ItemKind) +
                         " is listed twice among the starting balances; the first entry counts");
            continue;
        }
        defaults.emplace(entry.ItemKind, StartingBalance(entry));
    }
    return defaults;
}

// The fallback serves only when the key is absent or holds no list. Any list, even an empty one,
// replaces it whole, so a kind the list lacks reads as 0 and not as its default. For example
// [[0,50],[0,70],[11]] gives Coin 50: the second pair repeats a kind and the third has no amount.
template <class Kind, class Amount, class CountValue>
auto KindWallet<Kind, Amount, CountValue>::ReadStored(const std::string& key,
                                                      const Amounts& fallback) const -> Amounts {
    const platform::SaveStore& store = GameStores::Save();
    if (!store.KeyExists(key))
        return fallback;
    // Read as plain JSON and decoded entry by entry, so one bad entry costs only itself.
    const nlohmann::json stored = store.Load<nlohmann::json>(key, nlohmann::json());
    if (!stored.is_array()) {
        ED::LogError(modelName_ + ": the stored " + key +
                     " is not a list of [kind, amount] pairs; the defaults stand in for it");
        return fallback;
    }
    Amounts out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const nlohmann::json& pair = stored[i];
        const std::string where = modelName_ + ": stored " + key + "[" + std::to_string(i) + "]";
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer()) {
            ED::LogError(where + " (" + pair.dump() + ") is not a [kind, amount] pair; left out");
            continue;
        }
        // Read as 64 bits and range-checked first, because a direct cast to 32 bits would turn
        // 4294967296 into 0, the number of Coin.
        const auto number = pair[0].get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            ED::LogError(where + ": kind " + pair[0].dump() + " is out of range; left out");
            continue;
        }
        // A number that no member has is kept, so the next Save writes that entry back instead of
        // dropping it.
        const Kind kind = static_cast<Kind>(static_cast<std::int32_t>(number));
        std::string note;
        const auto amount = wallet_amount::FromJson<Amount>(pair[1], note);
        // A note can come with a usable amount; the entry is then logged and still kept.
        if (!note.empty())
            ED::LogError(where + " (" + KindName(kind) + "): " + note +
                         (amount ? "" : "; left out"));
        if (!amount)
            continue;
        if (!out.emplace(kind, *amount).second)
            ED::LogError(where + ": " + KindName(kind) + " appears twice; the first entry counts");
    }
    return out;
}

// The defaults are computed even when stored balances exist, so their errors are logged either
// way. The model counts as unloaded until the last line, so the helpers called here must not use
// the accessors that load, or Load would start again.
template <class Kind, class Amount, class CountValue>
void KindWallet<Kind, Amount, CountValue>::Load() {
    if (IsLoaded())
        return;
    _items = ReadStored(saveKey_, DefaultBalances());
    _usedItemCounts = ReadStored(saveKeyUsed_, _usedItemCounts);
    SetIsLoaded(true);
}

template <class Kind, class Amount, class CountValue>
void KindWallet<Kind, Amount, CountValue>::Save() {
    LoadIfNeeded();
    platform::SaveStore& store = GameStores::Save();
    store.Save(saveKey_, _items);
    store.Save(saveKeyUsed_, _usedItemCounts);
}

// Being const, it does not load first; before Load it gives the maps as they stand in memory.
template <class Kind, class Amount, class CountValue>
nlohmann::json KindWallet<Kind, Amount, CountValue>::SavedState() const {
    return {{saveKey_, _items}, {saveKeyUsed_, _usedItemCounts}};
}

// The member bodies live in this source file, so a wallet with other type arguments needs its own
// line here to link.
template class KindWallet<CurrencyKind, int, RCValueInt>;
template class KindWallet<CurrencyKindDouble, double, RCValueDouble>;
template class KindWallet<InventoryItemKind, int, RCValueInt>;

}  // namespace qb
