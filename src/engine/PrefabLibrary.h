#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Templates of objects by name: authored data names a template, code registers how to build
// it. Instantiate builds the object (under `parent`, or as a root of the active scene).
class PrefabLibrary {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    void Register(const std::string& name, Builder builder) {
        builders_[name] = std::move(builder);
    }
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    // nullptr (and a logged error) for an unknown name or a builder that fails.
    GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder> builders_;
};

}  // namespace engine
