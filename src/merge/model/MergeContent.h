#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "merge/model/MapObjListScriptable.h"
#include "merge/model/ModelMergeLvSettings.h"
#include "merge/model/ModelMergeObjectDatas.h"
#include "merge/model/ModelMergeObjectSetting.h"
#include "merge/model/ModelOtherObjectData.h"

namespace engine {
class Resources;
}

namespace qb {

// The merge mode's authored content, each asset from assets/data/<its type>.json. Loading never
// fails: every problem is reported (file, field, reason), the bad entry is left out, and a file
// that yields nothing usable is replaced by a small built-in default so the mode still runs.
struct MergeContent {
    std::shared_ptr<ModelMergeObjectDatas> objectDatas;
    std::shared_ptr<const ModelOtherObjectData> otherObjectData;
    std::shared_ptr<const ModelMergeLvSettings> lvSettings;
    // The stages of players whose tutorial ended before the stage's kinds were recorded. The
    // world has one list of stages, so these are the same.
    std::shared_ptr<const ModelMergeLvSettings> lvSettingsOld;
    std::shared_ptr<const MapObjListScriptable> mapObjects;
    std::shared_ptr<const ModelMergeObjectSetting> objectSetting;
    std::vector<std::string> errors;

    // Reads the files and logs every problem.
    static MergeContent Load(const engine::Resources& resources);

    // The documents by asset name (a missing one counts as unreadable).
    struct Documents {
        std::optional<nlohmann::json> objectDatas, otherObjectData, lvSettings, mapObjects,
            objectSetting;
    };
    // Builds the content from parsed documents without logging; the problems are in `errors`.
    static MergeContent FromDocuments(const Documents& docs);
};

}  // namespace qb
