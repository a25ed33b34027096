/*
 * Turns the authored ground table of a stage into tile entries, checking each field and stopping
 * with the path of the first bad one.
 */
#include "merge/model/MergeInitMap.h"

#include "merge/model/MergeJson.h"

namespace qb {

MergeInitMap MergeInitMap::FromJson(const nlohmann::json& j, const std::string& at) {
    MergeJson::Object(j, at);
    const std::string listAt = MergeJson::Field(at, "DataList");
    const nlohmann::json& list = MergeJson::Array(MergeJson::Required(j, "DataList", at), listAt);
    MergeInitMap map;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string e = MergeJson::Index(listAt, i);
        MergeJson::Object(list[i], e);
        InitObjectData d;
        d.Kind =
            MergeJson::Int(MergeJson::Required(list[i], "Kind", e), MergeJson::Field(e, "Kind"));
        // Tile ids serve as indexes, so a negative one is refused here. Positions are not held
        // against the board size; the code that lays the tiles does that.
        if (d.Kind < 0)
            throw MergeFieldError(MergeJson::Field(e, "Kind"), "a tile id is 0 or more");
        d.Pos = MergeJson::Pos(MergeJson::Required(list[i], "Pos", e), MergeJson::Field(e, "Pos"));
        // Value may be absent and then reads as 0, unlike Kind and Pos.
        d.Value = MergeJson::Int(list[i], "Value", e, 0);
        map.DataList.push_back(d);
    }
    return map;
}

}  // namespace qb
