/*
 * Builds the ink bar as a tree of UI objects under a slot. Build makes the pill and its toggle
 * group, then BuildSwatch runs once per entry of kInks and returns the pointers PenInkChanger
 * needs. The order of kInks carries through to the changer, which treats index 0 as the free ink.
 * The sample stroke on a swatch is also where the changer later reads the ink's colour and width.
 */
#include "drawing/extras/InkSelectorPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/extras/ExtrasUi.h"
#include "drawing/extras/PenInkChanger.h"
#include "engine/GameObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"

namespace qb {
namespace {

constexpr float kBadgeShare = 0.46f;  // of the swatch's side

// Swatch size and spacing for a bar of this size.
struct BarGeometry {
    float step;
    float swatch;
};

// For a 416 by 120 bar and 4 inks, step is (416 - 16) / 4 = 100 and the swatch is min(86, 90) =
// 86. On a low bar the height decides instead. `count` must not be zero.
BarGeometry GeometryFor(engine::Vec2 bar, std::size_t count) {
    const float step = (bar.x - 16) / static_cast<float>(count);
    return {step, std::min(step - 14, bar.y - 30)};
}

InkViewData BuildSwatch(engine::GameObject* bar, engine::ToggleGroup* group, std::size_t index,
                        std::size_t count, const InkSelectorPanel::Ink& ink) {
    const BarGeometry g = GeometryFor(bar->Transform().Size(), count);
    // Centres the row on the bar: with 4 inks and a step of 100 the offsets are -150, -50, 50 and
    // 150.
    const float x = (static_cast<float>(index) - (static_cast<float>(count) - 1) / 2) * g.step;
    const engine::Vec2 size{g.swatch, g.swatch};
    engine::Image* disc = engine::UiFactory::CreateImage(
        bar, std::string("ink_") + ink.key, engine::Color::White(), "sprites/ui/circle", size);
    disc->Object().Transform().Place({0.5f, 0.5f}, {x, 0}, size);

    engine::Image* ring =
        engine::UiFactory::CreateImage(&disc->Object(), "selected", engine::Color::White(),
                                       "sprites/extras/ink_ring", size + engine::Vec2{16, 16});
    // The ring is larger than the disc and lies over it, so it must let presses through to the
    // disc.
    ring->raycastTarget = false;

    // A short wave across the swatch, drawn in the ink.
    engine::GameObject* sample = disc->Object().CreateChild("Line");
    const float inset = g.swatch * 0.24f;
    sample->Transform().Stretch(inset, inset, inset, inset);
    const float w = g.swatch - 2 * inset;
    auto* line = sample->AddComponent<engine::LineRenderer>();
    line->SetPoints({{0, w * 0.75f},
                     {w * 0.25f, w * 0.35f},
                     {w * 0.5f, w * 0.6f},
                     {w * 0.75f, w * 0.2f},
                     {w, w * 0.05f}});
    // Not just decoration: PenInkChanger::SelectedStyle reads these two values back as the style
    // of the player's line.
    line->color = engine::Color::Hex(ink.colour);
    line->width = ink.width;

    auto* toggle = disc->Object().AddComponent<engine::Toggle>();
    toggle->targetGraphic = disc;
    toggle->graphic = &ring->Object();
    toggle->SetGroup(group);

    // The badge sits in the corner of the swatch's square, half on the disc: never past the
    // square, so the outer swatches' badges stay inside the pill's round ends.
    const float badge = std::round(g.swatch * kBadgeShare);
    engine::Image* ad =
        engine::UiFactory::CreateImage(&disc->Object(), "AdIcon", engine::Color::White(),
                                       "sprites/extras/ad_badge", {badge, badge});
    ad->Object().Transform().Place({1.0f, 0.0f}, {-badge / 2, badge / 2}, {badge, badge});
    ad->raycastTarget = false;
    return {ink.key, toggle, &ad->Object(), line};
}

}  // namespace

PenInkChanger* InkSelectorPanel::Build(engine::GameObject* slot) {
    constexpr std::size_t count = std::size(kInks);
    const engine::Vec2 size = slot->Transform().Size();
    // A corner radius of half the height gives the bar its round ends.
    engine::Image* back =
        ExtrasUi::RoundRect(slot, "PenInkChanger", engine::Color::White().WithAlpha(0.85f),
                            {0.5f, 0.5f}, {0, 0}, size, size.y / 2);
    back->Object().Transform().Stretch();
    engine::GameObject* bar = &back->Object();
    auto* group = bar->AddComponent<engine::ToggleGroup>();
    std::vector<InkViewData> inks;
    for (std::size_t i = 0; i < count; ++i)
        inks.push_back(BuildSwatch(bar, group, i, count, kInks[i]));
    // The changer sits on the bar itself, so activating or hiding its own object shows or hides
    // the whole pill.
    return bar->AddComponent<PenInkChanger>(std::move(inks));
}

}  // namespace qb
