#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "platform/UrlOpener.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace qb {

// The one-time data notice: a panel with OK and links to the terms of use and the privacy
// policy. Accepting stores "GDPR_OK"; from then on the panel stays hidden and the notice
// counts as approved at every start. Links open through the URL opener (http and https only).
class GDPRManager : public engine::Component {
public:
    static constexpr const char* kPrefsKey = "GDPR_OK";
    static constexpr const char* kObjectName = "GDPRManager";

    // Builds the notice as a root canvas with its panel and buttons (`okButton`,
    // `termsOfUseButton`, `privacyPolicyButton`).
    static GDPRManager* Create(engine::Engine& engine, std::string termsOfUseUrl,
                               std::string privacyPolicyUrl, int sortOrder = 26000);

    std::string TermsOfUseURL;
    std::string PrivacyPolicyURL;
    engine::Signal<> OnApproved;
    bool IsApproved() const { return isApproved_; }

    void OKOnClick();
    void TermsOfUseOnClick();
    void PrivacyPolicyOnClick();
    void Approve();

    // The panel shown until the notice is accepted; this object unless set.
    void SetPanel(engine::GameObject* panel) { panel_ = panel; }
    // Where links go; the component's own opener unless set (the opener must outlive it).
    void SetUrlOpener(platform::UrlOpener* opener) { opener_ = opener; }
    platform::UrlOpener& Opener() { return opener_ ? *opener_ : ownOpener_; }

protected:
    void Start() override;

private:
    void Build();
    void HidePanel();
    void OpenLink(const std::string& url, const char* what);

    bool isApproved_ = false;
    engine::GameObject* panel_ = nullptr;
    platform::UrlOpener ownOpener_;
    platform::UrlOpener* opener_ = nullptr;
};

}  // namespace qb
