#include "app/wiring/EconomyWiring.h"

#include "core/ModelRegistryConfig.h"

namespace app {

void EconomyWiring::AddModels(qb::ModelRegistryConfig& /*registry*/) {}

}  // namespace app
