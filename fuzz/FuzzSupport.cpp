/*
 * Shared helpers for fuzzing: a private scratch folder, log setup, and ways to turn raw input into
 * a choice, text or JSON and to measure how deeply that JSON nests.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace fuzz {
namespace {

struct OwnFolder {
    std::filesystem::path path;
    OwnFolder() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec)
            base = "/tmp";
        std::string pattern = (base / "qb-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();  // nowhere safe to write: stop rather than write elsewhere
        path = std::filesystem::canonical(pattern);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~OwnFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const std::filesystem::path& TempDir() {
    // Made on the first call and removed at normal exit; an abort leaves it on disk.
    static OwnFolder folder;
    return folder.path;
}

void QuietLog() {
    const char* keep = std::getenv("QB_FUZZ_LOG");
    engine::Log::Init({}, keep != nullptr && std::string_view(keep) == "1");
}

// Walks an explicit stack instead of recursing, so deep nesting cannot exhaust the call stack: 5
// gives 0, [] gives 1, [[5]] gives 2.
std::size_t Depth(const nlohmann::json& document) {
    std::size_t deepest = 0;
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&document, 0}};
    while (!pending.empty()) {
        // Copied rather than referenced, since pop_back destroys the entry.
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured())
            continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *value)
            pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

std::optional<nlohmann::json> ParseJson(std::string_view text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

// The first byte picks, so 7 with 3 choices gives 1, and the rest becomes the text. choices must
// not be zero.
Choice Choose(const std::uint8_t* data, std::size_t size, unsigned choices) {
    if (size == 0)
        return {0, {}};
    return {static_cast<unsigned>(data[0]) % choices, AsText(data + 1, size - 1)};
}

}  // namespace fuzz
