#include "platform/AdBannerView.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "platform/HouseAdLook.h"
#include "platform/HouseAdTexts.h"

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
    BuildCreative();
    SetLoaded(loaded);
}

void AdBannerView::BuildCreative() {
    namespace look = HouseAdLook;
    using engine::Vec2;
    // The loaded ad: a house ad for the merge mode across the whole strip.
    creative_ = Object().CreateChild("adCreative");
    creative_->Transform().Stretch();
    engine::Image* face = engine::UiFactory::CreateImage(creative_, "face", look::kCream);
    face->Object().Transform().Stretch();
    engine::Image* edge = engine::UiFactory::CreateImage(creative_, "edge", look::kEdge);
    edge->Object().Transform().SetAnchors({0, 0}, {1, 0});
    edge->Object().Transform().pivot = {0.5f, 0};
    edge->Object().Transform().sizeDelta = {0, 4};
    const HouseAdTexts& words = HouseAdTexts::Current();
    label_ = look::Tag(creative_, "adBannerLabel", words.tag, 24, {0, 0},
                       {14 + words.tagWidth / 2, 24}, {words.tagWidth, 32});
    label_->font = words.font;
    // One word on one line inside its pill, a little smaller where the word is long.
    label_->wrap = false;
    label_->autoSize = true;
    label_->minSize = 16;
    label_->Object().Transform().Stretch(6, 0, 6, 0);
    engine::Image* disc =
        look::Rounded(creative_, "iconDisc", look::kMint, {0, 0.5f}, {150, 6}, {128, 128}, 64);
    engine::Image* art = engine::UiFactory::CreateImage(
        &disc->Object(), "icon", engine::Color::White(), look::kArt, {112, 112});
    art->preserveAspect = true;
    art->raycastTarget = false;
    engine::Text* title = look::Label(creative_, "adHeadline", words.title, 46, look::kInk,
                                      {0, 0.5f}, {490, -22}, {460, 60}, true);
    title->alignH = engine::TextAlignH::Left;
    title->font = words.font;
    engine::Text* line = look::Label(creative_, "adLine", words.shortLine, 30, look::kSoftInk,
                                     {0, 0.5f}, {490, 30}, {460, 44});
    line->alignH = engine::TextAlignH::Left;
    line->font = words.font;
    line->autoSize = true;  // a longer sentence shrinks inside its box
    line->minSize = 22;
    engine::Image* play =
        look::Rounded(creative_, "adAction", look::kGreen, {1, 0.5f}, {-130, 6}, {200, 84}, 42);
    engine::Text* playLabel = engine::UiFactory::CreateText(&play->Object(), "Label", words.action,
                                                            40, engine::Color::White());
    playLabel->bold = true;
    playLabel->font = words.font;
    playLabel->autoSize = true;
    playLabel->minSize = 28;
}

void AdBannerView::SetBackground(engine::Color color) {
    if (background_)
        background_->color = color;
}

void AdBannerView::SetLoaded(bool loaded) {
    if (creative_)
        creative_->SetActive(loaded);
}

}  // namespace platform
