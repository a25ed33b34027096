/*
 * Counts object level-ups and seconds of merging, and calls openWorkers when both have gone past
 * their limits. OnEnable's subscription raises the count from bus events, and Update passes frame
 * time to Tick, which decides and clears the count. Once the model's IsTryWorker is false, the
 * component destroys itself.
 */
#include "merge/workers/MergeTryWorker.h"

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

MergeTryWorkerCount::Outcome MergeTryWorkerCount::Tick(float dt, int lv, int manualLv,
                                                       bool trialAvailable) {
    timer += dt;
    // Both limits are strict, so it takes a fifth level-up and more than 120 seconds. The timer
    // keeps growing meanwhile: if the fifth level-up comes at 300 seconds, the next Tick is due.
    if (timer <= Seconds || lvupCount <= LevelUps)
        return Outcome::None;
    // The count is cleared before the level is looked at, so a player below manualLv also starts a
    // new round.
    Reset();
    return lv >= manualLv && trialAvailable ? Outcome::Offer : Outcome::Reset;
}

void MergeTryWorker::OnEnable() {
    bus_ = GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](MergeTryWorker& t, const GameEvent& e) {
            if (e.Name == MergeGameEventKind::OBJECT_LVUP) {
                ++t.count.lvupCount;
            } else if (e.Name == MergeGameEventKind::LVUP && e.SpecificGameParams) {
                auto it = e.SpecificGameParams->find(MergeGameEventKind::PARAM_MERGE_LEVEL);
                // Reaching the manual level starts the round over; a missing or non-integer level
                // is ignored.
                if (it != e.SpecificGameParams->end() && it->second.is_number_integer() &&
                    it->second.get<int>() == MergeGameConstant::WokerManualLv())
                    t.count.Reset();
            }
        }));
}

void MergeTryWorker::OnDisable() {
    bus_ = {};
}

void MergeTryWorker::Update() {
    if (!MergeGameConstant::MergeEnableTryWorker() || !Models::HasModel<ModelMergeGame>())
        return;
    ModelMergeGame& model = Models::GetModel<ModelMergeGame>();
    if (!model.IsTryWorker) {
        engine::Engine::Current().Destroy(this);
        return;
    }
    const auto outcome = count.Tick(engine::Engine::Current().Time().deltaTime, model.Lv,
                                    MergeGameConstant::WokerManualLv(), model.IsTryWorker);
    if (outcome == MergeTryWorkerCount::Outcome::Offer && openWorkers)
        openWorkers();
}

}  // namespace qb
