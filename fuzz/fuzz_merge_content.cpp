// The merge mode's authored content: one of its five files from the input, the other four as
// authored, built into the content the mode runs on (object settings, flags, stage settings
// with their first boards, ground tiles and lock spaces, placed-object templates).
#include <cstdint>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/RunContext.h"
#include "merge/model/MergeContent.h"

namespace {

const qb::MergeContent::Documents& Authored() {
    static const qb::MergeContent::Documents docs = [] {
        auto read = [](const char* name) -> std::optional<nlohmann::json> {
            std::ifstream in(std::string(QB_SOURCE_DIR "/assets/data/") + name + ".json");
            nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            if (doc.is_discarded())
                return std::nullopt;
            return doc;
        };
        qb::MergeContent::Documents d;
        d.objectDatas = read("ModelMergeObjectDatas");
        d.otherObjectData = read("ModelOtherObjectData");
        d.lvSettings = read("ModelMergeLvSettings");
        d.mapObjects = read("MapObjListScriptable");
        d.objectSetting = read("ModelMergeObjectSetting");
        return d;
    }();
    return docs;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    (void)Authored();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Choice choice = fuzz::Choose(data, size, 5);
    const auto document = fuzz::ParseJson(choice.payload);
    if (!document)
        return 0;
    engine::ScopedRunContext run;
    qb::MergeContent::Documents docs = Authored();
    switch (choice.index) {
        case 0:
            docs.objectDatas = *document;
            break;
        case 1:
            docs.otherObjectData = *document;
            break;
        case 2:
            docs.lvSettings = *document;
            break;
        case 3:
            docs.mapObjects = *document;
            break;
        default:
            docs.objectSetting = *document;
            break;
    }
    const qb::MergeContent content = qb::MergeContent::FromDocuments(docs);
    (void)content.errors.size();
    return 0;
}
