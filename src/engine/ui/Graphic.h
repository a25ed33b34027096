#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {

// Base of every drawn UI element. Owns the colour and whether the element catches pointer rays.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Whether a screen point (reference pixels) lands on this element.
    virtual bool HitTest(Vec2 screenPoint) const;

    // A multiplier on `color` owned by interaction states (a pressed button darkens its
    // graphic) so that code and tweens can keep writing `color` freely.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color StateTint() const { return stateTint_; }

    // The colour to draw with: colour x state tint x a canvas group on this same object that
    // has not pushed its alpha yet (it pushes only when its own render hook runs).
    Color DrawColor() const;

private:
    Color stateTint_ = Color::White();
};

}  // namespace engine
