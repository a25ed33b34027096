#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Limits on JSON that comes from outside the game (remote documents, driver lines). The
// library parses deep documents without trouble, but copying, printing and freeing them
// recurse once per level: a document nested a few thousand deep overflows the stack there.
struct JsonLimits {
    // Far deeper than anything the game writes or reads (its deepest documents have 4 levels).
    static constexpr std::size_t kMaxDepth = 64;

    // The deepest nesting of arrays and objects in `text` (brackets inside strings do not
    // count), or `limit + 1` as soon as the text goes deeper than `limit`. Never recurses.
    static std::size_t NestingDepth(std::string_view text, std::size_t limit = kMaxDepth);

    // The nesting depth of a parsed value (a scalar is 0, [] is 1), or `limit + 1` as soon as
    // it goes deeper than `limit`. Walks with its own stack: safe on any value.
    static std::size_t ValueDepth(const nlohmann::json& value, std::size_t limit = kMaxDepth);

    // Parses `text` when it nests no deeper than `maxDepth`; otherwise, or when it is not JSON,
    // nullopt with `error` saying which.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error,
                                               std::size_t maxDepth = kMaxDepth);
};

}  // namespace platform
