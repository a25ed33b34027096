#pragma once

#include "core/SingletonComponent.h"

namespace qb {

// Marks a start-up object that lives for the whole process (it survives scene loads).
class UniqueLoadObject : public SingletonComponent<UniqueLoadObject> {
protected:
    void SingletonAwake() override;
};

}  // namespace qb
