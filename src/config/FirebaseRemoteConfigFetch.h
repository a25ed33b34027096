#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/FirebaseOnInitBase.h"
#include "config/RCValue.h"
#include "engine/Signal.h"

namespace engine {
class Resources;
}

namespace qb {

// The keyed remote values authored as data (assets/data/FirebaseRemoteConfigFetch.json). Once
// the remote services are ready it hands their defaults to the service, applies them and
// raises OnFetched.
class FirebaseRemoteConfigFetch : public FirebaseOnInitBase {
public:
    static constexpr int reloadCountMAX = 5;
    // This run's "keyed values applied" signal.
    static engine::Signal<>& OnFetched();

    // Loads and validates the authored list; problems are logged and the entry skipped.
    static std::unique_ptr<FirebaseRemoteConfigFetch> Load(const engine::Resources& assets);
    // Builds from an already parsed document; `origin` names it in error messages.
    static std::unique_ptr<FirebaseRemoteConfigFetch> FromJson(const nlohmann::json& doc,
                                                               const std::string& origin);
    ~FirebaseRemoteConfigFetch() override;

    // Fills the key index (the first asset of each key wins).
    void Init();
    void OnFirebaseInited() override;

    bool IsAlreadyFetched = false;
    const std::vector<std::unique_ptr<RCValueBase>>& Values() const { return _values; }

    // The asset of that key when it is registered and of type T, else nullptr.
    template <typename T>
    static T* GetRCValue(const std::string& key) {
        const auto& index = ValueDic();
        auto it = index.find(key);
        return it == index.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

private:
    void SetDefaults();
    void ApplyValues();

    std::vector<std::unique_ptr<RCValueBase>> _values;
    int reloadCount = 0;
    // This run's key index over the registered assets.
    static std::map<std::string, RCValueBase*>& ValueDic();
};

}  // namespace qb
