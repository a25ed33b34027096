/*
 * Switches a badge object on while the expert model reports a draw as affordable with the current
 * merge coins. OnEnable finds the models, checks once and then listens to two sources; OnDisable
 * drops both.
 */
#include "merge/experts/MergeExpertBatch.h"

#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb {

void MergeExpertBatch::OnEnable() {
    // A screen built without the experts (a test of another part) shows no badge.
    if (!Models::HasModel<ModelMergeGameExpert>() || !Models::HasModel<ModelWalletDouble>())
        return;
    if (!_modelMergeExpert)
        _modelMergeExpert = &Models::GetModel<ModelMergeGameExpert>();
    if (!_modelWalletDouble)
        _modelWalletDouble = &Models::GetModel<ModelWalletDouble>();
    Check();
    eventId_ = GameEvents::OnEvent().Connect(
        engine::WhileAlive(this, [](MergeExpertBatch& b, const GameEvent& e) {
            // An expert can be gained without coins moving, as with the shop's ad draw, so the
            // wallet subscription alone would miss it.
            if (e.Name == MergeGameEventKind::EXPERT_GET)
                b.Check();
        }));
    subscriptions_ += _modelWalletDouble->OnValueChanged.Subscribe(engine::WhileAlive(
        this, [](MergeExpertBatch& b, CurrencyKindDouble, double, double) { b.Check(); }));
}

void MergeExpertBatch::OnDisable() {
    GameEvents::OnEvent().Disconnect(eventId_);
    // Back to the initial value, so a later OnEnable that returns early leaves no old ID to
    // disconnect a second time.
    eventId_ = 0;
    subscriptions_.Clear();
}

void MergeExpertBatch::Check() {
    if (_batchObj && _modelMergeExpert && _modelWalletDouble)
        _batchObj->SetActive(_modelMergeExpert->IsBatch(
            _modelWalletDouble->GetCount(CurrencyKindDouble::MergeCoin)));
}

}  // namespace qb
