/*
 * Measures how deeply JSON nests, in raw text or in a parsed value, without recursion. Parse runs
 * the text check before it builds a document, so one that is too deep is never created.
 */
#include "platform/JsonLimits.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

std::size_t JsonLimits::NestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            // Inside a string only its end matters: in ["]"] the quoted bracket is skipped and the
            // depth stays 1.
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    // With a limit of 1, the second opener in [[ returns 2 at once and the rest
                    // goes unread.
                    if (deepest > limit)
                        return limit + 1;
                }
                break;
            case ']':
            case '}':
                // An unbalanced closer is the parser's to report; it never lowers the count below
                // 0.
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

std::size_t JsonLimits::ValueDepth(const nlohmann::json& value, std::size_t limit) {
    // Each entry pairs a node with the number of containers around it. For [[1]] the root enters
    // with 0, the inner array with 1 and the scalar with 2, so the deepest is 2.
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&value, 0}};
    std::size_t deepest = 0;
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured())
            continue;
        const std::size_t inner = depth + 1;
        if (inner > limit)
            return limit + 1;
        deepest = std::max(deepest, inner);
        for (const auto& child : *node)
            pending.emplace_back(&child, inner);
    }
    return deepest;
}

std::optional<nlohmann::json> JsonLimits::Parse(std::string_view text, std::string& error,
                                                std::size_t maxDepth) {
    if (NestingDepth(text, maxDepth) > maxDepth) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions off, bad input yields a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

}  // namespace platform
