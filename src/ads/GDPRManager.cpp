#include "ads/GDPRManager.h"

#include "core/ED.h"
#include "core/GameStores.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace qb {
namespace {
constexpr engine::Color kPaper = engine::Color::Hex(0xFBF8F1);
constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
constexpr engine::Color kLink = engine::Color::Hex(0x3A6EA5);
constexpr engine::Color kOk = engine::Color::Hex(0xF08A5D);
}  // namespace

GDPRManager* GDPRManager::Create(engine::Engine& engine, std::string termsOfUseUrl,
                                 std::string privacyPolicyUrl, int sortOrder) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, kObjectName, sortOrder);
    auto* manager = canvas->Object().AddComponent<GDPRManager>();
    manager->TermsOfUseURL = std::move(termsOfUseUrl);
    manager->PrivacyPolicyURL = std::move(privacyPolicyUrl);
    manager->Build();
    return manager;
}

void GDPRManager::Build() {
    engine::GameObject& root = Object();
    // Dims and blocks the game until the notice is answered.
    auto* shade = root.AddComponent<engine::Image>();
    shade->color = engine::Color{0, 0, 0, 0.5f};

    engine::Image* panel =
        engine::UiFactory::CreateImage(&root, "gdprPanel", kPaper, {}, {920, 900});
    panel->cornerRadius = 32.0f;
    engine::Text* title = engine::UiFactory::CreateText(&panel->Object(), "gdprTitle",
                                                        "Before you play", 60.0f, kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {0, 110}, {800, 100});
    title->bold = true;
    engine::Text* body = engine::UiFactory::CreateText(
        &panel->Object(), "gdprText",
        "We use your device's data to show ads and to improve the game. By tapping OK you "
        "agree to our Terms of Use and Privacy Policy.",
        44.0f, kInk);
    body->Object().Transform().Place({0.5f, 0.38f}, {0, 0}, {800, 320});

    engine::Button* terms = engine::UiFactory::CreateButton(&panel->Object(), "termsOfUseButton",
                                                            "Terms of Use", {380, 100}, kPaper);
    terms->Object().Transform().Place({0.28f, 0.66f}, {0, 0}, {380, 100});
    terms->onClick.AddListener([this] { TermsOfUseOnClick(); });
    engine::Button* privacy = engine::UiFactory::CreateButton(
        &panel->Object(), "privacyPolicyButton", "Privacy Policy", {380, 100}, kPaper);
    privacy->Object().Transform().Place({0.72f, 0.66f}, {0, 0}, {380, 100});
    privacy->onClick.AddListener([this] { PrivacyPolicyOnClick(); });
    for (engine::Button* link : {terms, privacy})
        if (auto* label = link->Object().Find("Label"))
            if (auto* text = label->GetComponent<engine::Text>())
                text->color = kLink;

    engine::Button* ok =
        engine::UiFactory::CreateButton(&panel->Object(), "okButton", "OK", {420, 130}, kOk);
    ok->Object().Transform().Place({0.5f, 0.86f}, {0, 0}, {420, 130});
    if (auto* face = ok->Object().GetComponent<engine::Image>())
        face->cornerRadius = 65.0f;
    if (auto* label = ok->Object().Find("Label"))
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->color = engine::Color::White();
            text->bold = true;
            text->fontSize = 56.0f;
        }
    ok->onClick.AddListener([this] { OKOnClick(); });
}

void GDPRManager::Start() {
    if (GameStores::Prefs().HasKey(kPrefsKey)) {
        HidePanel();
        isApproved_ = true;
        OnApproved.Emit();
    }
}

void GDPRManager::HidePanel() {
    engine::GameObject* panel = panel_ ? panel_ : &Object();
    panel->SetActive(false);
}

void GDPRManager::OKOnClick() {
    GameStores::Prefs().SetInt(kPrefsKey, 0);
    HidePanel();
    isApproved_ = true;
    OnApproved.Emit();
}

void GDPRManager::Approve() {
    isApproved_ = true;
    OnApproved.Emit();
}

void GDPRManager::OpenLink(const std::string& url, const char* what) {
    if (url.empty()) {
        ED::LogError(std::string("GDPRManager: no ") + what + " address is set");
        return;
    }
    Opener().Open(url);
}

void GDPRManager::TermsOfUseOnClick() {
    OpenLink(TermsOfUseURL, "terms-of-use");
}

void GDPRManager::PrivacyPolicyOnClick() {
    OpenLink(PrivacyPolicyURL, "privacy-policy");
}

}  // namespace qb
