#pragma once

namespace engine {
class GameObject;
}

namespace qb {

// What the banner inset needs of a safe-area layout component: its bottom padding, a mark
// that it follows the banner, and a way to apply itself again. The UI kit owns it; the ad
// layer's banner controller works on safe areas through it (see ISafeAreaBannerRoom).
class ISafeAreaInset {
public:
    virtual ~ISafeAreaInset() = default;
    // The object the safe area lives on; once it is destroyed the controller forgets it.
    virtual engine::GameObject& InsetObject() = 0;
    virtual float PadBottom() const = 0;
    virtual void SetPadBottom(float padBottom) = 0;
    virtual void SetAdjustForBanner(bool adjust) = 0;
    virtual void ApplySafeArea() = 0;
};

}  // namespace qb
