#pragma once

#include "analytics/UserProperty.h"
#include "core/SavableModel.h"

namespace qb {

// Owns the player's user-property record, stored under "USER_PROPERTY" and saved with every
// registry pass. Its segment id is what the raisers of game events put into each event: the
// model plugs itself into the bus's segment provider when it is made.
class ModelUserProperty : public SavableModel {
public:
    static constexpr const char* SAVE_KEY = "USER_PROPERTY";

    ModelUserProperty();

    UserProperty Data;

    // The registered model's segment id; "undefined" while there is no registry or no such
    // model (tools and tests without one).
    static std::string CurrentSegmentID();
};

}  // namespace qb
