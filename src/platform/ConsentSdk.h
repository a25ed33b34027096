#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AdSdkOptions.h"
#include "platform/ConsentStatus.h"

#include "engine/Handle.h"

namespace platform {

// Stand-in for the consent SDK: an information update that tells whether a consent form is
// required, and a form that, when required, is "shown" and answered at once. Answers arrive on
// the main thread during the next frame; a failure is reported as an error text, never as
// success. The `consent` option of `--ads` decides what the update answers.
class ConsentSdk : public engine::Trackable {
public:
    // nullopt: success; otherwise the error message.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    explicit ConsentSdk(AdSdkOptions::Consent behaviour);

    void RequestConsentInfoUpdate(Completion onDone);
    void LoadAndShowConsentFormIfRequired(Completion onDone);

    ConsentStatus Status() const { return status_; }
    bool CanRequestAds() const;
    int FormsShown() const { return formsShown_; }

    void SetBehaviour(AdSdkOptions::Consent behaviour) { behaviour_ = behaviour; }

private:
    void Post(std::function<void()> work);

    AdSdkOptions::Consent behaviour_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    int formsShown_ = 0;
};

}  // namespace platform
