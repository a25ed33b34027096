/*
 * Wraps the hint button so that callers can shake it, badge it and listen to it; a part that is
 * absent makes the matching call do nothing.
 */
#include "drawing/HintBtn.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace qb {

void HintBtn::Awake() {
    if (!_btnHint)
        _btnHint = Object().GetComponent<engine::Button>();
    // An animator assigned before `Awake` keeps its own states, which must then include both names
    // for `Shake` and `ResetAnimation`.
    if (!_animator) {
        _animator = Object().AddComponent<engine::Animator>();
        _animator->AddState(NORMAL, engine::AnimationClip().SetLength(0.01f));
        _animator->AddState(SHAKE, engine::AnimationClip::Shake(18.0f, 0.6f, 7));
        _animator->SetDefaultState(NORMAL);
    }
}

void HintBtn::Shake() {
    if (_animator)
        _animator->Play(SHAKE);
}

void HintBtn::ResetAnimation() {
    if (_animator)
        _animator->Play(NORMAL);
}

void HintBtn::ShowAdBadge(bool costsAnAd) {
    if (_adBadge)
        _adBadge->SetActive(costsAnAd);
}

void HintBtn::OnClickAsObservable(std::function<void()> onClick) {
    if (_btnHint)
        _btnHint->onClick.AddListener(std::move(onClick));
}

const std::string& HintBtn::State() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return _animator ? _animator->CurrentState() : none;
}

}  // namespace qb
