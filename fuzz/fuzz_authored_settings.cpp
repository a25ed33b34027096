// The smaller authored and local settings files: the start-up settings (UniqueSetting.json),
// the keyed remote values with their defaults (FirebaseRemoteConfigFetch.json) and the data
// folder's settings.json.
#include <cstdint>

#include "FuzzSupport.h"
#include "config/FirebaseRemoteConfigFetch.h"
#include "drawing/UniqueSetting.h"
#include "engine/RunContext.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The count of 3 matches the two cases and the default below, so a further reader in the
    // switch needs this number raised as well.
    const fuzz::Choice choice = fuzz::Choose(data, size, 3);
    const auto document = fuzz::ParseJson(choice.payload);
    if (!document)
        return 0;
    // Opened only once the parse has succeeded, and declared outside the switch so that it
    // outlives the objects built in the cases.
    engine::ScopedRunContext run;
    switch (choice.index) {
        case 0: {
            const qb::UniqueSetting setting = qb::UniqueSetting::FromJson(*document, "fuzz");
            (void)setting.initObjects.size();
            break;
        }
        case 1: {
            auto fetch = qb::FirebaseRemoteConfigFetch::FromJson(*document, "fuzz");
            // A document can parse as JSON and still give no object here, so the result is tested
            // before Init, and the values are read only after Init has run.
            if (fetch) {
                fetch->Init();
                for (const auto& value : fetch->Values()) {
                    (void)value->GetDefaultValueStr();
                    (void)value->GetAppliedValueStr();
                }
            }
            break;
        }
        default: {
            const platform::Settings settings = platform::Settings::FromJson(*document);
            (void)settings.RewardedAdUnitIds().size();
            break;
        }
    }
    return 0;
}
