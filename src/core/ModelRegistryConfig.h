#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ISavableModel.h"
#include "core/ScriptableModelBase.h"
#include "core/ScriptableSavableModelBase.h"

namespace qb {

// What the model registry holds, in registration order. The authored models are shared
// instances that live for the process (like assets); the code-made ones are factories, because
// each registry makes its own when it is constructed.
struct ModelRegistryConfig {
    using UnsavableFactory = std::function<std::unique_ptr<IModel>()>;
    using SavableFactory = std::function<std::unique_ptr<ISavableModel>()>;

    std::vector<std::shared_ptr<ScriptableModelBase>> scriptables;
    std::vector<UnsavableFactory> unsavables;
    std::vector<std::shared_ptr<ScriptableSavableModelBase>> scriptableSavables;
    std::vector<SavableFactory> savables;
};

}  // namespace qb
