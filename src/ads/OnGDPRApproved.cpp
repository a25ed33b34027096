/*
 * Switches on a list of scene objects when the consent form is closed. Start either activates them
 * at once or connects to the requester's signal, and OnDestroy removes that connection if the
 * requester's object still exists.
 */
#include "ads/OnGDPRApproved.h"

#include "ads/GoogleMobileAdsConcent.h"
#include "core/ED.h"
#include "engine/GameObject.h"

namespace qb {

void OnGDPRApproved::AddObject(engine::GameObject* object) {
    if (object)
        objects_.emplace_back(object);
}

void OnGDPRApproved::Start() {
    GoogleMobileAdsConcent* consent =
        _googleMobileAdsConcent ? _googleMobileAdsConcent : GoogleMobileAdsConcent::Instance();
    if (!consent) {
        ED::LogError("OnGDPRApproved: no consent requester; the objects stay inactive");
        return;
    }
    if (consent->IsAlreadyConcentFormClosed()) {
        ActivateAll();
        return;
    }
    _googleMobileAdsConcent = consent;
    consentObject_ = engine::ObjectHandle(&consent->Object());
    // The handler captures this, so the id is kept for OnDestroy to disconnect it.
    closedId_ = consent->OnConcentFormClosed.Connect([this] { ActivateAll(); });
}

void OnGDPRApproved::OnDestroy() {
    if (closedId_ && consentObject_.Get())
        _googleMobileAdsConcent->OnConcentFormClosed.Disconnect(closedId_);
    closedId_ = 0;
}

void OnGDPRApproved::ActivateAll() {
    // Objects are held by handle, so those destroyed while waiting are skipped.
    for (const engine::ObjectHandle& watch : objects_)
        if (engine::GameObject* object = watch.Get())
            object->SetActive(true);
}

}  // namespace qb
