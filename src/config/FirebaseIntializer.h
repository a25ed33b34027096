#pragma once

#include "engine/Component.h"

namespace qb {

// Starts the remote services' dependency check when created; the result is not needed here.
class FirebaseIntializer : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace qb
