#pragma once

#include "engine/Component.h"
#include "engine/observable/SubscriptionBag.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace qb {

// A button that repeats while it is held: a plain tap is one click; holding it fires one click
// after InitWaitTime, then one every IntervalTime (several in one frame when frames are long).
// A drag stops the repeats and cancels the tap. Only one such button is held at a time in the
// whole game, and every hold stops when a full-screen ad is about to show or the application is
// paused, resumed, or gains or loses focus.
class LongTapButton : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    engine::UiEvent<> onClick;
    float InitWaitTime = 0.4f;

    // The repeat interval once the first hold is over.
    virtual float IntervalTime() const { return _intervalTime; }
    void SetIntervalTime(float seconds) { _intervalTime = seconds; }
    // Ends a hold at once: no click follows.
    void Stop();

    bool IsHeld() const { return _isTap; }
    // The button being held anywhere in the game, or none.
    static LongTapButton* ActiveButton();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Release();
    void RepeatWhileHeld(float deltaTime);
    // The debug speed: five extra clicks a frame, and the step fires one more.
    void FastForward();

    bool _isWait = true;
    float _intervalTime = 0.5f;
    bool _isTap = false;
    float _timer = 0.0f;
    bool isDrag = false;
    engine::SubscriptionBag adSubscriptions_;
};

}  // namespace qb
