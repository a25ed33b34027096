#include "app/wiring/MergeWiring.h"

#include "core/ModelRegistryConfig.h"

namespace app {

void MergeWiring::AddModels(qb::ModelRegistryConfig& /*registry*/) {}

}  // namespace app
