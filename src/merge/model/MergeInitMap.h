#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "merge/model/GridPos.h"

namespace qb {

// The ground of the first board of a stage: the tiles that are not plain ground.
struct MergeInitMap {
    struct InitObjectData {
        int Kind = 0;  // ground tile id (an index into the tile list)
        GridPos Pos{};
        int Value = 0;  // kept with the table; the game does not read it
    };

    std::vector<InitObjectData> DataList;

    // {"DataList": [{"Kind": id, "Pos": [x, y], "Value": n}, …]}; throws MergeFieldError.
    static MergeInitMap FromJson(const nlohmann::json& j, const std::string& at);
};

}  // namespace qb
