#include "drawing/extras/InkSelectorPanel.h"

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

constexpr float kSwatch = 104;
constexpr float kStep = 128;

InkViewData BuildSwatch(engine::GameObject* bar, engine::ToggleGroup* group, std::size_t index,
                        std::size_t count, const InkSelectorPanel::Ink& ink) {
    const float x = (static_cast<float>(index) - (static_cast<float>(count) - 1) / 2) * kStep;
    engine::Image* disc =
        engine::UiFactory::CreateImage(bar, std::string("ink_") + ink.key, engine::Color::White(),
                                       "sprites/ui/circle", {kSwatch, kSwatch});
    disc->Object().Transform().Place({0.5f, 0.5f}, {x, 0}, {kSwatch, kSwatch});

    engine::Image* ring =
        engine::UiFactory::CreateImage(&disc->Object(), "selected", engine::Color::White(),
                                       "sprites/extras/ink_ring", {kSwatch + 20, kSwatch + 20});
    ring->raycastTarget = false;

    engine::GameObject* sample = disc->Object().CreateChild("Line");
    sample->Transform().Stretch(22, 22, 22, 22);
    auto* line = sample->AddComponent<engine::LineRenderer>();
    line->SetPoints({{0, 44}, {14, 24}, {30, 34}, {46, 14}, {60, 4}});
    line->color = engine::Color::Hex(ink.colour);
    line->width = ink.width;

    auto* toggle = disc->Object().AddComponent<engine::Toggle>();
    toggle->targetGraphic = disc;
    toggle->graphic = &ring->Object();
    toggle->SetGroup(group);

    engine::Image* ad = engine::UiFactory::CreateImage(
        &disc->Object(), "AdIcon", engine::Color::White(), "sprites/extras/ad_badge", {50, 50});
    ad->Object().Transform().Place({1.0f, 0.0f}, {-8, 8}, {50, 50});
    ad->raycastTarget = false;
    return {ink.key, toggle, &ad->Object(), line};
}

}  // namespace

PenInkChanger* InkSelectorPanel::Build(engine::GameObject* screen, engine::Vec2 centre) {
    constexpr std::size_t count = std::size(kInks);
    const engine::Vec2 size{kStep * count + 24, kSwatch + 36};
    engine::GameObject* bar =
        &ExtrasUi::RoundRect(screen, "PenInkChanger", engine::Color::White().WithAlpha(0.85f),
                             {0, 0}, centre, size, size.y / 2)
             ->Object();
    auto* group = bar->AddComponent<engine::ToggleGroup>();
    std::vector<InkViewData> inks;
    for (std::size_t i = 0; i < count; ++i)
        inks.push_back(BuildSwatch(bar, group, i, count, kInks[i]));
    return bar->AddComponent<PenInkChanger>(std::move(inks));
}

}  // namespace qb
