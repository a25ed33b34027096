/*
 * Keeps the set of boost IDs bought in the current stage and answers value and chance questions
 * from it. Valid IDs run from 0 to the row count minus one, and both Load and AddBoost check that
 * range before an ID enters BoostSet. Value queries hand the authored rows and the set to
 * MergeBoostRules, which does the computing. The stage level and the stage's pop kinds come from
 * ModelMergeGame, looked up anew on each call, with a fixed answer when it is not registered.
 */
#include "merge/boosts/ModelMergeGameBoost.h"

#include <exception>

#include "core/GameEvents.h"
#include "core/GameParams.h"
#include "core/GameStores.h"
#include "core/Models.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "merge/boosts/MergeBoostRules.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {
namespace {

ModelMergeGame* MergeModel() {
    if (!Models::HasModel<ModelMergeGame>())
        return nullptr;
    return &Models::GetModel<ModelMergeGame>();
}

}  // namespace

// A null `items` is replaced by an empty rule set, so the other methods can dereference the
// pointer without a check.
ModelMergeGameBoost::ModelMergeGameBoost(std::shared_ptr<const MergeBoostItems> items)
    : _mergeBoostItems(items ? std::move(items) : std::make_shared<const MergeBoostItems>()) {}

// The early return keeps a second call from subscribing again and from overwriting purchases made
// since the first load.
void ModelMergeGameBoost::Load() {
    if (IsLoaded())
        return;
    // The stage's reset is this run's signal; the model lives as long as the run's registry.
    stageReset_ = ModelMergeGame::OnStageReset().Subscribe([this] { ResetList(); });
    std::vector<int> stored;
    try {
        stored = GameStores::Save().Load<std::vector<int>>(SAVE_KEY, {});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ModelMergeGameBoost: ") + SAVE_KEY +
                           " does not read as a list of boost IDs (" + e.what() +
                           "); no boost is bought");
        stored.clear();
    }
    BoostSet.clear();
    const int rows = static_cast<int>(GetMergeBoostItems().size());
    // With 3 rows, a stored list of 0, 2, 2, 3 leaves 0 and 2 in the set: 3 is out of range, and
    // the set absorbs the duplicate.
    for (int id : stored) {
        if (id < 0 || id >= rows) {
            engine::Log::Error(std::string("ModelMergeGameBoost: ") + SAVE_KEY + " holds ID " +
                               std::to_string(id) + ", which no boost row has; dropped");
            continue;
        }
        BoostSet.insert(id);
    }
    SetIsLoaded(true);
}

void ModelMergeGameBoost::Save() {
    GameStores::Save().Save(SAVE_KEY, std::vector<int>(BoostSet.begin(), BoostSet.end()));
}

nlohmann::json ModelMergeGameBoost::SavedState() const {
    return nlohmann::json{{SAVE_KEY, std::vector<int>(BoostSet.begin(), BoostSet.end())}};
}

const std::vector<MergeBoostItem>& ModelMergeGameBoost::GetMergeBoostItems() const {
    return _mergeBoostItems->MergeBoostItemList;
}

const MergeBoostKindSetting* ModelMergeGameBoost::GetMergeBoostKindSetting(
    MergeBoostKind kind) const {
    return _mergeBoostItems->GetKindSetting(kind);
}

int ModelMergeGameBoost::StageLv() {
    const ModelMergeGame* model = MergeModel();
    return model ? model->StageLv : 1;
}

MergeBoostObjectKind ModelMergeGameBoost::GetKind(const std::string& kind) const {
    ModelMergeGame* model = MergeModel();
    if (!model)
        return MergeBoostObjectKind::Other;
    return MergeBoostRules::GetKind(kind, model->GetLvSetting().popKinds);
}

int ModelMergeGameBoost::GetMergeBoostValue(MergeBoostKind kind, int level,
                                            MergeBoostObjectKind objectKind) const {
    return MergeBoostRules::GetMergeBoostValue(GetMergeBoostItems(), BoostSet, kind, level,
                                               objectKind);
}

int ModelMergeGameBoost::GetMergeBoostValue(MergeBoostKind kind, int level,
                                            const std::string& objectKind) const {
    return GetMergeBoostValue(kind, level, GetKind(objectKind));
}

// The draw is a whole number from 0 to 99, so the value acts as a percentage: 25 holds for draws 0
// to 24, 0 or less never holds, and 100 or more always does.
bool ModelMergeGameBoost::IsMergeBoost(MergeBoostKind kind, int level,
                                       MergeBoostObjectKind objectKind, engine::Random& rng) const {
    return rng.Range(0, 100) < GetMergeBoostValue(kind, level, objectKind);
}

void ModelMergeGameBoost::AddBoost(int id) {
    if (id < 0 || id >= static_cast<int>(GetMergeBoostItems().size())) {
        engine::Log::Error("ModelMergeGameBoost: no boost row has ID " + std::to_string(id) +
                           "; nothing bought");
        return;
    }
    // The ID goes in before the event is sent, so a listener that asks IsBought already sees it.
    // Adding an ID that is already held leaves the set as it was but still sends the event.
    BoostSet.insert(id);
    auto params = std::make_shared<GameParams>();
    (*params)["boost_id"] = id;
    GameEvents::Send(MergeGameEventKind::BOOST, params);
}

void ModelMergeGameBoost::ResetList() {
    BoostSet.clear();
    Save();
}

}  // namespace qb
