#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableModelBase.h"
#include "merge/model/GridPos.h"
#include "merge/model/MergeGameObjctKind.h"

namespace qb {

// The objects on the first board of a stage (authored with the stage setting).
class ModelMergeInitObject : public ScriptableModelBase {
public:
    struct InitObjectData {
        MergeGameObjctKind::Kind kind = MergeGameObjctKind::Kind::Bag;
        // The object's kind when `kind` is Other ("Castle", "Worker", "House", …).
        std::string kindStr{};
        GridPos Pos{};

        // kindStr for Other, else the pop-kind index as decimal text ("0" to "3").
        std::string Kind() const;
        bool IsOther() const { return kind == MergeGameObjctKind::Kind::Other; }
    };

    std::vector<InitObjectData> DataList;

    // {"DataList": [{"kind": 0 … 4 or "Bag" … "Other", "kindStr": "…", "Pos": [x, y]}, …]}.
    // Throws MergeFieldError naming the field under `at`.
    static std::vector<InitObjectData> ListFromJson(const nlohmann::json& j, const std::string& at);
};

}  // namespace qb
