/*
 * Keeps the player's experts, slots and draw counts in memory and works out boost sums, draw
 * prices and remaining pools from them. Definitions come from a shared read-only asset; the
 * player's lists refer to them by ID, resolved through GetExpertData. A coin draw takes two calls:
 * TryPayGacha charges and counts it, then Gacha picks and adds the expert. Draws and kind rewards
 * both go through AddExpert, which also fills a free slot. Changes stay in memory until Save().
 */
#include "merge/experts/ModelMergeGameExpert.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb {
namespace {

// A value that does not read costs only its own key: the error is logged and the other keys still
// load.
template <class T>
T LoadOr(const char* key, const T& fallback) {
    try {
        return GameStores::Save().Load<T>(key, fallback);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ModelMergeGameExpert: ") + key + " does not read (" +
                           e.what() + "); its default is used");
        return fallback;
    }
}

// More coin draws than a pool can hold mean a damaged save; the price then stays finite.
constexpr int kMaxGachaNum = 100;

}  // namespace

// A null asset becomes an empty one, so the methods can use asset_ without a check.
ModelMergeGameExpert::ModelMergeGameExpert(std::shared_ptr<const MergeGameExpertAsset> asset)
    : asset_(asset ? std::move(asset) : std::make_shared<MergeGameExpertAsset>()) {}

void ModelMergeGameExpert::Load() {
    // A second call must not overwrite changes that have not been saved yet.
    if (IsLoaded())
        return;
    // Read before the slots, whose check needs the owned set. An owned ID without a definition is
    // kept, and lookups of it give null.
    const std::vector<int> owned = LoadOr<std::vector<int>>(SAVE_KEY_LIST, {});
    expertList = std::set<int>(owned.begin(), owned.end());

    std::vector<int> equip =
        LoadOr<std::vector<int>>(SAVE_KEY_EQUIP, std::vector<int>(kSlotCount, kEmpty));
    // An expert sits in one slot only, and only an owned one; anything else would add its
    // powers twice or for free. Such entries are emptied, never the owned list.
    bool repaired = false;
    std::set<int> seen;
    for (int& id : equip) {
        if (id == kEmpty)
            continue;
        // With 3 and 5 owned, [3, 3, 9] becomes [3, -1, -1]: the second 3 fails seen.insert and 9
        // is not owned.
        if (id < 0 || !expertList.count(id) || !seen.insert(id).second) {
            id = kEmpty;
            repaired = true;
        }
    }
    // Only grows the list: a longer saved one keeps its extra slots, and Equip accepts them
    // because it checks the actual size. Padding alone is not reported as a repair.
    if (equip.size() < static_cast<std::size_t>(kSlotCount))
        equip.resize(kSlotCount, kEmpty);
    if (repaired)
        engine::Log::Error(std::string("ModelMergeGameExpert: ") + SAVE_KEY_EQUIP +
                           " named an expert twice or one not owned; read as " +
                           nlohmann::json(equip).dump());
    equipID = std::move(equip);

    std::vector<int> nums =
        LoadOr<std::vector<int>>(SAVE_KEY_GACHA_NUM, std::vector<int>(kExpertRareCount, 0));
    // Taken before the resize, which would hide a wrong length. Counts of [2, -1, 500] end as [2,
    // 0, 100].
    bool badNums = nums.size() != static_cast<std::size_t>(kExpertRareCount);
    nums.resize(kExpertRareCount, 0);
    for (int& n : nums) {
        const int sound = std::clamp(n, 0, kMaxGachaNum);
        badNums = badNums || sound != n;
        n = sound;
    }
    if (badNums)
        engine::Log::Error(std::string("ModelMergeGameExpert: ") + SAVE_KEY_GACHA_NUM +
                           " held something other than three draw counts from 0 to 100; read as " +
                           nlohmann::json(nums).dump());
    gachaNumList = std::move(nums);
    SetIsLoaded(true);
}

void ModelMergeGameExpert::Save() {
    platform::SaveStore& store = GameStores::Save();
    store.Save(SAVE_KEY_LIST, std::vector<int>(expertList.begin(), expertList.end()));
    store.Save(SAVE_KEY_EQUIP, equipID);
    store.Save(SAVE_KEY_GACHA_NUM, gachaNumList);
}

