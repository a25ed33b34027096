#include "platform/AdBannerView.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace platform {

AdBannerView* AdBannerView::Create(engine::Engine& engine, engine::Color background, bool loaded) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, kObjectName, kSortOrder);
    engine.DontDestroyOnLoad(&canvas->Object());
    auto* view = canvas->Object().AddComponent<AdBannerView>();
    view->Build(background, loaded);
    return view;
}

void AdBannerView::Build(engine::Color background, bool loaded) {
    engine::RectTransform& t = Object().Transform();
    t.SetAnchors({0, 1}, {1, 1});  // full width, pinned to the bottom edge
    t.pivot = {0.5f, 1.0f};
    t.anchoredPosition = {0, 0};
    t.sizeDelta = {0, kHeight};
    background_ = Object().AddComponent<engine::Image>();
    background_->color = background;
    label_ = engine::UiFactory::CreateText(&Object(), "adBannerLabel", "Advertisement", 44.0f,
                                           engine::Color::White());
    SetLoaded(loaded);
}

void AdBannerView::SetBackground(engine::Color color) {
    if (background_)
        background_->color = color;
}

void AdBannerView::SetLoaded(bool loaded) {
    if (label_)
        label_->Object().SetActive(loaded);
}

}  // namespace platform
