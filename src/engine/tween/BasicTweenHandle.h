#pragma once

#include <memory>
#include <utility>

#include "engine/tween/TweenBase.h"

namespace engine {

// What every tween or sequence handle offers. A handle shares the animation, so it stays safe to
// use after the run ended (then setters do nothing and queries report the final state); an empty
// handle is safe too. Setters return the handle, so calls chain:
//   Tweens::DoScale(obj, 1.2f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);
template <typename Self, typename T>
class BasicTweenHandle {
public:
    Self SetDelay(float seconds) const {
        if (ptr_)
            ptr_->SetDelay(seconds);
        return Me();
    }
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        if (ptr_)
            ptr_->SetLoops(loops, type);
        return Me();
    }
    Self SetTarget(const GameObject* target) const {
        if (ptr_)
            ptr_->SetTarget(target);
        return Me();
    }
    Self OnStart(TweenBase::Callback fn) const {
        if (ptr_)
            ptr_->SetOnStart(std::move(fn));
        return Me();
    }
    Self OnUpdate(TweenBase::Callback fn) const {
        if (ptr_)
            ptr_->SetOnUpdate(std::move(fn));
        return Me();
    }
    Self OnComplete(TweenBase::Callback fn) const {
        if (ptr_)
            ptr_->SetOnComplete(std::move(fn));
        return Me();
    }
    Self OnKill(TweenBase::Callback fn) const {
        if (ptr_)
            ptr_->SetOnKill(std::move(fn));
        return Me();
    }

    void Complete() const {
        if (ptr_)
            ptr_->Complete();
    }
    void Kill(bool complete = false) const {
        if (ptr_)
            ptr_->Kill(complete);
    }

    bool IsValid() const { return ptr_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    bool IsPlaying() const { return ptr_ && ptr_->IsPlaying(); }
    bool IsComplete() const { return ptr_ && ptr_->IsComplete(); }
    bool IsKilled() const { return ptr_ && ptr_->IsKilled(); }
    float Duration() const { return ptr_ ? ptr_->Duration() : 0.0f; }
    float FullDuration() const { return ptr_ ? ptr_->FullDuration() : 0.0f; }
    float Elapsed() const { return ptr_ ? ptr_->Elapsed() : 0.0f; }

    const std::shared_ptr<T>& Ptr() const { return ptr_; }
    bool operator==(const BasicTweenHandle& other) const { return ptr_ == other.ptr_; }

protected:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::shared_ptr<T> ptr) : ptr_(std::move(ptr)) {}

    std::shared_ptr<T> ptr_;

private:
    Self Me() const { return static_cast<const Self&>(*this); }
};

}  // namespace engine
