#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// Scrolls a content object inside a viewport by dragging, with inertia after the release.
// The content never leaves its bounds: it always covers the viewport on a scrolled axis (a
// content smaller than the viewport stays where its pivot holds it).
//
// `content` and `viewport` should be descendants of this object (they die with it).
// Normalized positions run 0..1: horizontal 0 = left edge shown, vertical 1 = top edge shown.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    GameObject* content = nullptr;
    GameObject* viewport = nullptr;  // nullptr: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity kept after one second
    Vec2 velocity;                    // content units per second
    UiEvent<Vec2> onValueChanged;     // the normalized position, when it changed

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool HasContent() const;
    Rect ViewRect() const;
    Rect ContentRect() const;
    // Screen offset that brings the content back inside its bounds.
    Vec2 BoundsOffset() const;
    // Moves the content by a screen-space amount.
    void MoveContentOnScreen(Vec2 screenDelta);
    Vec2 ContentParentScale() const;
    void ApplyInertia(float dt);
    void NotifyIfMoved();

    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
    Vec2 previousContent_;
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