nlohmann::json ModelMergeGameExpert::SavedState() const {
    return nlohmann::json{{SAVE_KEY_LIST, std::vector<int>(expertList.begin(), expertList.end())},
                          {SAVE_KEY_EQUIP, equipID},
                          {SAVE_KEY_GACHA_NUM, gachaNumList}};
}

// The pointer leads into the asset's list and lives as long as the asset. It is null for an
// unknown ID too, so callers must check it.
const MergeGameExpertData* ModelMergeGameExpert::GetExpertData(int id) const {
    if (id == kEmpty)
        return nullptr;
    for (const MergeGameExpertData& d : asset_->datas.DataList)
        if (d.ID == id)
            return &d;
    return nullptr;
}

engine::Color ModelMergeGameExpert::RareColor(MergeGameExpertRare rare) const {
    const int i = ExpertRareIndex(rare);
    return i < 0 ? asset_->rareColors[0] : asset_->rareColors[static_cast<std::size_t>(i)];
}

bool ModelMergeGameExpert::AddExpert(int id, const std::string& source) {
    if (IsHaveExpert(id))
        return false;
    if (!GetExpertData(id)) {
        engine::Log::Error("ModelMergeGameExpert: no expert has ID " + std::to_string(id) +
                           "; nothing gained");
        return false;
    }
    expertList.insert(id);
    auto params = std::make_shared<GameParams>();
    (*params)["expert_id"] = id;
    (*params)["source"] = source;
    // Sent before the slots change: a listener that runs during Send finds the expert owned but
    // not yet equipped.
    GameEvents::Send(MergeGameEventKind::EXPERT_GET, params);
    PadSlots();
    // With no free slot the expert is owned but adds no power until Equip places it.
    auto slot = std::find(equipID.begin(), equipID.end(), kEmpty);
    if (slot != equipID.end())
        *slot = id;
    return true;
}

bool ModelMergeGameExpert::IsHaveExpert(int id) const {
    return expertList.count(id) > 0;
}

std::vector<int> ModelMergeGameExpert::GetGachaList(MergeGameExpertRare rare) const {
    const int i = ExpertRareIndex(rare);
    if (i < 0)
        return {};
    std::vector<int> list;
    for (int id : asset_->gachas[static_cast<std::size_t>(i)].DataList)
        if (!IsHaveExpert(id))
            list.push_back(id);
    return list;
}

int ModelMergeGameExpert::ExpertForKind(const std::string& kind) const {
    if (kind.empty())
        return kEmpty;
    // If two definitions share a kind, the first in list order is the one it brings.
    for (const MergeGameExpertData& d : asset_->datas.DataList)
        if (d.Kind == kind)
            return d.ID;
    return kEmpty;
}

bool ModelMergeGameExpert::AddKindExpert(const std::string& kind) {
    const int id = ExpertForKind(kind);
    return id != kEmpty && AddExpert(id, kSourceLvMax);
}

double ModelMergeGameExpert::GetCoin(int i) const {
    if (i < 0 || i >= kExpertRareCount)
        return 0.0;
    const auto at = static_cast<std::size_t>(i);
    // Start price times the multiplier raised to the draws already paid. Rarity 0 after two draws
    // costs 24,000,000 × 50 × 50 = 60,000,000,000.
    const double coin = gachaCosts[at] * std::pow(static_cast<double>(gachaCostMultis[at]),
                                                  static_cast<double>(gachaNumList[at]));
    // An overflow to infinity becomes the largest double, so the price remains an ordinary number
    // to compare.
    return std::isfinite(coin) ? coin : std::numeric_limits<double>::max();
}

// Empty slots and IDs without a definition add nothing. The sum is not capped: two equipped
// experts with 60 each give 120.
int ModelMergeGameExpert::GetMergeBoostValue(MergeGameExpertPowerKind kind) const {
    int sum = 0;
    for (int id : equipID)
        if (const MergeGameExpertData* d = GetExpertData(id))
            for (const MergeGameExpertPower& p : d->PowerList)
                if (p.Kind == kind)
                    sum += p.Value;
    return sum;
}

