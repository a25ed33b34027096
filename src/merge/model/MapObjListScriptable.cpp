/*
 * Reads the list of ground tiles from JSON and answers whether a tile id can carry objects.
 * Loading stops with an error at the first bad field, so a list that is returned has a placeable
 * tile 0.
 */
#include "merge/model/MapObjListScriptable.h"

#include "merge/model/MergeJson.h"

namespace qb {

bool MapObjListScriptable::IsPlaceable(int id) const {
    return id >= 0 && id < static_cast<int>(ObjList.size()) && ObjList[id].IsPlaceable;
}

MapObjListScriptable MapObjListScriptable::FromJson(const nlohmann::json& j) {
    MergeJson::Object(j, "");
    const nlohmann::json& list = MergeJson::Array(MergeJson::Required(j, "ObjList", ""), "ObjList");
    // Id 0 is what the board loader puts in for unreadable or unknown tiles, so it has to exist.
    if (list.empty())
        throw MergeFieldError("ObjList", "needs at least the plain ground (id 0)");
    MapObjListScriptable tiles;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string e = MergeJson::Index("ObjList", i);
        MergeJson::Object(list[i], e);
        MergeMapObj tile;
        tile.Name = MergeJson::String(list[i], "Name", e, "");
        tile.Obj = MergeJson::String(list[i], "Obj", e, "");
        // The sprite is required, while Name and Obj fall back to empty and IsPlaceable to true.
        tile.Sprite = MergeJson::String(MergeJson::Required(list[i], "Sprite", e),
                                        MergeJson::Field(e, "Sprite"));
        tile.IsPlaceable = MergeJson::Bool(list[i], "IsPlaceable", e, true);
        tiles.ObjList.push_back(std::move(tile));
    }
    if (!tiles.ObjList[0].IsPlaceable)
        throw MergeFieldError("ObjList[0].IsPlaceable", "the plain ground must be placeable");
    return tiles;
}

}  // namespace qb
