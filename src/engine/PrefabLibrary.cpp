/*
 * Builds registered templates by name, turning an unknown name or a builder's std::exception into
 * a logged error and a null result.
 */
#include "engine/PrefabLibrary.h"

#include "engine/Log.h"

namespace engine {

GameObject* PrefabLibrary::Instantiate(const std::string& name, GameObject* parent) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("no template named '" + name + "'");
        return nullptr;
    }
    try {
        return it->second(parent);
    } catch (const std::exception& e) {
        Log::Exception(e, "building template " + name);
        return nullptr;
    }
}

// The map is ordered by key, so names come out sorted, not in registration order.
std::vector<std::string> PrefabLibrary::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : builders_)
        out.push_back(name);
    return out;
}

}  // namespace engine
