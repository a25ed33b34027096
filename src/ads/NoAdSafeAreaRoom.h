#pragma once

#include "ui/ISafeAreaBannerRoom.h"

namespace qb {

// The banner's keeper as the UI kit's safe areas see it: each one that follows the banner
// goes to the no-ads safe-area controller, which is made on first use. The game registers one
// with the locator at boot.
class NoAdSafeAreaRoom : public ISafeAreaBannerRoom {
public:
    void AddSafeArea(ISafeAreaInset& safeArea) override;
};

}  // namespace qb
