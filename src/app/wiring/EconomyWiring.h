#pragma once

namespace qb {
struct ModelRegistryConfig;
}

namespace app {

// The economy's models (wallets, inventory) in the game's model registry.
class EconomyWiring {
public:
    static void AddModels(qb::ModelRegistryConfig& registry);
};

}  // namespace app
