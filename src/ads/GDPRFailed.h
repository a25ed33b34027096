#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
}

namespace qb {

class GoogleMobileAdsConcent;

// The panel shown when consent could not be settled; its button hides it again.
class GDPRFailed : public engine::Component {
public:
    void SetButton(engine::Button* button);
    void SetConsent(GoogleMobileAdsConcent* consent) { _googleMobileAdsConcent = consent; }

    void Open();
    void Close();

private:
    engine::Button* _button = nullptr;
    GoogleMobileAdsConcent* _googleMobileAdsConcent = nullptr;
};

}  // namespace qb
