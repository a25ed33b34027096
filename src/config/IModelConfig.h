#pragma once

namespace qb {

// What the boot needs of the merge constants' source: start copying the remote values into
// them. The merge mode provides it (ModelConfig), above the remote configuration it reads.
class IModelConfig {
public:
    virtual ~IModelConfig() = default;
    virtual void Init() = 0;
};

}  // namespace qb
