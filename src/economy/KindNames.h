#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// Each kind enumeration specialises this with `kNames`, its members and their authored names in
// declaration order. Saves hold the numbers; tools and the log show the names.
template <class Kind>
struct KindNames;

// The member's name, or its number for a value no member has (a save written by a newer build).
template <class Kind>
std::string KindName(Kind kind) {
    for (const auto& [member, name] : KindNames<Kind>::kNames)
        if (member == kind)
            return std::string(name);
    return std::to_string(static_cast<std::int32_t>(kind));
}

template <class Kind>
std::optional<Kind> KindFromName(std::string_view text) {
    for (const auto& [member, name] : KindNames<Kind>::kNames)
        if (name == text)
            return member;
    return std::nullopt;
}

}  // namespace qb
