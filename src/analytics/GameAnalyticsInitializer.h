#pragma once

#include "engine/Component.h"

namespace qb {

// Starts the second analytics service when it starts; kept across scene loads.
class GameAnalyticsInitializer : public engine::Component {
protected:
    void Start() override;
};

}  // namespace qb
