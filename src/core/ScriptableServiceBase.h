#pragma once

#include "core/IService.h"

namespace qb {

// Base of the authored services (the merge ad service, the remote-service initialiser).
class ScriptableServiceBase : public IService {};

}  // namespace qb
