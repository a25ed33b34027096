#include "app/wiring/MergeWiring.h"

#include <memory>

#include "app/wiring/MergePowersWiring.h"
#include "core/ModelRegistryConfig.h"
#include "engine/Engine.h"
#include "merge/boosts/MergeBoostData.h"
#include "merge/boosts/ModelMergeGameBoost.h"
#include "merge/city/ModelMergeGameCity.h"
#include "merge/experts/MergeGameExpertData.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "merge/model/MergeContent.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/workers/ModelMergeWorkerRight.h"

namespace app {

void MergeWiring::AddModels(qb::ModelRegistryConfig& registry) {
    // The authored content is read once per run, like the other assets; problems are logged.
    qb::MergeContent content = qb::MergeContent::Load(engine::Engine::Current().Assets());
    registry.scriptables.push_back(content.objectDatas);
    registry.scriptableSavables.push_back(std::make_shared<qb::ModelMergeGame>(std::move(content)));
    registry.scriptableSavables.push_back(std::make_shared<qb::ModelMergeGameExpert>(
        std::make_shared<qb::MergeGameExpertAsset>(
            qb::MergeGameExpertAsset::Load(engine::Engine::Current().Assets()))));
    registry.scriptableSavables.push_back(std::make_shared<qb::ModelMergeGameCity>());
    registry.scriptableSavables.push_back(std::make_shared<qb::ModelMergeWorkerRight>());
    registry.scriptableSavables.push_back(std::make_shared<qb::ModelMergeGameBoost>(
        std::make_shared<qb::MergeBoostItems>(
            qb::MergeBoostItems::Load(engine::Engine::Current().Assets()))));
    // The board, boxes and houses read the powers of the models above from here on.
    MergePowersWiring::Install();
}

}  // namespace app
