/*
 * Both requests queue their work through Post, so status_ changes and callbacks run later on the
 * main thread, not inside the call. The update has to run before the form, which reports an error
 * while status_ is still Unknown.
 */
#include "platform/ConsentSdk.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

ConsentSdk::ConsentSdk(AdSdkOptions::Consent behaviour) : behaviour_(behaviour) {}

bool ConsentSdk::CanRequestAds() const {
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

// The work captures a raw this, so the handle is checked first; if it no longer resolves, the work
// is dropped and onDone is not called.
void ConsentSdk::Post(std::function<void()> work) {
    engine::Engine::Current().MainThread().Post(
        [self = engine::HandleOf(this), work = std::move(work)] {
            if (self.Get())
                work();
        });
}

void ConsentSdk::RequestConsentInfoUpdate(Completion onDone) {
    Post([this, onDone = std::move(onDone)] {
        std::optional<std::string> error;
        switch (behaviour_) {
            case AdSdkOptions::Consent::NotRequired:
                status_ = ConsentStatus::NotRequired;
                break;
            case AdSdkOptions::Consent::Required:
                // Consent already obtained survives a repeated update, so the form is not shown
                // again.
                if (status_ != ConsentStatus::Obtained)
                    status_ = ConsentStatus::Required;
                break;
            // status_ keeps its earlier value here, so after Obtained, CanRequestAds still answers
            // true.
            case AdSdkOptions::Consent::Fail:
                error = "consent information could not be updated";
                engine::Log::Error("consent: " + *error);
                break;
        }
        if (onDone)
            onDone(error);
    });
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(Completion onDone) {
    Post([this, onDone = std::move(onDone)] {
        std::optional<std::string> error;
        if (status_ == ConsentStatus::Unknown) {
            error = "consent information was not updated first";
            engine::Log::Error("consent: " + *error);
        } else if (status_ == ConsentStatus::Required) {
            ++formsShown_;
            status_ = ConsentStatus::Obtained;
            engine::Log::Info("consent: form shown and answered");
        }
        if (onDone)
            onDone(error);
    });
}

}  // namespace platform
