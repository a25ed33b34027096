/*
 * Reads the stage scene's settings from JSON and keeps one copy for the run. Instance loads it on
 * first use through FromJson, which starts from the member defaults and replaces only values of
 * the right type, so one bad value does not spoil the others. Instance returns a reference into
 * the cache, so a reference or pointer taken before Reset must not be used after it.
 */
#include "drawing/UniqueSetting.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace qb {
namespace {

// Loaded once a run.
std::unique_ptr<UniqueSetting>& Cached() {
    // The local type serves as the key for the run context's storage, so other code cannot name
    // this slot.
    struct Loaded {
        std::unique_ptr<UniqueSetting> setting;
    };
    return engine::RunContext::Current().Get<Loaded>().setting;
}

// The caller puts the default in out beforehand. A missing key keeps it silently; a value of
// another type keeps it and logs an error.
void ReadString(const nlohmann::json& doc, const char* key, std::string& out,
                const std::string& origin) {
    if (!doc.contains(key))
        return;
    if (doc[key].is_string()) {
        out = doc[key].get<std::string>();
    } else {
        engine::Log::Error(origin + ": " + key + ": not a string; using '" + out + "'");
    }
}

}  // namespace

UniqueSetting UniqueSetting::FromJson(const nlohmann::json& doc, const std::string& origin) {
    UniqueSetting s;
    if (!doc.is_object()) {
        engine::Log::Error(origin + ": not a JSON object; using defaults");
        return s;
    }
    ReadString(doc, "uniqueObject", s.uniqueObject, origin);
    ReadString(doc, "maxManager", s.maxManager, origin);
    ReadString(doc, "adManager", s.adManager, origin);
    ReadString(doc, "remoteConfigData", s.remoteConfigData, origin);
    if (doc.contains("initObjects")) {
        const auto& list = doc["initObjects"];
        if (!list.is_array()) {
            engine::Log::Error(origin + ": initObjects: not a list; none created");
        } else {
            // Bad entries are dropped and the rest keep their order: ["a", 5, "b"] gives a and b,
            // with an error for initObjects[1].
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i].is_string()) {
                    s.initObjects.push_back(list[i].get<std::string>());
                } else {
                    engine::Log::Error(origin + ": initObjects[" + std::to_string(i) +
                                       "]: not a string");
                }
            }
        }
    }
    if (doc.contains("tenjinSendLevel")) {
        // 150 is accepted, but 150.0 is a float in JSON terms and keeps the default.
        if (doc["tenjinSendLevel"].is_number_integer()) {
            s.tenjinSendLevel = doc["tenjinSendLevel"].get<int>();
        } else {
            engine::Log::Error(origin + ": tenjinSendLevel: not an integer; using 200");
        }
    }
    return s;
}

const UniqueSetting& UniqueSetting::Instance() {
    auto& cached = Cached();
    if (!cached) {
        // Starting from an empty object gives plain defaults when no engine is running or the load
        // yields nothing. Those defaults are cached too, so the file is not tried again until
        // Reset.
        nlohmann::json doc = nlohmann::json::object();
        std::string origin = std::string("data/") + uniqueSettingPath + ".json";
        if (engine::Engine::HasCurrent()) {
            if (auto loaded = engine::Engine::Current().Assets().LoadData(uniqueSettingPath))
                doc = *loaded;
        }
        cached = std::make_unique<UniqueSetting>(FromJson(doc, origin));
    }
    return *cached;
}

void UniqueSetting::Reset() {
    Cached().reset();
}

}  // namespace qb
