#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "platform/SafeAreaProvider.h"
#include "ui/ISafeAreaInset.h"

namespace qb {

// Fits its object's rectangle inside the device's safe area (notches, rounded corners, system
// bars), plus authored paddings in canvas units. With isBannerAdjust the bottom padding is the
// banner's room, kept by the banner's keeper (ISafeAreaBannerRoom).
//
// Offsets follow the phone's convention, y up: the lower-left offset moves the left and bottom
// edges in, the upper-right offset moves the right and top edges out (so a notch gives a
// negative top offset). The right and top insets count half, as the game was tuned with.
class SafeArea : public engine::Component, public ISafeAreaInset {
public:
    struct Offsets {
        engine::Vec2 lowerLeft{0, 0};
        engine::Vec2 upperRight{0, 0};
    };
    struct Pads {
        float top = 0.0f;
        float bottom = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
    };

    SafeArea() = default;
    // The banner choice is read when the component is created, so it comes with it.
    explicit SafeArea(bool bannerAdjust) : isBannerAdjust(bannerAdjust) {}

    bool isAutoAdjust = true;
    float PadTop = 0.0f;
    // PadBottom is PadBottom() / SetPadBottom(): the banner controller writes it too.
    float PadLeft = 0.0f;
    float PadRight = 0.0f;
    bool isBannerAdjust = true;

    // Fits the rectangle now; nothing happens without a canvas rectangle to fit against.
    void Adjust();
    // The offsets for a safe rectangle `safe` on a `screen` of pixels and a canvas of `canvas`
    // units; nullopt when either size is not positive.
    static std::optional<Offsets> ComputeOffsets(const Pads& pads,
                                                 const platform::SafeAreaProvider::SafeRect& safe,
                                                 engine::Vec2 screen, engine::Vec2 canvas);
    // The size of the rectangle the safe area is fitted against: the nearest ancestor carrying a
    // canvas, else the topmost ancestor; a root is laid on the reference canvas itself.
    engine::Vec2 CanvasSize() const;
    // The offsets the last Adjust() applied.
    const Offsets& AppliedOffsets() const { return applied_; }

    static float CalcPixelWidth(float value) { return value; }
    static float CalcPixelHeight(float value) { return value; }

    // ISafeAreaInset.
    engine::GameObject& InsetObject() override;
    float PadBottom() const override { return padBottom_; }
    void SetPadBottom(float padBottom) override { padBottom_ = padBottom; }
    void SetAdjustForBanner(bool adjust) override { isBannerAdjust = adjust; }
    void ApplySafeArea() override { Adjust(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Pads CurrentPads() const { return {PadTop, padBottom_, PadLeft, PadRight}; }
    void RememberReading();

    float padBottom_ = 0.0f;
    Offsets applied_;
    // The device reading the layout was fitted to; a new one re-fits an auto-adjusting area.
    const platform::SafeAreaProvider* seenProvider_ = nullptr;
    std::uint64_t seenRevision_ = 0;
};

}  // namespace qb
