#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qb {

// The placeable scene objects of the "other" kinds, by kind
// (assets/data/ModelOtherObjectData.json).
struct ModelOtherObjectData {
    static constexpr const char* kAssetName = "ModelOtherObjectData";

    struct Entry {
        std::string Kind{};
        std::string Object{};  // the scene-object template
    };
    std::vector<Entry> ObjectObjectList;

    // The template of the first entry of that kind; nullptr when there is none.
    const std::string* GetObject(const std::string& kind) const;

    // {"ObjectObjectList": [{"Kind", "Object"}, …]}; a bad entry is reported and left out.
    static std::shared_ptr<ModelOtherObjectData> FromJson(const nlohmann::json& doc,
                                                          const std::string& origin,
                                                          std::vector<std::string>& errors);
};

}  // namespace qb
