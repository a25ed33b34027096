/*
 * Calls showTapHints when a level-up event arrives while the component is enabled and the model
 * stands on stage 1 above level 1.
 */
#include "merge/tutorial/TapTutorial.h"

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Models.h"
#include "engine/Handle.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

ModelMergeGame& TapTutorial::Model() {
    // Looked up on first use and the pointer kept, so the model must outlive this component.
    if (!_modelMergeGame)
        _modelMergeGame = &Models::GetModel<ModelMergeGame>();
    return *_modelMergeGame;
}

void TapTutorial::Check() {
    const ModelMergeGame& model = Model();
    if (model.StageLv == 1 && model.Lv > 1 && showTapHints)
        showTapHints();
}

void TapTutorial::OnEnable() {
    busSubscription_ = GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](TapTutorial& t, const GameEvent& e) {
            if (e.Name == MergeGameEventKind::LVUP)
                t.Check();
        }));
}

void TapTutorial::OnDisable() {
    busSubscription_.Dispose();
}

}  // namespace qb
