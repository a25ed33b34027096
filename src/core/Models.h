#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ModelRegistryConfig.h"
#include "core/SingletonComponent.h"
#include "engine/WallClock.h"

namespace qb {

// The model registry: one long-lived component that creates, registers, loads and saves every
// game model and hands them out by exact class.
//
// Saving happens only when the application pauses, loses focus or quits and when the registry
// is disabled or destroyed, at most once a second by the engine's wall clock, and each pass is one
// store transaction: either every model of the pass is written or none is.
class Models : public SingletonComponent<Models> {
public:
    // Builds the code-made models of the current configuration (unloaded until InitIfNeed).
    Models();

    // The registry's lists. The application calls it before the first model is asked for;
    // registries created later use it.
    static void Configure(ModelRegistryConfig config);

    // The registered model of exactly class T, loaded. A class that was never registered is a
    // programming error (std::logic_error). Called before the scene's registry exists, it makes
    // the registry at once, so callers always get a loaded model.
    template <class T>
    static T& GetModel() {
        Models& registry = Registry();
        registry.InitIfNeed();
        IModel* model = registry.Find(typeid(T));
        if (!model)
            NotRegistered(typeid(T));
        return dynamic_cast<T&>(*model);
    }

    template <class T>
    static bool HasModel() {
        Models& registry = Registry();
        registry.InitIfNeed();
        return registry.Find(typeid(T)) != nullptr;
    }

    // Fills the registry and loads the models that load first; once.
    void InitIfNeed();
    // The periodic save: every registered savable model in list order, at most one pass a
    // second.
    void Save();
    // A pass now, whatever the time since the last one (pause, focus loss, quit, disable and
    // destroy must not lose what changed). Values already stored as they are cost no write.
    void SaveNow();

    // Registered savable models in save order with their class names (for tools).
    std::vector<std::pair<std::string, ISavableModel*>> SavableModels() const;

protected:
    void SingletonAwake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static Models& Registry();
    static ModelRegistryConfig& Config();
    [[noreturn]] static void NotRegistered(const std::type_info& type);

    IModel* Find(const std::type_index& type) const;
    // Adds under the model's concrete class; `unique` makes a class already present an error,
    // otherwise the first registration wins. Returns whether it was added.
    bool Add(IModel& model, bool unique);
    // True when `model` is the instance registered for its class.
    bool IsRegistered(const IModel& model) const;
    // Savable models in save order, skipping list entries that lost the registration of their
    // class: saving those would overwrite the registered model's data with a stale copy.
    std::vector<ISavableModel*> RegisteredSavables() const;
    void SaveFromHook();

    std::vector<std::shared_ptr<ScriptableModelBase>> _scriptables;
    std::vector<std::unique_ptr<IModel>> _unsavables;
    std::vector<std::shared_ptr<ScriptableSavableModelBase>> _scriptableSavables;
    std::vector<std::unique_ptr<ISavableModel>> _savables;
    std::unordered_map<std::type_index, IModel*> _models;
    // End of the last completed pass; empty until then, so the first pass always runs.
    std::optional<engine::WallClock::TimePoint> _lastSaveTime;
    bool _isInited = false;
};

}  // namespace qb
