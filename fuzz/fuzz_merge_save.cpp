// A merge save as a damaged or edited save file can hold it: a JSON object of save keys to
// stored values, written into the save store, then the merge model loads it (the board, ground,
// boxes, locks, level, experience, counters and times, with its repairs), runs a little and
// saves it again, and loads what it saved.
//
// Only keys of the merge model (MERGE_…) are stored; the rest of the input is left out.
#include <chrono>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "MergeAuthored.h"
#include "core/GameStores.h"
#include "engine/Engine.h"
#include "engine/RunContext.h"
#include "engine/WallClock.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/Stores.h"

namespace {

constexpr std::size_t kMaxStoredDepth = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    (void)fuzz::MergeAuthoredDocuments();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = fuzz::ParseJson(fuzz::AsText(data, size));
    if (!document || !document->is_object())
        return 0;
    engine::ScopedRunContext run;
    auto stores = platform::Stores::OpenInMemory();
    qb::GameStores::Set(stores.get());
    {
        engine::Engine engine(
            engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
        engine.SetClock(std::make_unique<engine::ManualClock>(
            std::chrono::system_clock::time_point{std::chrono::hours(24 * 365 * 55)}));
        qb::MergeGameConstant::MergeLvupCount() = {1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
        for (const auto& [key, value] : document->items())
            if (key.rfind("MERGE_", 0) == 0 && fuzz::Depth(value) <= kMaxStoredDepth)
                stores->Save().Save(key, value);
        {
            qb::ModelMergeGame model(
                qb::MergeContent::FromDocuments(fuzz::MergeAuthoredDocuments()));
            model.Load();
            (void)model.CurrentLv();
            (void)model.OfflineBonusTime();
            (void)model.EnableOfflineBonus();
            (void)model.GetLastOpenSpanTime();
            model.AddExp(1);
            model.Save();
        }
        qb::ModelMergeGame again(qb::MergeContent::FromDocuments(fuzz::MergeAuthoredDocuments()));
        again.Load();
    }
    qb::GameStores::Set(nullptr);
    return 0;
}
