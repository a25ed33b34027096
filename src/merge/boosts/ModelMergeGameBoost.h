#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSavableModelBase.h"
#include "engine/observable/Subscription.h"
#include "merge/boosts/MergeBoostData.h"

namespace engine {
class Random;
}

namespace qb {

// The boosts bought in the current stage, over the authored boost rows. The set empties when
// the stage levels up (the merge model's stage reset) and is saved at once then; a purchase is
// saved with the registry's save pass.
class ModelMergeGameBoost : public ScriptableSavableModelBase {
public:
    static constexpr const char* SAVE_KEY = "ModelMergeGameBoost";

    explicit ModelMergeGameBoost(std::shared_ptr<const MergeBoostItems> items);

    bool LoadFirst() const override { return true; }
    // Reads the bought IDs and follows the stage's reset from then on; a stored value that is not a
    // list of whole numbers, or IDs no row has, are logged and dropped.
    void Load() override;
    void Save() override;
    nlohmann::json SavedState() const override;

    const std::vector<MergeBoostItem>& GetMergeBoostItems() const;
    const MergeBoostItems& Items() const { return *_mergeBoostItems; }
    const MergeBoostKindSetting* GetMergeBoostKindSetting(MergeBoostKind kind) const;

    // The object kind of a kind string on the current stage.
    MergeBoostObjectKind GetKind(const std::string& kind) const;
    int GetMergeBoostValue(MergeBoostKind kind, int level, MergeBoostObjectKind objectKind) const;
    int GetMergeBoostValue(MergeBoostKind kind, int level, const std::string& objectKind) const;
    bool IsMergeBoost(MergeBoostKind kind, int level, MergeBoostObjectKind objectKind,
                      engine::Random& rng) const;

    bool IsBought(int id) const { return BoostSet.count(id) > 0; }
    const std::set<int>& Bought() const { return BoostSet; }
    // Records a purchase (an ID no row has is logged and ignored) and sends "MERGE_GAME_BOOST".
    void AddBoost(int id);
    // Empties the bought set and saves at once.
    void ResetList();

    // The current stage level of the merge data (1 when the merge model is not registered).
    static int StageLv();

private:
    std::shared_ptr<const MergeBoostItems> _mergeBoostItems;
    std::set<int> BoostSet;
    engine::Subscription stageReset_;
};

}  // namespace qb
