#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "core/IService.h"
#include "core/Locator.h"

namespace qb {

// An authored set-up that registers the outside services with the Locator once per run.
class LocatorSetUpBase {
public:
    virtual ~LocatorSetUpBase() = default;

    bool IsInited() const { return isInited_; }
    void SetIsInited(bool inited) { isInited_ = inited; }

    // Registers the services unless that already happened in this run.
    void Initialize() {
        if (isInited_)
            return;
        OnInitialize();
        isInited_ = true;
    }

    // The set-up's enable hook: the services are registered again in this run.
    virtual void OnEnable() { isInited_ = false; }

    // Initialises the service, then registers it as T: a service is never found before it has
    // been initialised.
    template <class T>
    static void RegisterService(const std::shared_ptr<T>& service) {
        static_assert(std::is_base_of_v<IService, T>, "services implement IService");
        service->Initialize();
        Locator::Register<T>(service);
    }

    // Initialises the services and registers them (the set-up's own work).
    virtual void OnInitialize() {}

private:
    bool isInited_ = false;
};

}  // namespace qb
