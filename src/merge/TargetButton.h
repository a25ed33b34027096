#pragma once

#include "engine/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace qb {

// One family of the stage goal: its picture, a tick once the family stands at the top level,
// and a little celebration when it gets there.
class TargetButton : public engine::Component {
public:
    static constexpr const char* kCompleteTrigger = "complete";

    engine::Image* Image = nullptr;
    engine::GameObject* checkObj = nullptr;
    engine::Animator* _anim = nullptr;

    void Reset();
    void Check();
    void CompleteAnim();
};

}  // namespace qb
