/*
 * Keeps a mode button, its badge and its entry popup in step with the cleared level and the
 * thresholds supplied by the subclass. Start loads the saved flags, applies them and then follows
 * config changes; each completed stage runs the same checks again. The isModeShown flag, set by a
 * click, ends the popup offers and can also suppress the badge.
 */
#include "merge/ModeBtn.h"

#include <algorithm>

#include "core/GameStores.h"
#include "core/prefs/ClearedStageLevel.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "merge/ModelConfig.h"

namespace qb {

int ModeBtn::NextLevel() {
    return ClearedStageLevel::Value() + 1;
}

bool ModeBtn::IsButtonShown() const {
    return _button && _button->Object().ActiveSelf();
}

bool ModeBtn::IsBatchShown() const {
    return _batchObj && _batchObj->ActiveSelf();
}

void ModeBtn::OnEnable() {
    if (stageCompleted)
        completedSubscription_ = stageCompleted->Subscribe(
            engine::WhileAlive(this, [](ModeBtn& b) { b.OnGameCompleted(); }));
}

void ModeBtn::OnDisable() {
    completedSubscription_.Dispose();
}

void ModeBtn::Start() {
    if (_button)
        _button->onClick.AddListener(
            engine::WhileAlive(this, [](ModeBtn& b) { b.OnClickButton(); }));
    platform::SaveStore& store = GameStores::Save();
    if (!SAVE_KEY_MODE_SHOWN().empty())
        isModeShown = store.Load<bool>(SAVE_KEY_MODE_SHOWN(), isModeShown);
    if (!SAVE_KEY().empty())
        isBatch = store.Load<bool>(SAVE_KEY(), isBatch);
    OnChangeBatch();
    OnChange();
    fetchedSubscription_ = ModelConfig::OnFetched().Subscribe(
        engine::WhileAlive(this, [](ModeBtn& b) { b.OnChange(); }));
}

void ModeBtn::OnChange() {
    // A negative level keeps the button hidden. With a level of 10, it appears once 9 stages are
    // cleared, because NextLevel() is then 10.
    isActive = RCEnable() && RCLevel() >= 0 && NextLevel() >= RCLevel();
    if (_button)
        _button->Object().SetActive(isActive);
}

void ModeBtn::OnGameCompleted() {
    if (!RCEnable()) {
        isActive = false;
        if (_button)
            _button->Object().SetActive(false);
        return;
    }
    // The button is updated first because the popup check reads whether it is shown.
    OnChange();
    CheckGuidancePopup(NextLevel());
    OnChangeBatch();
}

void ModeBtn::CheckGuidancePopup(int level) {
    if (!RCEnable() || isModeShown)
        return;
    if (RCPopupLevel() >= 0) {
        const bool atPopupLevel = level == RCPopupLevel() && IsButtonShown();
        // Covers a popup level that comes before the button exists: with popup level 5 and show
        // level 10, the offer is made at 10. With popup level 12 it waits for 12.
        const bool atShowLevel = level == RCLevel() && RCPopupLevel() < RCLevel();
        if (atPopupLevel || atShowLevel) {
            OnPopView();
            return;
        }
    }
    const std::vector<int> levels = RCPopupsLevel();
    if (IsButtonShown() && std::find(levels.begin(), levels.end(), level) != levels.end())
        OnPopView();
}

void ModeBtn::SetBatch(bool v) {
    // Once the player has entered the mode the badge stays away.
    isBatch = v && !(isModeShown && isModeOpenHideBath());
    if (!_batchObj)
        return;
    // The flag is saved only when a badge object is assigned, since the method returns earlier
    // without one.
    if (!SAVE_KEY().empty())
        GameStores::Save().Save(SAVE_KEY(), isBatch);
    ShowBatch();
}

void ModeBtn::ShowBatch() {
    if (_batchObj)
        _batchObj->SetActive(isBatch);
}

void ModeBtn::OnChangeBatch() {
    // The badge is raised at exactly the show level; at other levels the loaded flag stands unless
    // the mode was already entered.
    if (NextLevel() == RCLevel())
        SetBatch(true);
    if (isModeShown && isModeOpenHideBath())
        isBatch = false;
    ShowBatch();
}

void ModeBtn::SetShownMode() {
    isModeShown = true;
    if (!SAVE_KEY_MODE_SHOWN().empty())
        GameStores::Save().Save(SAVE_KEY_MODE_SHOWN(), true);
    if (isModeOpenHideBath())
        SetBatch(false);
}

void ModeBtn::OnClickButton() {
    SetShownMode();
    SetBatch(false);
}

}  // namespace qb
