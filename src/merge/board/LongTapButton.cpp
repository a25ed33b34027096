/*
 * Turns pointer events and frame time into clicks, with one hold shared by every button in the
 * run. A press claims the shared slot and starts the timer, Update fires the repeats, and release,
 * drag or Stop ends them. A click on release happens only while the first wait is still running,
 * so a hold that has repeated adds none at the end.
 */
#include "merge/board/LongTapButton.h"

#include "ads/AdCallBacks.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/RunContext.h"
#include "merge/model/MergeGameConstant.h"

namespace qb {
namespace {

// The one button held in the game, and the frame time of the last press it accepted.
struct HeldButton {
    engine::Handle<LongTapButton> active;
    // Starts below zero so that a press at time 0 is not taken for a second one in the same frame.
    double preTouchTime = -1.0;
};

HeldButton& Held() {
    return engine::RunContext::Current().Get<HeldButton>();
}

double Now() {
    return engine::Engine::Current().Time().time;
}

}  // namespace

LongTapButton* LongTapButton::ActiveButton() {
    return Held().active.Get();
}

void LongTapButton::OnEnable() {
    auto stop = engine::WhileAlive(this, [](LongTapButton& button) { button.Stop(); });
    adSubscriptions_ += AdCallBacks::Rewarded::OnPreShow().Subscribe(stop);
    adSubscriptions_ += AdCallBacks::Interstitial::OnPreShow().Subscribe(stop);
}

void LongTapButton::OnDisable() {
    adSubscriptions_.Clear();
    // Only the holder clears the slot; disabling another button must not end this hold.
    if (ActiveButton() == this)
        Held().active.Reset();
}

void LongTapButton::OnPointerDown(engine::PointerEventData&) {
    HeldButton& held = Held();
    LongTapButton* active = held.active.Get();
    // Refuses a second press in the same frame, and a press while another button is held.
    if (held.preTouchTime == Now() || (active && active != this))
        return;
    _isTap = true;
    _timer = 0.0f;
    _isWait = true;
    held.preTouchTime = Now();
    // Still marked as held: only this button, whose release was missed.
    if (active)
        active->Release();
    held.active = engine::HandleOf(this);
}

void LongTapButton::OnPointerUp(engine::PointerEventData&) {
    if (_isTap && _isWait && !isDrag)
        onClick.Invoke();  // a plain tap
    Release();
}

void LongTapButton::Release() {
    isDrag = false;
    _isTap = false;
    if (ActiveButton() == this)
        Held().active.Reset();
}

void LongTapButton::OnDrag(engine::PointerEventData&) {
    isDrag = true;
    _isTap = false;
}

void LongTapButton::OnEndDrag(engine::PointerEventData&) {
    isDrag = false;
}

void LongTapButton::Stop() {
    isDrag = false;
    _isTap = false;
    if (ActiveButton() == this)
        Held().active.Reset();
}

void LongTapButton::Update() {
    if (!_isTap)
        return;
    if (MergeGameConstant::IsDebugSpeed())
        FastForward();
    RepeatWhileHeld(engine::Engine::Current().Time().deltaTime);
}

void LongTapButton::FastForward() {
    for (int i = 0; i < 5; ++i)
        onClick.Invoke();
    // Puts the timer at its threshold, so the regular step that follows fires in this same frame.
    _timer = _isWait ? InitWaitTime : IntervalTime();
}

void LongTapButton::RepeatWhileHeld(float deltaTime) {
    _timer += deltaTime;
    if (_isWait) {
        if (_timer < InitWaitTime)
            return;
        _isWait = false;
        // The surplus counts towards the repeats. With waits of 0.4 and 0.5, a first frame of 1.5
        // seconds clicks here, leaves 1.1, then clicks twice more and keeps 0.1.
        _timer -= InitWaitTime;
        onClick.Invoke();
    }
    // A listener may release or stop the button: check the hold at every step.
    const float interval = IntervalTime();
    // An interval of zero or less would never use up the timer, so it gives no repeats.
    while (_isTap && interval > 0.0f && _timer >= interval) {
        _timer -= interval;
        onClick.Invoke();
    }
}

void LongTapButton::OnApplicationPause(bool) {
    Stop();
}

void LongTapButton::OnApplicationFocus(bool) {
    Stop();
}

}  // namespace qb
