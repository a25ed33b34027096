/*
 * Supplies the merge mode's switches, levels and popup to the shared ModeBtn logic. The overrides
 * ask MergeGameConstant on each call and keep no copy, so a remote fetch takes effect once
 * OnChange runs again. The badge is decided only after that fetch, and a tap or the entry popup
 * leads the player into the mode.
 */
#include "merge/MergeButton.h"

#include "config/RemoteConfigDataStoreBase.h"
#include "core/PopUpKey.h"
#include "core/PopUpManager.h"
#include "engine/Log.h"
#include "merge/MergeGame.h"
#include "merge/ModelConfig.h"
#include "merge/PopUpMergeGame.h"
#include "merge/model/MergeGameConstant.h"

namespace qb {

bool MergeButton::RCEnable() const {
    return MergeGameConstant::MergeGameEnable();
}
int MergeButton::RCLevel() const {
    return MergeGameConstant::MergeShowLv();
}
int MergeButton::RCPopupLevel() const {
    return MergeGameConstant::MergeShowPopLv();
}
std::vector<int> MergeButton::RCPopupsLevel() const {
    return MergeGameConstant::MergeShowPopsLv();
}

bool MergeButton::RemoteFetched() {
    const RemoteConfigDataStoreBase* store = RemoteConfigDataStoreBase::Instance();
    return store && store->IsAlreadyFetched();
}

void MergeButton::Start() {
    ModeBtn::Start();
    // The merge constants take the fetched values once the store has fetched; the badge
    // follows them. Until then the button follows the defaults.
    fetchedSubscription_ =
        ModelConfig::OnFetched().Subscribe(engine::WhileAlive(this, [](MergeButton& b) {
            b.OnChange();
            if (RemoteFetched())
                b.CheckStage();
        }));
    if (RemoteFetched())
        CheckStage();
}

// Equality, not "at least": with MergeShowLv at 10, only a next level of 10 sets the badge here,
// and 11 does not.
void MergeButton::CheckStage() {
    if (NextLevel() == MergeGameConstant::MergeShowLv())
        SetBatch(true);
}

void MergeButton::OnChangeBatch() {
    ModeBtn::OnChangeBatch();
    SetBatch(isBatch);
}

void MergeButton::OnClickButton() {
    ModeBtn::OnClickButton();
    if (MergeGame* game = _mergeGame.Get())
        game->Open();
    else
        engine::Log::Error("MergeButton: no merge screen to open");
}

void MergeButton::OnPopView() {
    PopUpManager* popUps = PopUpManager::Instance();
    auto* popUp = popUps ? popUps->Get<PopUpMergeGame>(PopUpKey::MERGE_GAME) : nullptr;
    if (!popUp) {
        engine::Log::Error("MergeButton: no entry popup under \"MERGE_GAME\"");
        return;
    }
    // The action is set before Open, so the popup already has it when shown; WhileAlive drops the
    // call if this button is gone by then.
    popUp->SetOpenAction(engine::WhileAlive(this, [](MergeButton& b) { b.SetShownMode(); }));
    popUp->Open();
}

}  // namespace qb
