#include "ui/SettingsPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/ToggleMobileUI.h"

namespace qb {

namespace {

using engine::Color;
using engine::UiFactory;
using engine::Vec2;

constexpr Color kInk{0.22f, 0.22f, 0.27f, 1.0f};
constexpr Color kCard{1.0f, 0.99f, 0.96f, 1.0f};
constexpr Color kLink{0.85f, 0.35f, 0.55f, 1.0f};
constexpr Color kReward{1.0f, 0.78f, 0.2f, 1.0f};

void Place(engine::GameObject* object, Vec2 position, Vec2 size) {
    object->Transform().Place({0.5f, 0.5f}, position, size);
}

// A switch of 150 by 80: a rounded track with a round knob authored at its right end.
ToggleMobileUI* MakeToggle(engine::GameObject* parent, const std::string& name, Vec2 position) {
    engine::Button* button =
        UiFactory::CreateButton(parent, name, "", {150, 80}, ToggleMobileUI::OffBgColor());
    engine::GameObject* object = &button->Object();
    Place(object, position, {150, 80});
    auto* track = object->GetComponent<engine::Image>();
    track->cornerRadius = 40.0f;
    engine::Image* knob = UiFactory::CreateImage(object, "Handle", Color::White(), {}, {68, 68});
    knob->cornerRadius = 34.0f;
    Place(&knob->Object(), {35, 0}, {68, 68});
    auto* toggle = object->AddComponent<ToggleMobileUI>();
    toggle->backgroundImage = track;
    toggle->handle = &knob->Object();
    button->onClick.AddListener([toggle] { toggle->SwitchToggle(); });
    return toggle;
}

void MakeRowLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                  Vec2 position) {
    engine::Image* holder = UiFactory::CreateImage(parent, name, Color{1, 1, 1, 0}, {}, {300, 80});
    Place(&holder->Object(), position, {300, 80});
    UiFactory::CreateText(&holder->Object(), "Label", text, 44.0f, kInk);
}

}  // namespace

SettingsPanel* SettingsPanel::Create(engine::GameObject* parent) {
    // The holder stays active so its components start with the screen; only the view hides.
    engine::GameObject* holder = parent->CreateChild("SettingsPanel");
    holder->Transform().Stretch();
    auto* panel = holder->AddComponent<SettingsPanel>();
    engine::Image* backdrop =
        UiFactory::CreateImage(holder, "SettingsView", Color{0.1f, 0.1f, 0.14f, 0.55f});
    engine::GameObject* root = &backdrop->Object();
    root->Transform().Stretch();
    panel->view_ = root;

    engine::Image* card = UiFactory::CreateImage(root, "Card", kCard, {}, {640, 720});
    card->cornerRadius = 36.0f;
    engine::GameObject* body = &card->Object();
    Place(body, {0, 0}, {640, 720});

    engine::Image* title = UiFactory::CreateImage(body, "Title", Color{1, 1, 1, 0}, {}, {560, 90});
    Place(&title->Object(), {0, -280}, {560, 90});
    UiFactory::CreateText(&title->Object(), "Label", "Settings", 60.0f, kInk);

    MakeRowLabel(body, "SoundLabel", "Sound", {-120, -150});
    panel->soundToggle_ = MakeToggle(body, "SoundToggle", {170, -150});
    MakeRowLabel(body, "VibrationLabel", "Vibration", {-120, -40});
    panel->vibrationToggle_ = MakeToggle(body, "VibrationToggle", {170, -40});

    panel->instagramLink_ =
        UiFactory::CreateButton(body, "InstagramLink", "Follow us", {420, 110}, kLink);
    Place(&panel->instagramLink_->Object(), {0, 100}, {420, 110});
    panel->instagramLink_->Object().GetComponent<engine::Image>()->cornerRadius = 55.0f;
    if (auto* label = panel->instagramLink_->Object().GetComponentInChildren<engine::Text>())
        label->color = Color::White();

    engine::Image* reward = UiFactory::CreateImage(
        &panel->instagramLink_->Object(), "FirstInstagramLinkTapReward", kReward, {}, {120, 64});
    reward->cornerRadius = 32.0f;
    Place(&reward->Object(), {190, -50}, {120, 64});
    UiFactory::CreateText(&reward->Object(), "Label", "+100", 36.0f, kInk);
    panel->firstInstagramLinkTapReward_ = &reward->Object();

    panel->closeButton_ = UiFactory::CreateButton(body, "SettingsClose", "Close", {300, 100},
                                                  Color{0.9f, 0.9f, 0.92f, 1.0f});
    Place(&panel->closeButton_->Object(), {0, 260}, {300, 100});
    panel->closeButton_->Object().GetComponent<engine::Image>()->cornerRadius = 50.0f;
    panel->closeButton_->onClick.AddListener([panel] { panel->Hide(); });

    root->SetActive(false);
    return panel;
}

void SettingsPanel::Show() {
    view_->SetActive(true);
}
void SettingsPanel::Hide() {
    view_->SetActive(false);
}
bool SettingsPanel::IsShown() const {
    return view_->ActiveSelf();
}

void SettingsPanel::SetInstagramRewardActive(bool isActive) {
    if (firstInstagramLinkTapReward_)
        firstInstagramLinkTapReward_->SetActive(isActive);
}

bool SettingsPanel::InstagramRewardActive() const {
    return firstInstagramLinkTapReward_ && firstInstagramLinkTapReward_->ActiveSelf();
}

}  // namespace qb
