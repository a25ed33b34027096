/*
 * Turns a type_info into its demangled class name, or keeps the raw name when demangling fails.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace qb {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle hands back a malloc'd buffer, so it must be released with std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    constexpr std::string_view kOwn = "qb::";
    if (name.starts_with(kOwn))
        name.erase(0, kOwn.size());
    return name;
}

}  // namespace qb
