/*
 * Runs the boot in a fixed order: service set-up first, then the model config. Either may be
 * assigned on the component; otherwise Start takes the default stored in the run context, so
 * defaults must be given before Start.
 */
#include "config/GameInit.h"

#include "config/IModelConfig.h"
#include "core/LocatorSetUpBase.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace qb {
namespace {
// The run's defaults, given by the game's start-up.
struct Defaults {
    std::shared_ptr<LocatorSetUpBase> setUp;
    std::shared_ptr<IModelConfig> config;
};

Defaults& Run() {
    return engine::RunContext::Current().Get<Defaults>();
}

std::shared_ptr<LocatorSetUpBase>& DefaultSetUp() {
    return Run().setUp;
}
std::shared_ptr<IModelConfig>& DefaultConfig() {
    return Run().config;
}
}  // namespace

void GameInit::SetDefaultSetUp(std::shared_ptr<LocatorSetUpBase> setUp) {
    DefaultSetUp() = std::move(setUp);
}
void GameInit::SetDefaultModelConfig(std::shared_ptr<IModelConfig> config) {
    DefaultConfig() = std::move(config);
}

void GameInit::Start() {
    // A component that is not the singleton instance stops here, so the boot is not repeated.
    if (!IsInstance())
        return;
    if (!_setUp)
        _setUp = DefaultSetUp();
    if (_setUp) {
        _setUp->Initialize();
    } else {
        engine::Log::Error("GameInit: no service set-up; outside services are not registered");
    }
    if (!_modelConfig)
        _modelConfig = DefaultConfig();
    // A missing config is passed over silently, unlike a missing set-up, which is logged.
    if (_modelConfig)
        _modelConfig->Init();
}

}  // namespace qb
