#pragma once

#include <functional>

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;

// Shorthands for the tweens the game uses, created in the current engine's TweenManager.
// Object tweens are bound to the object: destroying it ends them. A null object is logged and
// gives an empty handle (safe to chain on). The start value is read when the tween starts.
class Tweens {
public:
    // RectTransform anchoredPosition.
    static TweenHandle DoAnchorPos(GameObject* object, Vec2 end, float duration);
    static TweenHandle DoAnchorPosX(GameObject* object, float x, float duration);
    static TweenHandle DoAnchorPosY(GameObject* object, float y, float duration);
    // RectTransform localScale.
    static TweenHandle DoScale(GameObject* object, Vec2 end, float duration);
    static TweenHandle DoScale(GameObject* object, float end, float duration);
    // RectTransform rotation, degrees clockwise.
    static TweenHandle DoRotate(GameObject* object, float degrees, float duration);

    // Anything exposing a colour (images, texts); `target` binds the tween's life to an object.
    static TweenHandle DoColor(std::function<Color()> getter, std::function<void(Color)> setter,
                               Color end, float duration, const GameObject* target = nullptr);
    // Alpha only; the other channels are read fresh each step, so a colour tween can run along.
    static TweenHandle DoFade(std::function<Color()> getter, std::function<void(Color)> setter,
                              float alpha, float duration, const GameObject* target = nullptr);
    // A float such as an image's fill amount.
    static TweenHandle DoFill(std::function<float()> getter, std::function<void(float)> setter,
                              float end, float duration, const GameObject* target = nullptr);

    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter,
                          float end, float duration, const GameObject* target = nullptr);
    static TweenHandle To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                          float duration, const GameObject* target = nullptr);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter,
                          Color end, float duration, const GameObject* target = nullptr);

    static SequenceHandle NewSequence();
};

}  // namespace engine
