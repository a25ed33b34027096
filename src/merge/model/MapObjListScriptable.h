#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qb {

// One kind of ground tile: its decoration and whether objects may stand on it. A tile id is an
// index into the list.
struct MergeMapObj {
    std::string Name{};
    // The decoration placed on the tile (a template name; the water tile's holds the panel that
    // buys land).
    std::string Obj{};
    std::string Sprite{};
    bool IsPlaceable = true;
};

struct MapObjListScriptable {
    static constexpr const char* kAssetName = "MapObjListScriptable";
    // The tile a bought water tile becomes.
    static constexpr int LandId = 3;

    std::vector<MergeMapObj> ObjList;

    // Unknown ids count as not placeable.
    bool IsPlaceable(int id) const;

    // {"ObjList": [{"Name", "Obj", "Sprite", "IsPlaceable"}, …]}; throws MergeFieldError.
    static MapObjListScriptable FromJson(const nlohmann::json& j);
};

}  // namespace qb
