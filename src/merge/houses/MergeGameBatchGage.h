#pragma once

#include "engine/Component.h"
#include "engine/observable/Subscription.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

// The level gauge (`MergeGameBatchGage`): the merge level on a star and a bar of the
// experience toward the next level, "exp/need" on it, or "max" and a full bar at the top of
// the stage. It follows the model's experience changes while enabled; each one also makes the
// star bounce. Experience tokens fly to the star (Target()).
class MergeGameBatchGage : public engine::Component {
public:
    static constexpr float kWidth = 470.0f;
    static constexpr float kHeight = 120.0f;
    static constexpr const char* kAnimTrigger = "anim";

    // A gauge named "MergeGameBatchGage" under `parent`, kWidth × kHeight, centred on its
    // anchored position (the caller places it).
    static MergeGameBatchGage* Create(engine::GameObject* parent);

    engine::Text* _lvText = nullptr;
    engine::Text* _expText = nullptr;
    engine::Text* _expText2 = nullptr;
    engine::Image* _barImage = nullptr;
    engine::Animator* _anim = nullptr;

    void ViewUpdate();
    // What the tokens fly to.
    engine::GameObject* Target() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription expSubscription_;
};

}  // namespace qb
