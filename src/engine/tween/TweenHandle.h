#pragma once

#include <string_view>

#include "engine/tween/BasicTweenHandle.h"
#include "engine/tween/Tween.h"

namespace engine {

// The game's reference to a tween (see BasicTweenHandle for what it shares with sequences).
class TweenHandle : public BasicTweenHandle<TweenHandle, Tween> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : BasicTweenHandle(std::move(tween)) {}

    TweenHandle SetEase(Ease ease) const {
        if (ptr_)
            ptr_->SetEase(ease);
        return *this;
    }
    // By name, for authored data; an unknown name is logged and leaves the ease unchanged.
    TweenHandle SetEase(std::string_view easeName) const {
        if (ptr_)
            ptr_->SetEase(EaseFromNameOr(easeName, ptr_->GetEase()));
        return *this;
    }
};

}  // namespace engine