bool ModelMergeGameExpert::IsMergeBoost(MergeGameExpertPowerKind kind, engine::Random& rng) const {
    // A sum of 25 wins on the rolls 0 to 24, a quarter of them; a sum of 0 never wins, and 100 or
    // more always does.
    return rng.Range(0, 100) < GetMergeBoostValue(kind);
}

bool ModelMergeGameExpert::IsBatch(double mergeCoins) const {
    // An exhausted rarity must not count, however cheap it is. With 30,000,000 coins and no draws
    // yet, the answer is true while an unowned Common expert is left in the pool (24,000,000);
    // after that it is false, as Rare starts at 2,200,000,000.
    for (int i = 0; i < kExpertRareCount; ++i)
        if (!GetGachaList(rareritys[static_cast<std::size_t>(i)]).empty() &&
            mergeCoins >= GetCoin(i))
            return true;
    return false;
}

bool ModelMergeGameExpert::IsBatch() {
    return IsBatch(Wallet().GetCount(CurrencyKindDouble::MergeCoin));
}

// Looked up on first use and then kept, so constructing this model does not need the wallet model.
ModelWalletDouble& ModelMergeGameExpert::Wallet() {
    if (!_modelWalletDouble)
        _modelWalletDouble = &Models::GetModel<ModelWalletDouble>();
    return *_modelWalletDouble;
}

bool ModelMergeGameExpert::TryPayGacha(int i, ModelWalletDouble& wallet) {
    if (i < 0 || i >= kExpertRareCount)
        return false;
    // Checked before the wallet is touched, so no coins go for a draw that has nothing to yield.
    if (GetGachaList(rareritys[static_cast<std::size_t>(i)]).empty())
        return false;
    if (!wallet.TryUse(CurrencyKindDouble::MergeCoin, GetCoin(i)))
        return false;
    // Counted only once the wallet has paid; this is what raises the next GetCoin. Gacha leaves
    // the count alone, so a draw made without paying does not change the price.
    gachaNumList[static_cast<std::size_t>(i)] += 1;
    return true;
}

std::string ModelMergeGameExpert::GachaSource(MergeGameExpertRare rare) {
    std::string name = ExpertRareName(rare);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "gacha_" + name;
}

int ModelMergeGameExpert::Gacha(MergeGameExpertRare rare, engine::Random& rng) {
    const std::vector<int> list = CheckList(rare);
    if (list.empty())
        return kEmpty;
    // Range leaves out its upper bound, so the index stays below the list's size. Owned experts
    // are already filtered out, so AddExpert does not turn the pick down as a duplicate.
    const int id = list[static_cast<std::size_t>(rng.Range(0, static_cast<int>(list.size())))];
    AddExpert(id, GachaSource(rare));
    return id;
}

void ModelMergeGameExpert::PadSlots() {
    if (equipID.size() < static_cast<std::size_t>(kSlotCount))
        equipID.resize(kSlotCount, kEmpty);
}

bool ModelMergeGameExpert::Equip(int slot, int id) {
    PadSlots();
    if (slot < 0 || slot >= static_cast<int>(equipID.size()) || !IsHaveExpert(id))
        return false;
    // Putting an expert into the slot it already holds succeeds and changes nothing. In a second
    // slot it is refused, because GetMergeBoostValue would add its powers twice.
    for (std::size_t i = 0; i < equipID.size(); ++i)
        if (equipID[i] == id && static_cast<int>(i) != slot)
            return false;
    // Whoever held the slot is replaced without a separate Unequip and stays owned.
    equipID[static_cast<std::size_t>(slot)] = id;
    return true;
}

bool ModelMergeGameExpert::Unequip(int slot) {
    PadSlots();
    if (slot < 0 || slot >= static_cast<int>(equipID.size()))
        return false;
    equipID[static_cast<std::size_t>(slot)] = kEmpty;
    return true;
}

int ModelMergeGameExpert::FilledSlotCount() const {
    return static_cast<int>(std::count_if(equipID.begin(), equipID.end(),
                                          [&](int id) { return GetExpertData(id) != nullptr; }));
}

}  // namespace qb
