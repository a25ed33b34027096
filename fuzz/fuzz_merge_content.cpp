// The merge mode's authored content: one of its five files from the input, the other four as
// authored, built into the content the mode runs on (object settings, flags, stage settings
// with their first boards, ground tiles and lock spaces, placed-object templates).
#include <cstdint>

#include "FuzzSupport.h"
#include "MergeAuthored.h"
#include "engine/RunContext.h"
#include "merge/model/MergeContent.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    (void)fuzz::MergeAuthoredDocuments();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Choice choice = fuzz::Choose(data, size, 5);
    const auto document = fuzz::ParseJson(choice.payload);
    if (!document)
        return 0;
    engine::ScopedRunContext run;
    qb::MergeContent::Documents docs = fuzz::MergeAuthoredDocuments();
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
