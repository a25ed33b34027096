#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// What every fuzz target shares: a private temporary folder, a quiet log and the input as text.
namespace fuzz {

// A folder of this process's own below the system's temporary folder, made on first use and
// removed when the process ends. Every file a target writes goes here and nowhere else.
const std::filesystem::path& TempDir();

// Turns the game's log off (every rejected input logs an error, and writing them all costs more
// than the parsing). QB_FUZZ_LOG=1 keeps it on standard error, for looking at one input.
void QuietLog();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The deepest nesting of arrays and objects in a parsed document, walked without recursion.
std::size_t Depth(const nlohmann::json& document);

// The input parsed the way the game reads an authored file; nullopt when it is not JSON.
std::optional<nlohmann::json> ParseJson(std::string_view text);

// Splits off the first byte as a choice among `choices`; the rest is the payload.
struct Choice {
    unsigned index = 0;
    std::string_view payload;
};
Choice Choose(const std::uint8_t* data, std::size_t size, unsigned choices);

}  // namespace fuzz
