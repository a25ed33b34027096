/*
 * Builds the settings popup in code and opens or closes it. Create hangs a card under a dimmed
 * holder and fills it from top to bottom; each row helper builds its strip and label, then has a
 * switch made inside it. The widgets that must be reached later are kept in the panel's fields,
 * which the class's accessors hand out, so those stay null on a panel that was not made through
 * Create.
 */
#include "ui/SettingsPanel.h"

#include <string>

#include "core/PopUpManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/KeyTextLocalizer.h"
#include "ui/CardParts.h"
#include "ui/ToggleMobileUI.h"

namespace qb {

namespace {

using card::KeyedLabel;
using card::kInk;
using card::kSoftInk;
using card::kSun;
using card::Shape;
using engine::Color;
using engine::UiFactory;
using engine::Vec2;

constexpr float kCardWidth = 800;
constexpr float kRowHeight = 150;
constexpr Vec2 kTrack{200, 92};
constexpr float kKnob = 80;

// A phone-style switch: a rounded track with ON / OFF written on the side the knob leaves free,
// and a round knob authored at the right end.
ToggleMobileUI* MakeToggle(engine::GameObject* parent, const std::string& name, Vec2 position) {
    engine::Button* button =
        UiFactory::CreateButton(parent, name, "", kTrack, ToggleMobileUI::OffBgColor());
    engine::GameObject* object = &button->Object();
    object->Transform().Place({0.5f, 0.5f}, position, kTrack);
    auto* track = object->GetComponent<engine::Image>();
    // Half the height, 46, turns the short ends of the track into half circles.
    track->cornerRadius = kTrack.y / 2;
    // The caption that comes with the button is hidden before the ON and OFF texts are added, so
    // this search cannot pick one of them instead.
    if (auto* empty = object->GetComponentInChildren<engine::Text>())
        empty->Object().SetActive(false);

    // The holder is fully transparent and only groups the text, which lets the toggle be given one
    // object per side. Its anchor is the left edge, the side left free by a knob at the right end.
    engine::Image* onHolder = Shape(object, "OnLabel", Color{1, 1, 1, 0}, {0, 0.5f},
                                    {kTrack.x * 0.3f, 0}, {kTrack.x * 0.5f, kTrack.y}, 0);
    KeyedLabel(&onHolder->Object(), "Label", "on", 30, Color::White());
    engine::Image* offHolder = Shape(object, "OffLabel", Color{1, 1, 1, 0}, {1, 0.5f},
                                     {-kTrack.x * 0.3f, 0}, {kTrack.x * 0.5f, kTrack.y}, 0);
    KeyedLabel(&offHolder->Object(), "Label", "off", 30, kSoftInk);

    // (200 - 80) / 2 - 6 = 54 from the centre. The knob's right edge is then at 94 of 100, a gap
    // of 6 that matches the one above and below it, (92 - 80) / 2.
    const float knobX = (kTrack.x - kKnob) / 2 - 6;
    engine::Image* knob = Shape(object, "Handle", Color::White(), {0.5f, 0.5f}, {knobX, 0},
                                {kKnob, kKnob}, kKnob / 2);

    auto* toggle = object->AddComponent<ToggleMobileUI>();
    toggle->backgroundImage = track;
    toggle->handle = &knob->Object();
    toggle->onLabel = &onHolder->Object();
    toggle->offLabel = &offHolder->Object();
    // The toggle sits on the button's own object, so the captured pointer belongs to the same
    // object as the listener that uses it.
    button->onClick.AddListener([toggle] { toggle->SwitchToggle(); });
    return toggle;
}

// One switch row: a soft strip with the keyed name on the left and the switch on the right.
ToggleMobileUI* MakeRow(engine::GameObject* card, const std::string& name, const std::string& key,
                        float y) {
    engine::Image* row = Shape(card, name + "Row", card::kInset, {0.5f, 0.0f}, {0, y},
                               {kCardWidth - 120, kRowHeight}, 36);
    engine::Image* holder = Shape(&row->Object(), name + "Label", Color{1, 1, 1, 0}, {0, 0.5f},
                                  {210, 0}, {360, kRowHeight}, 0);
    engine::Text* label = KeyedLabel(&holder->Object(), "Label", key, 52, kInk);
    label->alignH = engine::TextAlignH::Left;
    // The strip is 680 wide, so the switch is centred 340 - 150 = 190 right of the middle. With
    // half a track of 100 it ends at 290, 50 short of the strip's edge.
    return MakeToggle(&row->Object(), name + "Toggle", {(kCardWidth - 120) / 2 - 150, 0});
}

// The follow link: a pink pill with the keyed call to follow, and the one-time reward as a gold
// tag on its upper right corner.
engine::Button* MakeFollowLink(engine::GameObject* card, float y, engine::GameObject*& reward) {
    // The tag is handed back through the reward parameter because it is shown and hidden
    // separately from the link, which is the return value.
    engine::Button* link = card::Pill(card, "InstagramLink", {0.5f, 0.0f}, {0, y}, {560, 130},
                                      card::kPink, card::kPinkLip);
    engine::GameObject* face = link->Object().Find("face");
    KeyedLabel(face, "Label", "follow_us", 50, Color::White())
        ->Object()
        .Transform()
        .Stretch(40, 0, 40, 0);
    engine::Image* tag = Shape(&link->Object(), "FirstInstagramLinkTapReward", kSun, {1, 0},
                               {-60, -8}, {230, 72}, 36);
    engine::Image* coin = UiFactory::CreateImage(&tag->Object(), "coinIcon", Color::White(),
                                                 "sprites/drawing/coin", {50, 50});
    // Centred at 38 and 50 wide, the coin covers 13 to 63 from the tag's left edge; the text
    // beside it is inset by 66 to stay clear of it.
    coin->Object().Transform().Place({0, 0.5f}, {38, 0}, {50, 50});
    coin->raycastTarget = false;
    engine::Text* amount = KeyedLabel(&tag->Object(), "Label", "follow_reward", 34, kInk);
    amount->Object().Transform().Stretch(66, 0, 16, 0);
    amount->Object().GetComponent<KeyTextLocalizer>()->parameters = {"100"};
    reward = &tag->Object();
    return link;
}

}  // namespace

SettingsPanel* SettingsPanel::Create(engine::GameObject* parent, bool withFollowLink) {
    engine::GameObject* popUp = card::DimmedHolder(parent, kPopUpKey);
    auto* panel = popUp->AddComponent<SettingsPanel>();

    // Title, two rows, the link when there is one, and the close button, top to bottom.
    const float linkY = 610;
    // Without the link the close button moves up into the link's place at 610, and the card
    // shrinks with it from 930 to 750 high.
    const float closeY = withFollowLink ? 790 : 610;
    const Vec2 cardSize{kCardWidth, closeY + 140};
    engine::GameObject* body = card::Card(popUp, cardSize);

    engine::Image* title =
        Shape(body, "Title", Color{1, 1, 1, 0}, {0.5f, 0.0f}, {0, 110}, {620, 110}, 0);
    KeyedLabel(&title->Object(), "Label", "settings", 76, kInk);

    panel->soundToggle_ = MakeRow(body, "Sound", "sound", 250);
    // Rows are 150 high and 165 apart, which leaves a gap of 15 between the strips.
    panel->vibrationToggle_ = MakeRow(body, "Vibration", "vibration", 415);

    // The link is built in both cases and only switched off when unwanted, so InstagramLink() and
    // the reward tag are not null after Create.
    panel->instagramLink_ = MakeFollowLink(body, linkY, panel->firstInstagramLinkTapReward_);
    panel->instagramLink_->Object().SetActive(withFollowLink);

    panel->closeButton_ = card::ClosePill(body, "SettingsClose", closeY);
    panel->AddCloseButton(panel->closeButton_);

    popUp->SetActive(false);
    return panel;
}

void SettingsPanel::Show() {
    PopUpManager* manager = PopUpManager::Instance();
    // The manager opens by key, so it is used only when the popup it holds under that key is this
    // very panel; otherwise it could open a different one.
    if (manager && manager->Get<PopUpBase>(kPopUpKey) == this) {
        manager->Open(kPopUpKey);
        return;
    }
    Open();
}

// Does nothing on a panel that is already closed, so Close runs only for one that is showing.
void SettingsPanel::Hide() {
    if (IsShown())
        Close();
}

bool SettingsPanel::IsShown() const {
    return Object().ActiveSelf();
}

void SettingsPanel::SetInstagramRewardActive(bool isActive) {
    if (firstInstagramLinkTapReward_)
        firstInstagramLinkTapReward_->SetActive(isActive);
}

// Reports the tag's own flag, which can be true while the link it sits on is switched off.
bool SettingsPanel::InstagramRewardActive() const {
    return firstInstagramLinkTapReward_ && firstInstagramLinkTapReward_->ActiveSelf();
}

}  // namespace qb
