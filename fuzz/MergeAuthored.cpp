/*
 * Reads the five merge JSON files from the source tree's data folder on the first call and keeps
 * the result for the process, so later calls share one parsed set.
 */
#include "MergeAuthored.h"

#include <fstream>
#include <optional>
#include <string>

namespace fuzz {

namespace {

std::optional<nlohmann::json> ReadAuthored(const char* name) {
    std::ifstream in(std::string(QB_SOURCE_DIR "/assets/data/") + name + ".json");
    // With exceptions off, a missing file and malformed JSON end alike: parse returns a discarded
    // value, which becomes nullopt here.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded())
        return std::nullopt;
    return doc;
}

}  // namespace

const qb::MergeContent::Documents& MergeAuthoredDocuments() {
    static const qb::MergeContent::Documents docs = [] {
        qb::MergeContent::Documents d;
        d.objectDatas = ReadAuthored("ModelMergeObjectDatas");
        d.otherObjectData = ReadAuthored("ModelOtherObjectData");
        d.lvSettings = ReadAuthored("ModelMergeLvSettings");
        d.mapObjects = ReadAuthored("MapObjListScriptable");
        d.objectSetting = ReadAuthored("ModelMergeObjectSetting");
        return d;
    }();
    return docs;
}

}  // namespace fuzz
