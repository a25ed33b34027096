/*
 * Draws the banner strip along the bottom of the screen and swaps its content when an ad arrives.
 * Create makes a canvas that survives scene changes and adds the view to it, and Build then lays
 * out the background and two near-identical creatives, the house ad and the loaded ad. Both exist
 * from the start, so SetLoaded just switches which one is active. AdMediationSdk creates the view,
 * recolours it and tells it when a load has finished.
 */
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
    // Vertical anchors grow downwards here, so y = 1 is the bottom edge and the pivot at y = 1
    // puts the strip's own lower edge on it. The zero width in sizeDelta means exactly the span
    // between the anchors; the height is 1080 / 320 * 50 = 168.75.
    t.SetAnchors({0, 1}, {1, 1});  // full width, pinned to the bottom edge
    t.pivot = {0.5f, 1.0f};
    t.anchoredPosition = {0, 0};
    t.sizeDelta = {0, kHeight};
    background_ = Object().AddComponent<engine::Image>();
    background_->color = background;
    // Until the first ad arrives the strip shows the house ad, so it never stands empty and
    // then pops in; a loaded ad takes its place.
    house_ = BuildCreative("adHouse", "house");
    creative_ = BuildCreative("adCreative", "ad");
    // Comes last because it needs both creatives to exist; until then it would skip the missing
    // ones and both would stay visible.
    SetLoaded(loaded);
}

engine::GameObject* AdBannerView::BuildCreative(const std::string& name,
                                                const std::string& prefix) {
    namespace look = HouseAdLook;
    using engine::Vec2;
    // A house ad for the merge mode across the whole strip.
    engine::GameObject* ad = Object().CreateChild(name);
    ad->Transform().Stretch();
    engine::Image* face = engine::UiFactory::CreateImage(ad, "face", look::kCream);
    face->Object().Transform().Stretch();
    engine::Image* edge = engine::UiFactory::CreateImage(ad, "edge", look::kEdge);
    edge->Object().Transform().SetAnchors({0, 0}, {1, 0});
    edge->Object().Transform().pivot = {0.5f, 0};
    edge->Object().Transform().sizeDelta = {0, 4};
    const HouseAdTexts& words = HouseAdTexts::Current();
    // Half the width is part of the x offset, so the pill starts 14 from the left however wide the
    // word is: a width of 60 puts the centre at 44.
    engine::Text* label = look::Tag(ad, prefix + "BannerLabel", words.tag, 24, {0, 0},
                                    {14 + words.tagWidth / 2, 24}, {words.tagWidth, 32});
    label->font = words.font;
    // One word on one line inside its pill, a little smaller where the word is long.
    label->wrap = false;
    label->autoSize = true;
    label->minSize = 16;
    label->Object().Transform().Stretch(6, 0, 6, 0);
    // A corner radius of half the size, 64 of 128, turns the square into a circle.
    engine::Image* disc =
        look::Rounded(ad, "iconDisc", look::kMint, {0, 0.5f}, {150, 6}, {128, 128}, 64);
    engine::Image* art = engine::UiFactory::CreateImage(
        &disc->Object(), "icon", engine::Color::White(), look::kArt, {112, 112});
    art->preserveAspect = true;
    art->raycastTarget = false;
    // With positions as centres on the 1080-wide canvas, the columns stay apart: the disc covers
    // 86 to 214, the texts 260 to 720 and the button, measured from the right edge, 850 to 1050. A
    // wider text box would eat into the gap before the button.
    engine::Text* title = look::Label(ad, prefix + "Headline", words.title, 46, look::kInk,
                                      {0, 0.5f}, {490, -22}, {460, 60}, true);
    title->alignH = engine::TextAlignH::Left;
    title->font = words.font;
    engine::Text* line = look::Label(ad, prefix + "Line", words.shortLine, 30, look::kSoftInk,
                                     {0, 0.5f}, {490, 30}, {460, 44});
    line->alignH = engine::TextAlignH::Left;
    line->font = words.font;
    line->autoSize = true;  // a longer sentence shrinks inside its box
    line->minSize = 22;
    engine::Image* play =
        look::Rounded(ad, prefix + "Action", look::kGreen, {1, 0.5f}, {-130, 6}, {200, 84}, 42);
    engine::Text* playLabel = engine::UiFactory::CreateText(&play->Object(), "Label", words.action,
                                                            40, engine::Color::White());
    playLabel->bold = true;
    playLabel->font = words.font;
    playLabel->autoSize = true;
    playLabel->minSize = 28;
    return ad;
}

void AdBannerView::SetBackground(engine::Color color) {
    if (background_)
        background_->color = color;
}

// Exactly one of the two creatives is visible after this. The null checks cover a call made before
// Build.
void AdBannerView::SetLoaded(bool loaded) {
    if (creative_)
        creative_->SetActive(loaded);
    if (house_)
        house_->SetActive(!loaded);
}

}  // namespace platform
