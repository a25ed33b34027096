#include "core/Models.h"

#include <chrono>
#include <stdexcept>

#include "core/ED.h"
#include "core/GameStores.h"
#include "core/TypeName.h"

namespace qb {
namespace {

constexpr std::chrono::seconds kMinSaveInterval{1};

engine::WallClock::TimePoint Now() {
    return engine::Engine::Current().Clock().Now();
}

}  // namespace

ModelRegistryConfig& Models::Config() {
    return engine::RunContext::Current().Get<ModelRegistryConfig>();
}

void Models::Configure(ModelRegistryConfig config) {
    Config() = std::move(config);
}

Models::Models() {
    const ModelRegistryConfig& config = Config();
    // A missing entry is an authoring slip: it is reported and left out, never dereferenced.
    for (const auto& model : config.scriptables) {
        if (model)
            _scriptables.push_back(model);
        else
            ED::LogError("Models: an empty configuration model in the list was skipped");
    }
    for (const auto& make : config.unsavables) {
        if (auto model = make ? make() : nullptr)
            _unsavables.push_back(std::move(model));
        else
            ED::LogError("Models: an unsavable model factory made nothing; skipped");
    }
    for (const auto& model : config.scriptableSavables) {
        if (model)
            _scriptableSavables.push_back(model);
        else
            ED::LogError("Models: an empty savable asset in the list was skipped");
    }
    for (const auto& make : config.savables) {
        if (auto model = make ? make() : nullptr)
            _savables.push_back(std::move(model));
        else
            ED::LogError("Models: a savable model factory made nothing; skipped");
    }
}

Models& Models::Registry() {
    if (Models* registry = Instance())
        return *registry;
    // Asked for before the scene's registry came to life: make it now, so the caller still gets
    // a filled and loaded registry. The scene's own copy, when it arrives, is the duplicate.
    ED::Log("Models: no registry in the scene yet; creating it on first use");
    engine::Engine::Current().CreateObject("Models")->AddComponent<Models>();
    if (Models* registry = Instance())
        return *registry;
    throw std::logic_error("Models: the registry could not be created");
}

void Models::NotRegistered(const std::type_info& type) {
    throw std::logic_error("Models: no model of class " + TypeName(type) + " is registered");
}

void Models::SingletonAwake() {
    engine::Engine::Current().DontDestroyOnLoad(&Object());
    InitIfNeed();
}

IModel* Models::Find(const std::type_index& type) const {
    auto it = _models.find(type);
    return it == _models.end() ? nullptr : it->second;
}

bool Models::IsRegistered(const IModel& model) const {
    return Find(typeid(model)) == &model;
}

bool Models::Add(IModel& model, bool unique) {
    const std::type_index type(typeid(model));
    if (_models.count(type)) {
        if (unique)
            throw std::logic_error("Models: class " + TypeName(typeid(model)) + " is listed twice");
        return false;
    }
    _models.emplace(type, &model);
    return true;
}

void Models::InitIfNeed() {
    if (_isInited)
        return;
    _models.clear();
    for (auto& model : _unsavables)
        Add(*model, true);
    for (auto& model : _scriptables)
        Add(*model, true);
    for (auto& model : _savables)
        Add(*model, false);
    for (auto& model : _scriptableSavables)
        Add(*model, false);
    // Set before loading, so a model that asks for another one while it loads finds the registry
    // filled instead of starting over.
    _isInited = true;
    for (auto& model : _savables)
        if (model->LoadFirst())
            model->Load();
    for (auto& model : _scriptableSavables)
        if (model->LoadFirst())
            model->Load();
}

std::vector<ISavableModel*> Models::RegisteredSavables() const {
    std::vector<ISavableModel*> out;
    for (const auto& model : _savables)
        if (IsRegistered(*model))
            out.push_back(model.get());
    for (const auto& model : _scriptableSavables)
        if (IsRegistered(*model))
            out.push_back(model.get());
    return out;
}

void Models::Save() {
    if (_lastSaveTime && Now() - *_lastSaveTime <= kMinSaveInterval)
        return;
    SaveNow();
}

void Models::SaveNow() {
    try {
        // One transaction for the pass: a model that fails rolls the whole pass back.
        platform::BatchScope batch = GameStores::Get().Batch();
        for (ISavableModel* model : RegisteredSavables())
            model->Save();
    } catch (const std::exception& e) {
        // The time stays, so the next trigger retries the whole pass.
        ED::LogError("Models: the save pass failed and was rolled back; it will be retried");
        ED::LogException(e, &Object());
        return;
    }
    _lastSaveTime = Now();
}

std::vector<std::pair<std::string, ISavableModel*>> Models::SavableModels() const {
    std::vector<std::pair<std::string, ISavableModel*>> out;
    for (ISavableModel* model : RegisteredSavables())
        out.emplace_back(TypeName(typeid(*model)), model);
    return out;
}

void Models::SaveFromHook() {
    // A duplicate registry holds fresh, unloaded models; saving them would overwrite the
    // player's data with defaults.
    if (IsInstance())
        SaveNow();
}

void Models::OnDisable() {
    SaveFromHook();
}

void Models::OnDestroy() {
    SaveFromHook();
}

void Models::OnApplicationPause(bool paused) {
    if (paused)
        SaveFromHook();
}

void Models::OnApplicationFocus(bool focused) {
    if (!focused)
        SaveFromHook();
}

void Models::OnApplicationQuit() {
    SaveFromHook();
}

}  // namespace qb
