/*
 * Builds the list of keyed remote values from authored JSON, indexes them by key for the run, and
 * fills them from the remote-config service. Loading validates each entry and registers the
 * survivors; OnFirebaseInited later sends the defaults, applies the fetched values and raises the
 * signal. The objects own the values, while the shared index holds plain pointers to them, so
 * construction and destruction must keep the two in step.
 */
#include "config/FirebaseRemoteConfigFetch.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RunContext.h"
#include "platform/PlatformServices.h"

namespace qb {
namespace {

struct KeyedValuesState {
    engine::Signal<> fetched;
    std::map<std::string, RCValueBase*> index;
};

KeyedValuesState& Run() {
    return engine::RunContext::Current().Get<KeyedValuesState>();
}

}  // namespace

engine::Signal<>& FirebaseRemoteConfigFetch::OnFetched() {
    return Run().fetched;
}

std::map<std::string, RCValueBase*>& FirebaseRemoteConfigFetch::ValueDic() {
    return Run().index;
}
namespace {
constexpr const char* kAssetName = "FirebaseRemoteConfigFetch";

void Complain(const std::string& origin, std::size_t index, const std::string& field,
              const std::string& reason) {
    engine::Log::Error(origin + ": values[" + std::to_string(index) + "]." + field + ": " + reason);
}
}  // namespace

FirebaseRemoteConfigFetch::~FirebaseRemoteConfigFetch() {
    // The index points into this object's assets.
    for (auto it = ValueDic().begin(); it != ValueDic().end();) {
        // Ownership is decided by pointer and not by key, because the key may be held by another
        // object that registered it first; that entry must stay.
        bool ours = false;
        for (const auto& v : _values)
            ours = ours || v.get() == it->second;
        it = ours ? ValueDic().erase(it) : std::next(it);
    }
}

std::unique_ptr<FirebaseRemoteConfigFetch> FirebaseRemoteConfigFetch::Load(
    const engine::Resources& assets) {
    auto doc = assets.LoadData(kAssetName);
    std::string origin = (assets.Root() / "data" / (std::string(kAssetName) + ".json")).string();
    // Without a document the result is an empty object and not null, so callers can use it without
    // a check.
    if (!doc)
        return std::make_unique<FirebaseRemoteConfigFetch>();
    return FromJson(*doc, origin);
}

std::unique_ptr<FirebaseRemoteConfigFetch> FirebaseRemoteConfigFetch::FromJson(
    const nlohmann::json& doc, const std::string& origin) {
    auto fetch = std::make_unique<FirebaseRemoteConfigFetch>();
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_array()) {
        engine::Log::Error(origin + ": values: missing or not a list");
        return fetch;
    }
    const auto& list = doc["values"];
    // A bad entry is logged with its index and skipped, and the rest still load. An entry joins
    // the list only after name, type, range and default have all been accepted, so no half-filled
    // value is kept.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        if (!entry.is_object()) {
            Complain(origin, i, "", "not an object");
            continue;
        }
        if (!entry.contains("name") || !entry["name"].is_string()) {
            Complain(origin, i, "name", "missing or not a string");
            continue;
        }
        std::string type = entry.value("type", std::string());
        auto value = RCValueBase::Create(type);
        if (!value) {
            Complain(origin, i, "type", "unknown type '" + type + "'");
            continue;
        }
        value->SetKey(entry["name"].get<std::string>());
        if (value->Key.empty()) {
            Complain(origin, i, "name", "too short to carry a key");
            continue;
        }
        if (auto why = value->SetRangeFromJson(entry)) {
            Complain(origin, i, "range", *why);
            continue;
        }
        if (!entry.contains("default") || !value->SetDefaultFromJson(entry["default"])) {
            Complain(origin, i, "default", "missing or not of type " + type);
            continue;
        }
        fetch->_values.push_back(std::move(value));
    }
    fetch->Init();
    return fetch;
}

// try_emplace leaves an existing key alone. A later duplicate stays in `_values` and is still
// applied, but lookups by key do not reach it. The pointers stay valid when the vector grows,
// since it holds unique_ptrs.
void FirebaseRemoteConfigFetch::Init() {
    for (const auto& v : _values)
        ValueDic().try_emplace(v->Key, v.get());
}

// The defaults go to the service before any value is read from it, and the flag is set before the
// signal so listeners see it true. Without platform services both steps do nothing, yet the flag
// and signal still follow.
void FirebaseRemoteConfigFetch::OnFirebaseInited() {
    SetDefaults();
    reloadCount = 0;
    ApplyValues();
    IsAlreadyFetched = true;
    OnFetched().Emit();
}

void FirebaseRemoteConfigFetch::SetDefaults() {
    if (!platform::PlatformServices::HasCurrent())
        return;
    std::map<std::string, std::string> defaults;
    // The first default of a key wins here too, in line with the index.
    for (const auto& v : _values)
        defaults.try_emplace(v->Key, v->defaultValue());
    platform::PlatformServices::Current().RemoteConfig().SetDefaults(std::move(defaults));
}

void FirebaseRemoteConfigFetch::ApplyValues() {
    if (!platform::PlatformServices::HasCurrent())
        return;
    auto& service = platform::PlatformServices::Current().RemoteConfig();
    for (const auto& v : _values) {
        // Caught per value, so one rejected value does not stop those after it. The ApplyValue
        // methods assign only once their checks have passed, so a rejected value keeps what it had
        // applied before.
        try {
            v->ApplyValue(service);
        } catch (const std::exception& e) {
            engine::Log::Error("[ R Error ] " + v->Key + " (" + e.what() + ")");
        }
    }
}

}  // namespace qb
