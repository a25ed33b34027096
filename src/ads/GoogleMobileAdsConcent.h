#pragma once

#include "core/SingletonComponent.h"
#include "engine/Signal.h"

namespace qb {

// The consent requester, kept across scene loads. Requesting does nothing in this game: no
// consent form is shown, so its callbacks are not raised and the form never counts as closed.
class GoogleMobileAdsConcent : public SingletonComponent<GoogleMobileAdsConcent> {
public:
    engine::Signal<> OnConcentFormClosed;
    engine::Signal<> OnConcentFormFailed;
    bool IsAlreadyConcentFormClosed() const { return isAlreadyConcentFormClosed_; }

    void Request();

protected:
    void SingletonAwake() override;

private:
    bool isAlreadyConcentFormClosed_ = false;
};

}  // namespace qb
