#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/TweenBase.h"

namespace engine {

// Animates one value from where it is when the tween starts (after its delay) to an end value,
// over a duration, through an ease. The value is reached through a getter / setter pair, so the
// same type serves positions, scales, colours and fill amounts. The default ease is OutQuad.
//
// Created through TweenManager (or the Tweens helpers), which owns it; users hold a TweenHandle.
class Tween : public TweenBase {
public:
    // Returns nullptr (logged) when the getter or the setter is missing. A negative or
    // non-finite duration is logged and becomes 0 (the end value is set on the first step).
    template <typename T>
    static std::shared_ptr<Tween> Create(std::function<T()> getter, std::function<void(T)> setter,
                                         T end, float duration);

    void SetEase(Ease ease) { ease_ = ease; }
    Ease GetEase() const { return ease_; }

protected:
    double LoopDuration() const override { return duration_; }
    void CaptureStart() override;
    void Render(double from, double to) override;
    void ResetToStart() override;

private:
    Tween(float duration, std::function<void()> capture, std::function<void(float)> apply);
    static float CheckedDuration(float duration);
    void Apply(float progress);

    float duration_;
    Ease ease_ = Ease::OutQuad;
    std::function<void()> capture_;     // reads the start value
    std::function<void(float)> apply_;  // writes start..end at an eased progress
};

template <typename T>
std::shared_ptr<Tween> Tween::Create(std::function<T()> getter, std::function<void(T)> setter,
                                     T end, float duration) {
    if (!getter || !setter) {
        Log::Error("tween needs both a getter and a setter; none created");
        return nullptr;
    }
    struct Values {
        T start;
        T end;
        std::function<T()> get;
        std::function<void(T)> set;
    };
    auto values = std::make_shared<Values>(Values{end, end, std::move(getter), std::move(setter)});
    auto capture = [values] { values->start = values->get(); };
    auto apply = [values](float k) {
        values->set(tween_detail::Interpolate(values->start, values->end, k));
    };
    return std::shared_ptr<Tween>(new Tween(CheckedDuration(duration), capture, apply));
}

}  // namespace engine
