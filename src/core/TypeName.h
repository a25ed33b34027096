#pragma once

#include <string>
#include <typeinfo>

namespace qb {

// A readable class name for messages and tools: "ModelWallet" rather than a mangled name (the
// game's own namespace is left off).
std::string TypeName(const std::type_info& type);

}  // namespace qb
