#pragma once

#include <nlohmann/json.hpp>

#include "core/IModel.h"

namespace qb {

// A model whose state survives a restart. Load() reads each saved field with the current value as
// the default and does nothing once loaded; Save() writes every saved field.
class ISavableModel : public IModel {
public:
    virtual bool IsLoaded() const = 0;
    // Loaded by the registry as soon as it is filled.
    virtual bool LoadFirst() const = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;

    // The saved fields as key → value, for tools (the driver's `state`). Models built on
    // SavedFields answer it; others may leave it empty.
    virtual nlohmann::json SavedState() const { return nlohmann::json::object(); }
};

}  // namespace qb
