#include "ui/PopUpOurGames.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/KeyTextLocalizer.h"
#include "ui/AnimatedProgressbar.h"
#include "ui/Example.h"
#include "ui/OurGamesVideoClip.h"
#include "ui/UrlLink.h"
#include "ui/VideoPlayer.h"

namespace qb {

namespace {

using engine::Color;
using engine::UiFactory;
using engine::Vec2;

// The palette of the game's other cards, so the promotion sits among them.
constexpr Color kInk = Color::Hex(0x4A3426);
constexpr Color kCard = Color::Hex(0xFFF8EE);
constexpr Color kCardEdge = Color::Hex(0xF1E2CC);
constexpr Color kDim{0.16f, 0.11f, 0.08f, 0.55f};
constexpr Color kFrame = Color::Hex(0xF7EBDA);
constexpr Color kTrack = Color::Hex(0xF3DCE3);
constexpr Color kGo = Color::Hex(0xE86F9A);
constexpr Color kGoShadow = Color::Hex(0xC2557E);
constexpr Color kClose = Color::Hex(0x4FA37F);
constexpr Color kCloseShadow = Color::Hex(0x3A7F61);

constexpr float kCardWidth = 840;
constexpr Vec2 kClipSize{720, 480};  // the clip's 3 : 2 at three times its pixels
constexpr float kClipTop = 200;      // the clip's top edge, under the title
constexpr Vec2 kBarSize{600, 40};
constexpr float kStripeTile = 80;  // the stripe picture's width at the bar's height

engine::Image* Shape(engine::GameObject* parent, const std::string& name, Color color, Vec2 anchor,
                     Vec2 position, Vec2 size, float radius) {
    engine::Image* image = UiFactory::CreateImage(parent, name, color, {}, size);
    image->Object().Transform().Place(anchor, position, size);
    image->cornerRadius = radius;
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, float size, Color color) {
    engine::Text* label = UiFactory::CreateText(parent, name, "", size, color);
    label->bold = true;
    label->autoSize = true;
    label->minSize = size * 0.5f;
    label->wrap = false;
    return label;
}

engine::Text* KeyedLabel(engine::GameObject* parent, const std::string& name,
                         const std::string& key, float size, Color color) {
    engine::Text* label = Label(parent, name, size, color);
    label->Object().AddComponent<KeyTextLocalizer>()->SetKey(key);
    return label;
}

// A raised pill: a darker lip under a face; the container is the button.
engine::Button* Pill(engine::GameObject* parent, const std::string& name, float y, Vec2 size,
                     Color face, Color lip) {
    engine::GameObject* container = parent->CreateChild(name);
    container->Transform().Place({0.5f, 0.0f}, {0, y}, size);
    const float depth = 10;
    const Vec2 faceSize{size.x, size.y - depth};
    Shape(container, "shadow", lip, {0.5f, 0.5f}, {0, depth / 2}, faceSize, faceSize.y / 2);
    engine::Image* top =
        Shape(container, "face", face, {0.5f, 0.5f}, {0, -depth / 2}, faceSize, faceSize.y / 2);
    top->raycastTarget = true;
    auto* button = container->AddComponent<engine::Button>();
    button->targetGraphic = top;
    return button;
}

// The clip in a soft frame; a tap on it opens the store page.
engine::RawImage* MakeScreen(engine::GameObject* body, float y, engine::Button*& tap) {
    engine::Image* frame =
        Shape(body, "clipFrame", kFrame, {0.5f, 0.0f}, {0, y}, kClipSize + Vec2{32, 32}, 36);
    engine::GameObject* screen = frame->Object().CreateChild("rawImageForVideo");
    screen->Transform().Place({0.5f, 0.5f}, {0, 0}, kClipSize);
    auto* raw = screen->AddComponent<engine::RawImage>();
    tap = screen->AddComponent<engine::Button>();
    tap->targetGraphic = raw;
    return raw;
}

// A rounded track holding the striped bar, which grows from the track's left end.
AnimatedProgressbar* MakeBar(engine::GameObject* body, float y) {
    engine::Image* track = Shape(body, "barTrack", kTrack, {0.5f, 0.0f}, {0, y},
                                 kBarSize + Vec2{24, 24}, (kBarSize.y + 24) / 2);
    engine::GameObject* bar = track->Object().CreateChild("barUI");
    bar->Transform().anchorMin = bar->Transform().anchorMax = {0.0f, 0.5f};
    bar->Transform().pivot = {0.0f, 0.5f};
    bar->Transform().anchoredPosition = {12, 0};
    bar->Transform().sizeDelta = kBarSize;
    auto* stripes = bar->AddComponent<engine::RawImage>();
    stripes->texture = "sprites/ui/stripes";
    stripes->raycastTarget = false;
    stripes->uvRect = {0, 0, kBarSize.x / kStripeTile, 1};
    auto* progress = track->Object().AddComponent<AnimatedProgressbar>();
    progress->m_barUI = stripes;
    progress->m_speed = 0.02f;
    auto* driver = track->Object().AddComponent<Example>();
    driver->m_progressbar = progress;
    driver->m_speed = 0.01f;
    return progress;
}

}  // namespace

PopUpOurGames* PopUpOurGames::Create(engine::GameObject* parent,
                                     std::shared_ptr<const VideoClip> clip,
                                     platform::UrlOpener* opener) {
    engine::Image* dim = UiFactory::CreateImage(parent, kPopUpKey, kDim);
    engine::GameObject* popUp = &dim->Object();
    popUp->Transform().Stretch();
    dim->raycastTarget = true;  // taps on the dimmed screen go nowhere
    // Built closed: the clip component wakes with the card's first showing, when the remote
    // values it shows have had their chance to arrive.
    popUp->SetActive(false);
    auto* panel = popUp->AddComponent<PopUpOurGames>();

    // Places are centres, top to bottom, with a 30-unit gap between the pieces.
    const float titleY = 100;
    const float clipY = kClipTop + kClipSize.y / 2;
    const float nameY = kClipTop + kClipSize.y + 16 + 30 + 45;
    const float barY = nameY + 45 + 24 + 32;
    const float goY = barY + 32 + 30 + 65;
    const float closeY = goY + 65 + 30 + 60;
    const Vec2 cardSize{kCardWidth, closeY + 60 + 70};
    Shape(popUp, "cardShadow", kInk.WithAlpha(0.18f), {0.5f, 0.5f}, {0, 14}, cardSize, 64);
    engine::Image* card = Shape(popUp, "Card", kCard, {0.5f, 0.5f}, {0, 0}, cardSize, 64);
    card->raycastTarget = true;
    Shape(&card->Object(), "cardEdge", kCardEdge, {0.5f, 0.5f}, {0, 0}, cardSize - Vec2{28, 28},
          50);
    Shape(&card->Object(), "cardFace", kCard, {0.5f, 0.5f}, {0, 0}, cardSize - Vec2{40, 40}, 44);
    engine::GameObject* body = &card->Object();

    engine::Image* title =
        Shape(body, "Title", Color{1, 1, 1, 0}, {0.5f, 0.0f}, {0, titleY}, {640, 110}, 0);
    KeyedLabel(&title->Object(), "Label", "more_games", 72, kInk);

    engine::Button* tap = nullptr;
    engine::RawImage* screen = MakeScreen(body, clipY, tap);
    engine::Image* nameHolder =
        Shape(body, "appNameHolder", Color{1, 1, 1, 0}, {0.5f, 0.0f}, {0, nameY}, {680, 90}, 0);
    engine::Text* name = Label(&nameHolder->Object(), "appName", 60, kInk);
    panel->bar_ = MakeBar(body, barY);

    engine::Button* go = Pill(body, "ourGamesStoreBtn", goY, {420, 130}, kGo, kGoShadow);
    engine::Text* play = Label(go->Object().Find("face"), "Label", 64, Color::White());
    play->text = "\xE2\x96\xB6";  // a play sign: no words to translate
    panel->storeLink_ = go->Object().AddComponent<UrlLink>();
    panel->storeLink_->SetUrlOpener(opener);
    // The store page is on its way: the card has done its job.
    panel->storeLink_->OnClickLink.Connect([panel] { panel->Close(); });

    panel->closeButton_ = Pill(body, "ourGamesCloseBtn", closeY, {360, 120}, kClose, kCloseShadow);
    KeyedLabel(panel->closeButton_->Object().Find("face"), "Label", "close", 50, Color::White())
        ->Object()
        .Transform()
        .Stretch(30, 0, 30, 0);
    panel->AddCloseButton(panel->closeButton_);

    auto* player = screen->Object().AddComponent<VideoPlayer>();
    player->playOnAwake = false;  // the clip component hands it the clip, then plays it
    auto* promo = popUp->AddComponent<OurGamesVideoClip>();
    promo->_videoPlayer = player;
    promo->_rawImageForVideo = screen;
    promo->_appName = name;
    promo->_ourGameDatas.push_back({std::move(clip), {}, {}, {}});
    promo->SetUrlOpener(opener);
    panel->clip_ = promo;
    tap->onClick.AddListener([promo] { promo->OpenURL(); });
    return panel;
}

void PopUpOurGames::Open(std::function<void()> callback) {
    if (bar_)
        bar_->SetFillAmount(0.0f);
    if (storeLink_ && clip_)
        storeLink_->_url = clip_->StoreUrl();
    PopUpBase::Open(std::move(callback));
}

}  // namespace qb
