#pragma once

#include <nlohmann/json.hpp>

namespace app {

class Driver;

// Driver commands of the shared widgets: what the device says about its network (to see the
// "No connection" banner) and the "more games" popup.
class KitCommands {
public:
    static void Register(Driver& driver);

    static nlohmann::json Network(const nlohmann::json& command);
    static nlohmann::json Promo(const nlohmann::json& command);
};

}  // namespace app
