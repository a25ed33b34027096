#include "config/GameInit.h"

#include "config/IModelConfig.h"
#include "core/LocatorSetUpBase.h"
#include "engine/Log.h"

namespace qb {
namespace {
std::shared_ptr<LocatorSetUpBase>& DefaultSetUp() {
    static std::shared_ptr<LocatorSetUpBase> setUp;
    return setUp;
}
std::shared_ptr<IModelConfig>& DefaultConfig() {
    static std::shared_ptr<IModelConfig> config;
    return config;
}
}  // namespace

void GameInit::SetDefaultSetUp(std::shared_ptr<LocatorSetUpBase> setUp) {
    DefaultSetUp() = std::move(setUp);
}
void GameInit::SetDefaultModelConfig(std::shared_ptr<IModelConfig> config) {
    DefaultConfig() = std::move(config);
}

void GameInit::Start() {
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
    if (_modelConfig)
        _modelConfig->Init();
}

}  // namespace qb
