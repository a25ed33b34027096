#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSavableModelBase.h"
#include "merge/experts/MergeGameExpertData.h"

namespace engine {
class Random;
}

namespace qb {

class ModelWalletDouble;

// The experts the player owns, the equip slots and the coin draws done per rarity. The powers
// of the experts in the slots add up; the board, the boxes and the houses read the sums.
// Owned experts are never removed.
class ModelMergeGameExpert : public ScriptableSavableModelBase {
public:
    static constexpr const char* SAVE_KEY_LIST = "MERGE_GAME_EXPERT_LIST";
    static constexpr const char* SAVE_KEY_EQUIP = "MERGE_GAME_EXPERT_EQUIP";
    static constexpr const char* SAVE_KEY_GACHA_NUM = "MERGE_GAME_EXPERT_GACHA_NUM";
    static constexpr int kSlotCount = 6;
    static constexpr int kEmpty = -1;
    // Sources of an expert, as the event reports them.
    static constexpr const char* kSourceLvMax = "lv_max";

    // First draw price per rarity, and its growth per draw.
    static constexpr std::array<double, kExpertRareCount> gachaCosts{24000000.0, 2200000000.0,
                                                                     2e16};
    static constexpr std::array<int, kExpertRareCount> gachaCostMultis{50, 100, 100};
    static constexpr std::array<MergeGameExpertRare, kExpertRareCount> rareritys{
        MergeGameExpertRare::Common, MergeGameExpertRare::Rare, MergeGameExpertRare::Epic};

    explicit ModelMergeGameExpert(std::shared_ptr<const MergeGameExpertAsset> asset =
                                      std::make_shared<MergeGameExpertAsset>());

    bool LoadFirst() const override { return true; }
    // Reads the three keys; a damaged value reads as its default or is repaired (logged), and
    // nothing readable is dropped.
    void Load() override;
    void Save() override;
    nlohmann::json SavedState() const override;

    // Owns `id` from now on, raises the expert event with `source` and puts it in the first
    // empty slot, if any. An owned ID, or one without a definition, changes nothing. Returns
    // whether the expert was new.
    bool AddExpert(int id, const std::string& source);
    bool IsHaveExpert(int id) const;
    // The rarity's pool in pool order without the owned experts.
    std::vector<int> GetGachaList(MergeGameExpertRare rare) const;
    std::vector<int> CheckList(MergeGameExpertRare rarerity) const {
        return GetGachaList(rarerity);
    }

    const std::vector<MergeGameExpertData>& DataLists() const { return asset_->datas.DataList; }
    const std::vector<int>& EquipID() const { return equipID; }
    const std::set<int>& ExpertList() const { return expertList; }
    const std::vector<int>& GachaNumList() const { return gachaNumList; }
    const MergeGameExpertData* GetExpertData(int id) const;
    engine::Color RareColor(MergeGameExpertRare rare) const;
    // The expert a first level-5 object of `kind` brings; kEmpty for none.
    int ExpertForKind(const std::string& kind) const;
    // Brings the expert of `kind` (source "lv_max"); false when there is none or it is owned.
    bool AddKindExpert(const std::string& kind);

    // Merge coins of the next coin draw of rarity index i (0..2); 0 outside.
    double GetCoin(int i) const;
    // Percent of `kind` summed over every power of every equipped expert.
    int GetMergeBoostValue(MergeGameExpertPowerKind kind) const;
    // One draw from 0 to 99 below GetMergeBoostValue(kind).
    bool IsMergeBoost(MergeGameExpertPowerKind kind, engine::Random& rng) const;
    // Some rarity with an unowned expert left is affordable.
    bool IsBatch(double mergeCoins) const;
    bool IsBatch();

    // Pays the coin draw of rarity index i and counts it; false (nothing changes) when the
    // index is out of range, the pool is exhausted or the wallet refuses.
    bool TryPayGacha(int i, ModelWalletDouble& wallet);
    // Picks an unowned expert of `rare` uniformly and adds it with the source
    // "gacha_<rarity>"; kEmpty when the pool is exhausted.
    int Gacha(MergeGameExpertRare rare, engine::Random& rng);
    static std::string GachaSource(MergeGameExpertRare rare);

    // Slot editing. Equip puts `id` (owned, not in another slot) into `slot`; Unequip empties
    // it. Both pad the slots to kSlotCount and return false for a slot or ID they refuse.
    bool Equip(int slot, int id);
    bool Unequip(int slot);
    int FilledSlotCount() const;
    // Pads the slots with empty ones up to kSlotCount.
    void PadSlots();

private:
    ModelWalletDouble& Wallet();

    std::shared_ptr<const MergeGameExpertAsset> asset_;
    std::set<int> expertList;
    std::vector<int> equipID = std::vector<int>(kSlotCount, kEmpty);
    std::vector<int> gachaNumList = std::vector<int>(kExpertRareCount, 0);
    ModelWalletDouble* _modelWalletDouble = nullptr;
};

}  // namespace qb
