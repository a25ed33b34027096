/*
 * Builds the board's visuals in code from engine images, text, keyframe clips and particle bursts.
 * The small parts are created under a parent the caller passes in and returned for further
 * styling, with taps switched off on the images. Clips are registered on an animator under a state
 * and a trigger of the same name. An effect is a temporary object that combines a particle burst,
 * in some cases over a fading disc, and destroys itself after a delay. No state is kept here
 * between calls.
 */
#include "merge/board/MergeBoardLook.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace qb::MergeBoardLook {

engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, engine::Vec2 at, engine::Vec2 size) {
    // The size is a box rather than the exact picture size: with preserveAspect on, a sprite of
    // another shape is fitted without distortion.
    engine::Image* image =
        engine::UiFactory::CreateImage(parent, name, engine::Color::White(), sprite, size);
    image->Object().Transform().Place({0, 0}, at, size);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

engine::Image* Shape(engine::GameObject* parent, const std::string& name, engine::Color color,
                     engine::Vec2 at, engine::Vec2 size, float radius) {
    engine::Image* image = engine::UiFactory::CreateImage(parent, name, color, {}, size);
    image->Object().Transform().Place({0, 0}, at, size);
    image->raycastTarget = false;
    // Half the side of a square gives a full circle, which is how Flash gets its disc.
    image->cornerRadius = radius;
    return image;
}

// The parts hang on a stretched root and are sized relative to it, so the panel follows its
// parent's size without being rebuilt. With radius 20 in a parent of 200 by 100, the middle is 160
// by 100, each side strip 20 by 60 and each corner disc 40 by 40.
engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, engine::Color color,
                          float radius) {
    engine::GameObject* root = parent->CreateChild(name);
    root->Transform().Stretch();
    auto part = [&](const char* partName, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                    engine::Vec2 pivot, engine::Vec2 size, float corner) {
        engine::Image* image = engine::UiFactory::CreateImage(root, partName, color, {}, size);
        engine::RectTransform& t = image->Object().Transform();
        t.SetAnchors(anchorMin, anchorMax);
        // Every strip and corner below has its pivot on the same edge or corner as its anchors, so
        // a zero position keeps it flush with the panel's border.
        t.pivot = pivot;
        t.sizeDelta = size;
        t.anchoredPosition = {0, 0};
        image->raycastTarget = false;
        image->cornerRadius = corner;
    };
    const float r = radius;
    // The middle column at full height, and the two side strips between the corners.
    part("middle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-2 * r, 0}, 0);
    // A negative size on a stretched axis is an inset: the strip's height is the parent's less one
    // radius at the top and one at the bottom, leaving the corners to the discs.
    part("left", {0, 0}, {0, 1}, {0, 0.5f}, {r, -2 * r}, 0);
    part("right", {1, 0}, {1, 1}, {1, 0.5f}, {r, -2 * r}, 0);
    part("cornerTL", {0, 0}, {0, 0}, {0, 0}, {2 * r, 2 * r}, r);
    part("cornerTR", {1, 0}, {1, 0}, {1, 0}, {2 * r, 2 * r}, r);
    part("cornerBL", {0, 1}, {0, 1}, {0, 1}, {2 * r, 2 * r}, r);
    part("cornerBR", {1, 1}, {1, 1}, {1, 1}, {2 * r, 2 * r}, r);
    return root;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, float size,
                    engine::Color color) {
    // The text starts empty; the caller fills it in through the returned pointer.
    engine::Text* text = engine::UiFactory::CreateText(parent, name, "", size, color);
    text->bold = true;
    text->autoSize = true;
    // Shrinking stops at half the asked size, so a label of 40 goes no lower than 20.
    text->minSize = size * 0.5f;
    text->wrap = false;
    return text;
}

void AddObjectClips(engine::Animator& animator) {
    using engine::AnimChannel;
    using engine::Ease;
    // Keys are time, value and the ease. This clip and the next end at scale 1, and the next also
    // at rotation 0, so an object is back in its resting pose after playing them.
    engine::AnimationClip pop;
    pop.Key(AnimChannel::Scale, 0.0f, 1.0f)
        .Key(AnimChannel::Scale, 0.08f, 1.18f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.18f, 0.93f, Ease::InOutQuad)
        .Key(AnimChannel::Scale, 0.3f, 1.0f, Ease::OutQuad);
    engine::AnimationClip lvup;
    lvup.Key(AnimChannel::Scale, 0.0f, 1.0f)
        .Key(AnimChannel::Scale, 0.1f, 1.34f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.22f, 0.88f, Ease::InOutQuad)
        .Key(AnimChannel::Scale, 0.34f, 1.07f, Ease::InOutQuad)
        .Key(AnimChannel::Scale, 0.46f, 1.0f, Ease::OutQuad)
        .Key(AnimChannel::Rotation, 0.0f, 0.0f)
        .Key(AnimChannel::Rotation, 0.1f, -9.0f, Ease::OutQuad)
        .Key(AnimChannel::Rotation, 0.22f, 7.0f, Ease::InOutQuad)
        .Key(AnimChannel::Rotation, 0.34f, -3.0f, Ease::InOutQuad)
        .Key(AnimChannel::Rotation, 0.46f, 0.0f, Ease::OutQuad);
    engine::AnimationClip merge;
    // Unlike the two hops, this one ends at 0.55 and does not return to full size, because the
    // copy is meant to vanish into its target.
    merge.Key(AnimChannel::Scale, 0.0f, 1.0f)
        .Key(AnimChannel::Scale, 0.15f, 1.12f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.6f, 0.55f, Ease::InQuad);
    animator.AddState("pop", std::move(pop));
    animator.AddState("lvup", std::move(lvup));
    animator.AddState("merge", std::move(merge));
    // Trigger and state share one name, so a renamed state needs the same change here and wherever
    // the trigger is fired.
    for (const char* name : {"pop", "lvup", "merge"})
        animator.AddTrigger(name, name);
}

void AddBubbleClips(engine::Animator& animator) {
    using engine::AnimChannel;
    using engine::Ease;
    engine::AnimationClip view;
    // The bubble starts at 0.6 instead of 1, so it appears to grow into place, overshoots to 1.15
    // and settles at 1.
    view.Key(AnimChannel::Scale, 0.0f, 0.6f)
        .Key(AnimChannel::Scale, 0.12f, 1.15f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.26f, 1.0f, Ease::InOutQuad);
    animator.AddState("view", std::move(view));
    animator.AddTrigger("view", "view");
}

namespace {

// Speeds and particle sizes are multiples of `size`, so a burst keeps its proportions on any cell
// size: with 100, speeds run from 120 to 300 and particles from 5 to 11. The caller sets the
// palette and may override other values on the returned burst.
engine::ParticleBurst* Burst(engine::GameObject* effect, int count, float size) {
    auto* burst = effect->AddComponent<engine::ParticleBurst>();
    burst->playOnEnable = true;
    burst->emitCount = count;
    burst->gravity = 0.0f;
    burst->drag = 2.5f;
    burst->speedMin = size * 1.2f;
    burst->speedMax = size * 3.0f;
    burst->lifetimeMin = 0.35f;
    burst->lifetimeMax = 0.7f;
    burst->sizeMin = size * 0.05f;
    burst->sizeMax = size * 0.11f;
    burst->fadeStart = 0.4f;
    burst->maxParticles = 64;
    return burst;
}

// A disc that swells and fades: the flash under a burst.
void Flash(engine::GameObject* effect, engine::Color color, float from, float to, float size,
           float time) {
    // Centred at half the size from the effect's top-left, which is the middle of a square cell.
    // It starts at scale `from`, so the first frame is already small.
    engine::Image* disc =
        Shape(effect, "flash", color, {size / 2, size / 2}, {size, size}, size / 2);
    disc->Object().Transform().localScale = {from, from};
    engine::Tweens::DoScale(&disc->Object(), to, time).SetEase(engine::Ease::OutQuad);
    // The fade reads and writes the disc's whole colour while heading for alpha 0, over the same
    // time as the swelling, so the disc is gone when it reaches full size.
    engine::Tweens::DoFade([disc] { return disc->color; },
                           [disc](engine::Color c) { disc->color = c; }, 0.0f, time,
                           &disc->Object())
        .SetEase(engine::Ease::InQuad);
}

}  // namespace

// Does nothing without a layer. Otherwise it creates one object under the layer, fills it
// according to the effect and schedules its removal.
void PlaceEffect(engine::GameObject* layer, Effect effect, float cellSize) {
    if (!layer)
        return;
    // Indexed by the enum's value, so the order must match Effect's declaration, and a new effect
    // needs a name here as well as a case below.
    const char* names[] = {"LvupEffect", "Lv2Effect", "DesroyEffect", "PopEffect", "LandEffect"};
    engine::GameObject* object = layer->CreateChild(names[static_cast<int>(effect)]);
    object->Transform().Stretch();
    object->SetLayerRecursive(layer->Layer());
    engine::ParticleBurst* burst = nullptr;
    // Each case must set `burst`, since it is used after the switch to schedule the removal.
    switch (effect) {
        case Effect::LevelUp:
            Flash(object, engine::Color::White().WithAlpha(0.75f), 0.3f, 1.5f, cellSize, 0.4f);
            burst = Burst(object, 18, cellSize);
            burst->palette = {kSun, engine::Color::White(), kPink, kSky};
            burst->shapes = {engine::ParticleShape::Circle, engine::ParticleShape::Confetti};
            break;
        case Effect::Lv2:
            Flash(object, kSun.WithAlpha(0.55f), 0.4f, 1.2f, cellSize, 0.35f);
            burst = Burst(object, 10, cellSize * 0.8f);
            burst->palette = {kSun, engine::Color::White()};
            break;
        case Effect::Destroy:
            burst = Burst(object, 14, cellSize);
            burst->palette = {kGrey, engine::Color::Hex(0xE6DDD3), kSoftInk};
            // Lowers the top speed Burst has set, from 3 to 1.8 cell sizes, so the debris stays
            // closer to the cell. It must come after the Burst call and stay above the minimum of
            // 1.2.
            burst->speedMax = cellSize * 1.8f;
            break;
        case Effect::Pop:
            burst = Burst(object, 8, cellSize * 0.7f);
            burst->palette = {engine::Color::White(), kSun};
            break;
        case Effect::Land:
            Flash(object, engine::Color::White().WithAlpha(0.6f), 0.2f, 1.3f, cellSize, 0.5f);
            burst = Burst(object, 12, cellSize);
            burst->palette = {kSun, engine::Color::White(), kGreen};
            break;
    }
    // One second outlasts the longest particle (0.7) and the longest flash (0.5). Raising either
    // beyond that would cut the effect short.
    burst->Invoke(1.0f, [object] { engine::Engine::Current().Destroy(object); });
}

// Undoes the parent's world mapping, offset first and then scale: with offset 100 and scale 2,
// screen x 300 becomes local x 100.
engine::Vec2 ToLocal(const engine::GameObject& parent, engine::Vec2 screenPoint) {
    const auto mapping = parent.Transform().WorldMapping();
    // A parent scaled to zero on an axis, as during a scale animation, counts as unscaled there,
    // which avoids a division by zero.
    const float sx = mapping.scale.x != 0.0f ? mapping.scale.x : 1.0f;
    const float sy = mapping.scale.y != 0.0f ? mapping.scale.y : 1.0f;
    return {(screenPoint.x - mapping.offset.x) / sx, (screenPoint.y - mapping.offset.y) / sy};
}

}  // namespace qb::MergeBoardLook
