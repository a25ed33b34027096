#include "ui/PopUpOurGames.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "ui/AnimatedProgressbar.h"
#include "ui/CardParts.h"
#include "ui/Example.h"
#include "ui/OurGamesVideoClip.h"
#include "ui/UrlLink.h"

namespace qb {

namespace {

using card::KeyedLabel;
using card::kInk;
using card::Label;
using card::Shape;
using engine::Color;
using engine::Vec2;

constexpr Color kTrack = Color::Hex(0xF3DCE3);

constexpr float kCardWidth = 840;
constexpr Vec2 kClipSize{720, 480};  // the clip's 3 : 2 at three times its pixels
constexpr float kClipTop = 200;      // the clip's top edge, under the title
constexpr Vec2 kBarSize{600, 40};
constexpr float kStripeTile = 80;  // the stripe picture's width at the bar's height

// The clip in a soft frame; a tap on it opens the store page.
engine::RawImage* MakeScreen(engine::GameObject* body, float y, engine::Button*& tap) {
    engine::Image* frame =
        Shape(body, "clipFrame", card::kInset, {0.5f, 0.0f}, {0, y}, kClipSize + Vec2{32, 32}, 36);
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
                                     std::shared_ptr<const engine::VideoClip> clip,
                                     platform::UrlOpener* opener) {
    engine::GameObject* popUp = card::DimmedHolder(parent, kPopUpKey);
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
    engine::GameObject* body = card::Card(popUp, cardSize);

    engine::Image* title =
        Shape(body, "Title", Color{1, 1, 1, 0}, {0.5f, 0.0f}, {0, titleY}, {640, 110}, 0);
    KeyedLabel(&title->Object(), "Label", "more_games", 72, kInk);

    engine::Button* tap = nullptr;
    engine::RawImage* screen = MakeScreen(body, clipY, tap);
    engine::Image* nameHolder =
        Shape(body, "appNameHolder", Color{1, 1, 1, 0}, {0.5f, 0.0f}, {0, nameY}, {680, 90}, 0);
    engine::Text* name = Label(&nameHolder->Object(), "appName", 60, kInk);
    panel->bar_ = MakeBar(body, barY);

    engine::Button* go = card::Pill(body, "ourGamesStoreBtn", {0.5f, 0.0f}, {0, goY}, {420, 130},
                                    card::kPink, card::kPinkLip);
    engine::Text* play = Label(go->Object().Find("face"), "Label", 64, Color::White());
    play->text = "\xE2\x96\xB6";  // a play sign: no words to translate
    panel->storeLink_ = go->Object().AddComponent<UrlLink>();
    panel->storeLink_->SetUrlOpener(opener);
    // The store page is on its way: the card has done its job.
    panel->storeLink_->OnClickLink.Connect([panel] { panel->Close(); });

    panel->closeButton_ = card::ClosePill(body, "ourGamesCloseBtn", closeY);
    panel->AddCloseButton(panel->closeButton_);

    auto* player = screen->Object().AddComponent<engine::VideoPlayer>();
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
