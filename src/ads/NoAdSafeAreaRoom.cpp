/*
 * Passes safe areas on to the controller; without one the call does nothing.
 */
#include "ads/NoAdSafeAreaRoom.h"

#include "ads/NoAdSafeAreaController.h"

namespace qb {

void NoAdSafeAreaRoom::AddSafeArea(ISafeAreaInset& safeArea) {
    if (NoAdSafeAreaController* controller = NoAdSafeAreaController::Instance())
        controller->AddSafeArea(safeArea);
}

}  // namespace qb
