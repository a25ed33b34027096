#pragma once

namespace qb {
struct ModelRegistryConfig;
}

namespace app {

// The merge mode's models in the game's model registry.
class MergeWiring {
public:
    static void AddModels(qb::ModelRegistryConfig& registry);
};

}  // namespace app
