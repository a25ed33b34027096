#pragma once

#include <optional>

#include "core/SingletonComponent.h"
#include "localization/LocalizeDataAsset.h"

namespace qb {

// Holds the text tables for the scene. Also the development key L: each press moves the
// keyed texts to the next language index.
class LocalizerData : public SingletonComponent<LocalizerData> {
public:
    static constexpr const char* kAssetName = "LocalizeDataAsset";
    static constexpr const char* kCycleKey = "l";

    // The instance, made on a new object when the scene has none.
    static LocalizerData& GetOrCreate();
    // Loaded on first use; a missing or bad asset leaves empty tables (every text "NoData:").
    LocalizeDataAsset& Data();

protected:
    void SingletonAwake() override;
    void Update() override;

private:
    std::optional<LocalizeDataAsset> data_;
};

}  // namespace qb
