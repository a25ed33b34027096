/*
 * Keeps its object across scene loads and initialises the second service once on start; without
 * installed services it only logs an error.
 */
#include "analytics/GameAnalyticsInitializer.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AnalyticsServices.h"

namespace qb {

void GameAnalyticsInitializer::Start() {
    engine::Engine::Current().DontDestroyOnLoad(&Object());
    if (platform::AnalyticsServices::HasCurrent())
        platform::AnalyticsServices::Current().Second().Initialize();
    else
        engine::Log::Error("GameAnalyticsInitializer: no analytics services installed");
}

}  // namespace qb
