#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace qb {

// The hint button and its two looks: resting ("Normal") and shaking for attention ("Shake").
class HintBtn : public engine::Component {
public:
    static constexpr const char* NORMAL = "Normal";
    static constexpr const char* SHAKE = "Shake";

    engine::Button* _btnHint = nullptr;
    engine::Animator* _animator = nullptr;
    // The video badge the button carries while its next press plays a rewarded ad.
    engine::GameObject* _adBadge = nullptr;

    void Shake();
    void ResetAnimation();
    void ShowAdBadge(bool costsAnAd);
    // Listens to the button's clicks for as long as the button lives.
    void OnClickAsObservable(std::function<void()> onClick);
    // The state the animator shows ("" before anything played).
    const std::string& State() const;

protected:
    void Awake() override;
};

}  // namespace qb
