#pragma once

#include "core/IModel.h"

namespace qb {

// Base of the authored configuration models (made once by the application from assets).
class ScriptableModelBase : public IModel {};

}  // namespace qb
