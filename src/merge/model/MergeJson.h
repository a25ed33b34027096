#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Color.h"
#include "merge/model/GridPos.h"

namespace qb {

// Typed reads of the authored merge files. A bad value throws MergeFieldError naming the field
// (a path such as "LvSettings[2].popKinds[1]"); the loaders add the file and decide what is left
// out.
struct MergeFieldError : std::runtime_error {
    MergeFieldError(const std::string& field, const std::string& reason)
        : std::runtime_error(field + ": " + reason) {}
};

namespace MergeJson {

std::string Field(const std::string& at, const char* key);
std::string Index(const std::string& at, std::size_t i);

const nlohmann::json& Required(const nlohmann::json& object, const char* key,
                               const std::string& at);
// The object itself, or a field error when it is not a JSON object.
const nlohmann::json& Object(const nlohmann::json& j, const std::string& at);
const nlohmann::json& Array(const nlohmann::json& j, const std::string& at);

int Int(const nlohmann::json& j, const std::string& at);
int Int(const nlohmann::json& object, const char* key, const std::string& at, int fallback);
bool Bool(const nlohmann::json& object, const char* key, const std::string& at, bool fallback);
std::string String(const nlohmann::json& j, const std::string& at);
std::string String(const nlohmann::json& object, const char* key, const std::string& at,
                   const std::string& fallback);
std::vector<int> IntList(const nlohmann::json& j, const std::string& at);
std::vector<std::string> StringList(const nlohmann::json& j, const std::string& at);
GridPos Pos(const nlohmann::json& j, const std::string& at);
// "#RRGGBB" or "#RRGGBBAA".
engine::Color Color(const nlohmann::json& j, const std::string& at);

}  // namespace MergeJson
}  // namespace qb
