#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace qb {

class GoogleMobileAdsConcent;

// Activates a list of scene objects once consent is settled: at once when the consent form was
// already closed, else when it closes.
class OnGDPRApproved : public engine::Component {
public:
    void AddObject(engine::GameObject* object);
    // The requester to follow; the live one unless set.
    void SetConsent(GoogleMobileAdsConcent* consent) { _googleMobileAdsConcent = consent; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ActivateAll();

    std::vector<engine::ObjectHandle> objects_;
    GoogleMobileAdsConcent* _googleMobileAdsConcent = nullptr;
    // The requester may go first when everything is torn down; its object is watched so the
    // handler is only removed from a live one.
    engine::ObjectHandle consentObject_;
    engine::Signal<>::Id closedId_ = 0;
};

}  // namespace qb
