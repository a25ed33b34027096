/*
 * Builds the data notice in code and tracks whether it has been approved. Create makes the canvas,
 * stores the two addresses and builds the widgets, whose clicks call back into this component. On
 * Start a stored key hides the notice and approves it at once; otherwise it waits for OK, which
 * stores that key. Both paths set the approved flag before emitting OnApproved, so a listener that
 * asks IsApproved() gets true.
 */
#include "ads/GDPRManager.h"

#include "core/ED.h"
#include "core/GameStores.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/LocalizedLabel.h"

namespace qb {
namespace {
constexpr engine::Color kPaper = engine::Color::Hex(0xFBF8F1);
constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
constexpr engine::Color kLink = engine::Color::Hex(0x3A6EA5);
constexpr engine::Color kOk = engine::Color::Hex(0xF08A5D);

// The button's words, from the text tables.
engine::Text* KeyedButtonLabel(engine::Button* button, const std::string& key, float size,
                               engine::Color color) {
    // Created without words; the key given on the next line supplies them.
    engine::Text* text = engine::UiFactory::CreateText(&button->Object(), "Label", {}, size, color);
    qb::LocalizedLabel::Keyed(*text, key);
    return text;
}

// A link on the notice, in the link colour.
engine::Button* KeyedLink(engine::GameObject* panel, const std::string& name,
                          const std::string& key, float x) {
    engine::Button* link = engine::UiFactory::CreateButton(panel, name, {}, {380, 100}, kPaper);
    // The callers pass x as 0.28 and 0.72, equally far from the 0.5 at which the title, body and
    // OK button are placed.
    link->Object().Transform().Place({x, 0.66f}, {0, 0}, {380, 100});
    // One line, shrunk to fit: a long word ("Datenschutzerklärung", プライバシーポリシー) must not
    // break in the middle.
    engine::Text* label = KeyedButtonLabel(link, key, 48.0f, kLink);
    label->Object().Transform().Stretch(10, 0, 10, 0);
    // Wrapping is off so that the size gives way instead, from 48 down to no less than 30.
    label->wrap = false;
    label->autoSize = true;
    label->minSize = 30.0f;
    return link;
}

}  // namespace

GDPRManager* GDPRManager::Create(engine::Engine& engine, std::string termsOfUseUrl,
                                 std::string privacyPolicyUrl, int sortOrder) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, kObjectName, sortOrder);
    auto* manager = canvas->Object().AddComponent<GDPRManager>();
    manager->TermsOfUseURL = std::move(termsOfUseUrl);
    manager->PrivacyPolicyURL = std::move(privacyPolicyUrl);
    // Called here rather than in Start, so the widgets exist by the time Create returns.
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
    engine::Text* title =
        engine::UiFactory::CreateText(&panel->Object(), "gdprTitle", {}, 60.0f, kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {0, 110}, {800, 100});
    title->bold = true;
    LocalizedLabel::Keyed(*title, "consent_title");
    engine::Text* body =
        engine::UiFactory::CreateText(&panel->Object(), "gdprText", {}, 44.0f, kInk);
    body->Object().Transform().Place({0.5f, 0.38f}, {0, 0}, {800, 320});
    LocalizedLabel::Keyed(*body, "consent_body");

    engine::Button* terms = KeyedLink(&panel->Object(), "termsOfUseButton", "terms_of_use", 0.28f);
    // The handlers read the address members when clicked, so an address changed after building is
    // still the one opened.
    terms->onClick.AddListener([this] { TermsOfUseOnClick(); });
    engine::Button* privacy =
        KeyedLink(&panel->Object(), "privacyPolicyButton", "privacy_policy", 0.72f);
    privacy->onClick.AddListener([this] { PrivacyPolicyOnClick(); });

    engine::Button* ok =
        engine::UiFactory::CreateButton(&panel->Object(), "okButton", {}, {420, 130}, kOk);
    // The corner radius of 65 below is half the height of 130, which rounds the ends fully; change
    // the two together.
    ok->Object().Transform().Place({0.5f, 0.86f}, {0, 0}, {420, 130});
    if (auto* face = ok->Object().GetComponent<engine::Image>())
        face->cornerRadius = 65.0f;
    KeyedButtonLabel(ok, "ok", 56.0f, engine::Color::White())->bold = true;
    ok->onClick.AddListener([this] { OKOnClick(); });
}

void GDPRManager::Start() {
    // Tests that the key exists, not its value: OKOnClick stores 0, so reading it as a flag would
    // show the notice again at each start.
    if (GameStores::Prefs().HasKey(kPrefsKey)) {
        HidePanel();
        isApproved_ = true;
        OnApproved.Emit();
    }
}

void GDPRManager::HidePanel() {
    // Unless SetPanel was called, this switches off the component's own object, shade included.
    engine::GameObject* panel = panel_ ? panel_ : &Object();
    panel->SetActive(false);
}

void GDPRManager::OKOnClick() {
    // Stored before the signal goes out, so the answer is already recorded when listeners run.
    GameStores::Prefs().SetInt(kPrefsKey, 0);
    HidePanel();
    isApproved_ = true;
    OnApproved.Emit();
}

// Approves without storing the key or hiding the panel, so by itself it does not carry over to the
// next start.
void GDPRManager::Approve() {
    isApproved_ = true;
    OnApproved.Emit();
}

void GDPRManager::OpenLink(const std::string& url, const char* what) {
    // `what` serves the log text alone, as in "GDPRManager: no terms-of-use address is set";
    // nothing is opened.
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
