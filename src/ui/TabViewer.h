#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

namespace qb {

class ToggleGroupUI;

// Slides a strip of pages so the page of the tab that is on fills the view. The pages are as
// wide as the enclosing safe area. The first move after start jumps (the screen opens on its
// tab); later moves slide and hide the page left behind once the slide ends.
class TabViewer : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.2f;

    ToggleGroupUI* _toggleGroup = nullptr;
    engine::GameObject* _tabComponentGroup = nullptr;
    bool isPosZero = false;
    float _width = 0.0f;
    float _startX = 0.0f;
    engine::Vec2 _pos{0, 0};
    // Whether the first move was made; from then on moves slide.
    bool hasTransaction = false;

    bool IsSliding() const { return slide_.IsPlaying(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float EnclosingWidth() const;
    void Move(int idx);
    void Jump(int idx, float x);
    void Slide(int idx, float x);
    void HideAllBut(int idx);

    int shownIndex_ = -1;
    // The page the running slide hides when it ends; -1 when none is pending.
    int pendingHide_ = -1;
    engine::TweenHandle slide_;
    engine::ObjectHandle group_;
    std::uint64_t moveListener_ = 0;
};

}  // namespace qb
