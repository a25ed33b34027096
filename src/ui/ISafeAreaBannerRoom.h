#pragma once

#include "ui/ISafeAreaInset.h"

namespace qb {

// Whoever keeps room for a bottom banner in the safe areas that follow it (the ad layer's
// controller). A safe area that adjusts for the banner registers here when it wakes; the game
// registers the keeper with the locator, so the UI kit needs nothing of the ads.
class ISafeAreaBannerRoom {
public:
    virtual ~ISafeAreaBannerRoom() = default;
    virtual void AddSafeArea(ISafeAreaInset& safeArea) = 0;
};

}  // namespace qb
