#pragma once

#include <memory>

#include "core/SingletonComponent.h"

namespace qb {

class LocatorSetUpBase;
class IModelConfig;

// The boot component of the stage scene: registers the outside services through the set-up
// once per run, then initialises the merge constants from the remote values.
class GameInit : public SingletonComponent<GameInit> {
public:
    std::shared_ptr<LocatorSetUpBase> _setUp;
    std::shared_ptr<IModelConfig> _modelConfig;

    // The set-up used when the component was given none (the "LocatorSetUpDefault" resource).
    static void SetDefaultSetUp(std::shared_ptr<LocatorSetUpBase> setUp);
    static void SetDefaultModelConfig(std::shared_ptr<IModelConfig> config);

protected:
    void Start() override;
};

}  // namespace qb
