// The keyed text tables (LocalizeDataAsset.json): every language's table and font, then the
// lookups the game makes, in each language index the document declares and a few it does not.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/RunContext.h"
#include "localization/LocalizeDataAsset.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = fuzz::ParseJson(fuzz::AsText(data, size));
    if (!document)
        return 0;
    engine::ScopedRunContext run;
    auto asset = qb::LocalizeDataAsset::FromJson(*document);
    if (!asset)
        return 0;
    const int languages = static_cast<int>(asset->localize.size());
    for (int index : {-1, 0, 1, languages - 1, languages, 99}) {
        (void)asset->Localize("Start", index);
        (void)asset->Localize("", index);
        (void)asset->GetFont(index);
    }
    (void)asset->IsLocalize("Start");
    (void)asset->GetList();
    return 0;
}
