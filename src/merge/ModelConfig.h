#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/IModelConfig.h"
#include "core/ScriptableModelBase.h"
#include "engine/Signal.h"

namespace qb {

class FirebaseRemoteConfigFetch;

// Copies the keyed remote values into the merge constants: the defaults at once, the applied
// values once the fetch is done. Raises OnFetched after each copy.
class ModelConfig : public ScriptableModelBase, public IModelConfig {
public:
    // This run's "merge constants copied" signal.
    static engine::Signal<>& OnFetched();

    explicit ModelConfig(std::shared_ptr<FirebaseRemoteConfigFetch> rcFetch);
    ~ModelConfig() override;

    void Init() override;
    void OnFetch();
    // Copies each value's default (isDefault) or applied value, in the fixed order.
    void GetValues(bool isDefault);
    // Stops listening to the fetcher (the asset was disabled).
    void Disable();

private:
    std::shared_ptr<FirebaseRemoteConfigFetch> _rcFetch;
    engine::Signal<>::Id fetchSubscription_ = 0;
};

}  // namespace qb
