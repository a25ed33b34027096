#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// The coins of one payout popping up over a house: a coin and the amount rise a little and
// fade, then the pop-up goes.
class MergeGameEffectCoin : public engine::Component {
public:
    static constexpr float kRise = 70.0f;
    static constexpr float kLife = 1.0f;

    // A pop-up named "MergeGameEffectCoin" under `parent` (pinned to its top-left), showing
    // `coin` centred on the screen point `at`. It plays from its first frame.
    static MergeGameEffectCoin* Create(engine::GameObject* parent, double coin, engine::Vec2 at);

    engine::Text* _coinText = nullptr;

protected:
    void Start() override;

private:
    engine::CanvasGroup* group_ = nullptr;
};

}  // namespace qb
