#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

// An experience token: it pops out of the object that levelled up, hops aside (to one side or
// the other, by a coin toss), flies to the level gauge and adds its experience to the merge
// model when it lands (ModelMergeGame::AddExp), then goes.
class MergeGameXP : public engine::Component {
public:
    static constexpr float kSize = 96.0f;

    // A token named "MergeGameXP" under `parent` (its parent's top-left frame), not started.
    static MergeGameXP* Create(engine::GameObject* parent);

    engine::Image* _image = nullptr;            // the star
    engine::GameObject* _imageChild = nullptr;  // what hops (the star and its number)
    engine::Text* _expText = nullptr;
    engine::Animator* _anim = nullptr;
    // Seconds of the pop and hop before the flight.
    float _animTime = 0.42f;
    // Seconds of the flight and its ease.
    float moveSpeed = 0.55f;
    engine::Ease moveEase = engine::Ease::InOutQuad;
    // The hop goes left (mirrored) instead of right.
    bool isMinus = false;

    // Shows `num`, starts at the screen point `position` and flies to `targetPosition`.
    void Init(int num, engine::Vec2 position, engine::Vec2 targetPosition);

    int Exp() const { return num_; }
    bool IsFlying() const { return phase_ == Phase::Flying; }
    bool HasLanded() const { return phase_ == Phase::Landed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { Idle, Hopping, Flying, Landed };
    void Fly();
    void Land();

    Phase phase_ = Phase::Idle;
    int num_ = 0;
    float animTimer_ = 0.0f;
    engine::Vec2 target_{0, 0};
    engine::TweenHandle flight_;
};

}  // namespace qb
