#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class GameObject;

// Position and size of an object relative to its parent's rectangle, UI style.
// Anchors and pivot are fractions of the parent / own rectangle with (0, 0) at the top-left.
// A root object's parent rectangle is the reference canvas (1080 x 1920).
class RectTransform {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // A world mapping of this object's local frame: world = offset + scale * local.
    struct Affine {
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
        Vec2 Apply(Vec2 p) const { return offset + scale.Scaled(p); }
    };

    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};
    float rotation = 0.0f;  // degrees, clockwise; affects drawing only

    // Convenience set-ups.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchor at one point of the parent (fractions), pivot centred there, fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Fill the parent rectangle, inset by the given margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // Unscaled size of this rectangle in its parent's frame.
    Vec2 Size() const;
    // Mapping from this object's local frame ([0,w] x [0,h]) to screen pixels.
    Affine WorldMapping() const;
    // The rectangle on the reference canvas (scale of this object and its parents applied).
    Rect ScreenRect() const;
    // Accumulated scale (product of this and every parent's local scale).
    Vec2 LossyScale() const { return WorldMapping().scale; }

private:
    Rect ParentLocalRect() const;
    GameObject& owner_;
};

}  // namespace engine
