#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace qb {

class LongTapButton;

// The box button under the board (`mergeGamePopButton`, pressed at its `popButton`): each
// click adds a box, holding it adds more; while an object is dragged it turns into the trash
// can the object can be dropped on.
//
// The box manager is not the board's to know: the screen wires `addBox` (the box manager's
// AddBox). During the tutorial the button works in its first step only.
class MergeGamePopButton : public engine::Component {
public:
    static constexpr float DefaultSize = 200.0f;

    // A box button named "mergeGamePopButton" under `parent`, `size` square, centred on its
    // anchored position (the caller places it).
    static MergeGamePopButton* Create(engine::GameObject* parent, float size = DefaultSize);

    // Adds one box (the box manager's AddBox). Empty: a click does nothing but its feedback.
    std::function<void()> addBox;

    // Shows the trash can (trigger "trash") / the box again (trigger "init").
    void AnimTrast();
    void ResetAnim();
    bool IsTrash() const { return isTrash_; }
    // Whether a screen point lies on the button.
    bool Contains(engine::Vec2 screenPoint) const;

    // One click of the repeating button: haptic tap, "merge_pop", trigger "push", a box.
    void OnClick();

    LongTapButton* _popButton = nullptr;
    engine::Animator* _anim = nullptr;

protected:
    void Awake() override;

private:
    engine::GameObject* box_ = nullptr;
    engine::GameObject* trash_ = nullptr;
    bool isTrash_ = false;
};

}  // namespace qb
