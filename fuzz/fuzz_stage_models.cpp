// The authored stage list (StageModels.json): every stage with its captions, area, answer line
// and ranges, validated entry by entry.
#include <cstdint>

#include "FuzzSupport.h"
#include "drawing/StageModels.h"
#include "engine/RunContext.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = fuzz::ParseJson(fuzz::AsText(data, size));
    if (!document)
        return 0;
    engine::ScopedRunContext run;
    const auto result = qb::StageModels::FromJson(*document, "data/StageModels.json");
    (void)result.errors.size();
    return 0;
}
