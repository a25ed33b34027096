#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qb {

// The shared settings asset of the stage scene (assets/data/UniqueSetting.json): which
// templates make the stage content and the long-lived start-up objects.
class UniqueSetting {
public:
    static constexpr const char* uniqueSettingPath = "UniqueSetting";

    std::string uniqueObject = "UniqueObject";
    std::string maxManager = "MaxManager";
    std::string adManager;  // optional; used instead of maxManager when set
    std::string remoteConfigData = "RemoteConfigDataStore";
    std::vector<std::string> initObjects;
    int tenjinSendLevel = 200;

    // Loaded once from the assets; a missing or broken file is logged and defaults are used.
    static const UniqueSetting& Instance();
    static UniqueSetting FromJson(const nlohmann::json& doc, const std::string& origin);
    // Forgets the cached asset (tests).
    static void Reset();
};

}  // namespace qb
