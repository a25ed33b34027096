/*
 * Runs the reveal of a won skin in one of two modes, chosen by a remote flag. Without the ad,
 * SetID unlocks the skin and the get button only closes the panel. With it, the unlock waits until
 * WatchAd reports success, and timers pace the skip button, the pen effect and the closing.
 * Enabling resets the claim and picks the mode, and disabling cancels whatever timers are pending.
 */
#include "drawing/extras/SkinGetPanel.h"

#include "config/RemoteConfigDataStore.h"
#include "core/PopUpBase.h"
#include "drawing/extras/SkinImageSetter.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Visibility.h"

namespace qb {
using engine::Show;

bool SkinGetPanel::IsAd() {
    const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    return store && store->GetPenWithAd.Value;
}

void SkinGetPanel::Start() {
    if (_getBtn)
        _getBtn->onClick.AddListener([this] { HidePanel(); });
    if (_getWithAdBtn)
        _getWithAdBtn->onClick.AddListener([this] { WatchAd(); });
    if (_skipBtn)
        _skipBtn->onClick.AddListener([this] { HidePanel(); });
}

void SkinGetPanel::OnEnable() {
    claimed_ = false;
    ShowMode();
}

void SkinGetPanel::OnDisable() {
    skipTimer_.Cancel();
    effectTimer_.Cancel();
    hideTimer_.Cancel();
}

void SkinGetPanel::ShowMode() {
    const bool ad = IsAd();
    Show(_getBtn, !ad);
    Show(_getWithAdGroup, ad);
    skipTimer_.Cancel();
    if (!ad)
        return;
    Show(_skipBtn, false);
    skipTimer_ = Invoke(kSkipDelaySeconds, [this] { ShowSkipBtn(); });
}

void SkinGetPanel::SetID(SkinImageSetter* holder, int id) {
    penSkinImageSetter = holder;
    skinID = id;
    if (!IsAd())
        Unlock();
}

void SkinGetPanel::SetSkinImage(const std::string& sprite) {
    if (!_skinImage)
        return;
    _skinImage->sprite = sprite;
    _skinImage->Object().SetActive(!sprite.empty());
}

void SkinGetPanel::Unlock() {
    if (!penSkinImageSetter) {
        engine::Log::Error("SkinGetPanel: no skin holder was handed over; nothing is unlocked");
        return;
    }
    // The order matters: SkinImageSetter::Select refuses a skin that is not owned yet.
    penSkinImageSetter->Unlock(skinID);
    penSkinImageSetter->Select(skinID);
}

void SkinGetPanel::ShowPenEff() {
    if (_animator)
        _animator->Play(kPenGetEffState);
}

void SkinGetPanel::ShowSkipBtn() {
    // The skip delay may run out after the ad has paid out; the claim then keeps the button
    // hidden.
    if (!claimed_)
        Show(_skipBtn, true);
}

void SkinGetPanel::ShowPanel() {
    if (auto* popUp = Object().GetComponent<PopUpBase>())
        popUp->Open();
    else
        Object().SetActive(true);
}

void SkinGetPanel::HidePanel() {
    if (!Object().ActiveSelf())
        return;
    if (auto* popUp = Object().GetComponent<PopUpBase>())
        popUp->Close();
    else
        Object().SetActive(false);
}

void SkinGetPanel::WatchAd() {
    if (claimed_)
        return;
    // The answer can arrive after this component is gone, so the handle is tested before any
    // member is touched.
    RewardedAd::Show(rewardedAd_, [this, self = engine::HandleOf(this)](bool success) {
        if (self.Get() && success)
            OnAdSucceeded();
    });
}

void SkinGetPanel::OnAdSucceeded() {
    // Set first, so another tap on the ad button returns early in WatchAd and a pending skip timer
    // shows nothing.
    claimed_ = true;
    Show(_getWithAdGroup, false);
    Unlock();
    if (!Object().ActiveInHierarchy())
        return;  // the panel went away meanwhile; the skin is the player's all the same
    // Both delays count from the reward: the effect starts at 0.5 s and the panel closes at 2 s,
    // which leaves the effect 1.5 s.
    effectTimer_ = Invoke(kEffectDelaySeconds, [this] { ShowPenEff(); });
    hideTimer_ = Invoke(kHideDelaySeconds, [this] { HidePanel(); });
}

}  // namespace qb
