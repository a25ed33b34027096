/*
 * Builds the getter and setter pairs for common tweens and hands them to the current engine's
 * manager. The object shorthands first reject a null object, then capture a pointer to its
 * RectTransform and pass the object on as the target. The others take the caller's own functions,
 * and all tweens leave through one of the To overloads.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Looked up on each call, so a new tween goes to whichever engine is current at that moment.
TweenManager& Manager() {
    return Engine::Current().Tweens();
}

bool CheckObject(const GameObject* object, const char* what) {
    if (object)
        return true;
    Log::Error(std::string(what) + ": no object given; no tween created");
    return false;
}

}  // namespace

TweenHandle Tweens::DoAnchorPos(GameObject* object, Vec2 end, float duration) {
    if (!CheckObject(object, "DoAnchorPos"))
        return {};
    // The lambdas hold a raw pointer, so the object is also passed as the target, which lets the
    // manager end the tween when the object is destroyed.
    RectTransform* rt = &object->Transform();
    return To([rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->anchoredPosition = v; },
              end, duration, object);
}

TweenHandle Tweens::DoAnchorPosX(GameObject* object, float x, float duration) {
    if (!CheckObject(object, "DoAnchorPosX"))
        return {};
    RectTransform* rt = &object->Transform();
    // Touches x alone, so a DoAnchorPosY tween can run beside it; DoAnchorPos writes both axes and
    // would overwrite either.
    return To([rt] { return rt->anchoredPosition.x; },
              [rt](float v) { rt->anchoredPosition.x = v; }, x, duration, object);
}

TweenHandle Tweens::DoAnchorPosY(GameObject* object, float y, float duration) {
    if (!CheckObject(object, "DoAnchorPosY"))
        return {};
    RectTransform* rt = &object->Transform();
    return To([rt] { return rt->anchoredPosition.y; },
              [rt](float v) { rt->anchoredPosition.y = v; }, y, duration, object);
}

TweenHandle Tweens::DoScale(GameObject* object, Vec2 end, float duration) {
    if (!CheckObject(object, "DoScale"))
        return {};
    RectTransform* rt = &object->Transform();
    return To([rt] { return rt->localScale; }, [rt](Vec2 v) { rt->localScale = v; }, end, duration,
              object);
}

// The null check is left to the Vec2 overload, which logs it under the same name.
TweenHandle Tweens::DoScale(GameObject* object, float end, float duration) {
    return DoScale(object, Vec2{end, end}, duration);
}

TweenHandle Tweens::DoRotate(GameObject* object, float degrees, float duration) {
    if (!CheckObject(object, "DoRotate"))
        return {};
    RectTransform* rt = &object->Transform();
    // The angle is handled as a plain float with no wrapping at 360: going from 350 to 10 is a
    // change of -340, not +20.
    return To([rt] { return rt->rotation; }, [rt](float v) { rt->rotation = v; }, degrees, duration,
              object);
}

TweenHandle Tweens::DoColor(std::function<Color()> getter, std::function<void(Color)> setter,
                            Color end, float duration, const GameObject* target) {
    return To(std::move(getter), std::move(setter), end, duration, target);
}

TweenHandle Tweens::DoFade(std::function<Color()> getter, std::function<void(Color)> setter,
                           float alpha, float duration, const GameObject* target) {
    // Has to be checked here: the lambdas below are never empty, so the check in Tween::Create
    // would pass and the missing function would only throw once called.
    if (!getter || !setter) {
        Log::Error("DoFade needs both a getter and a setter; no tween created");
        return {};
    }
    // Both lambdas copy the getter, since the setter also needs it to fetch the current colour
    // before replacing its alpha.
    auto get = [getter] { return getter().a; };
    auto set = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    // The explicit std::function types select the float overload of To.
    return To(std::function<float()>(get), std::function<void(float)>(set), alpha, duration,
              target);
}

TweenHandle Tweens::DoFill(std::function<float()> getter, std::function<void(float)> setter,
                           float end, float duration, const GameObject* target) {
    return To(std::move(getter), std::move(setter), end, duration, target);
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration, const GameObject* target) {
    return Manager().To(std::move(getter), std::move(setter), end, duration, target);
}

TweenHandle Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                       float duration, const GameObject* target) {
    return Manager().To(std::move(getter), std::move(setter), end, duration, target);
}

TweenHandle Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration, const GameObject* target) {
    return Manager().To(std::move(getter), std::move(setter), end, duration, target);
}

// The sequence is registered with the manager straight away, before it holds any animation.
SequenceHandle Tweens::NewSequence() {
    return Manager().NewSequence();
}

}  // namespace engine
