#include "localization/LocalizerData.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "localization/Localizer.h"

namespace qb {

LocalizerData& LocalizerData::GetOrCreate() {
    if (LocalizerData* found = Instance())
        return *found;
    engine::GameObject* object = engine::Engine::Current().CreateObject("LocalizerData");
    return *object->AddComponent<LocalizerData>();
}

void LocalizerData::SingletonAwake() {
    // A new holder means a new scene or game: the static lookup must not keep the old tables.
    Localizer::reImport() = true;
    engine::Log::Info("Localizer.LangKind " + std::to_string(Localizer::LangKind()));
}

LocalizeDataAsset& LocalizerData::Data() {
    if (!data_) {
        auto document = engine::Engine::Current().Assets().LoadData(kAssetName);
        if (document)
            data_ = LocalizeDataAsset::FromJson(*document);
        if (!data_) {
            engine::Log::Error("localisation: no usable LocalizeDataAsset; texts show NoData:");
            data_.emplace();
        }
    }
    return *data_;
}

void LocalizerData::Update() {
    // A development aid: L walks the keyed texts through the language indices.
    if (engine::Engine::Current().Keys().GetKeyDown(kCycleKey))
        Localizer::CycleLangKind();
}

}  // namespace qb
