#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drawing/ImageSetModel.h"
#include "engine/Component.h"

namespace engine {
class Resources;
}

namespace qb {

// The authored list of every stage definition, read from assets/data/StageModels.json.
class StageModels : public engine::Component {
public:
    static constexpr const char* kAssetName = "StageModels";

    struct LoadResult {
        std::vector<ImageSetModel> models;
        // "data/StageModels.json: stages[3].answerLine: needs at least 2 points"
        std::vector<std::string> errors;
        // Stages that load but lack a caption translation, one line a stage:
        // "data/StageModels.json: stages[3] (stage 4): telopAfterDE missing; those captions
        // show in English"
        std::vector<std::string> captionErrors;
    };

    std::vector<ImageSetModel> imageSetModels;

    // Validates every entry; a bad entry is reported (file, field, reason) and left out, the
    // others load. A duplicate Id keeps the first entry. The English captions are required; a
    // translation that is missing or not a non-empty string is reported in captionErrors and
    // reads the English.
    static LoadResult FromJson(const nlohmann::json& doc, const std::string& origin);
    // Loads the asset and logs every error.
    static std::vector<ImageSetModel> LoadFromAssets(const engine::Resources& resources);
};

}  // namespace qb
