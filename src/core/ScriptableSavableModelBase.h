#pragma once

#include "core/ISavableModel.h"

namespace qb {

// Base of the authored savable models. Such an asset lives for the whole process, so its loaded
// flag is cleared whenever the asset is enabled: each run of the application loads it again.
class ScriptableSavableModelBase : public ISavableModel {
public:
    bool IsLoaded() const override { return isLoaded_; }
    void SetIsLoaded(bool loaded) { isLoaded_ = loaded; }

    // The asset's enable hook.
    virtual void OnEnable() { isLoaded_ = false; }

private:
    bool isLoaded_ = false;
};

}  // namespace qb
