#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "ui/UiCamera.h"

namespace engine {
class RectTransform;
}

namespace qb {

// Keeps a pop-up panel inside the screen: the panel is placed at its authored position and, when
// a part of it hangs off an edge, moved back in by that much. It re-fits whenever its place on
// the screen, its size or its scale changes (a parent moved it, a layout resized it).
class ScreenRangeView : public engine::Component {
public:
    // Changes smaller than this (squared length) are rounding, not a move.
    static constexpr float kChangeTolerance = 1e-10f;

    engine::Vec2 defaultLocalPosition{100, 100};
    bool moveInX = true;
    bool moveInY = true;
    UiCamera uiCamera;
    engine::RectTransform* rectTransform = nullptr;
    engine::Vec2 lastRect{0, 0};
    engine::Vec2 lastPosition{0, 0};
    engine::Vec2 lastScale{0, 0};

    // Places the panel and moves it inside the screen now.
    void Fit();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Changed() const;
    engine::Vec2 ScreenPosition() const;
    void Remember();
};

}  // namespace qb
