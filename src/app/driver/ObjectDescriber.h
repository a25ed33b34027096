#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// What the driver tells about scene objects: path, name, activity, layer, screen rectangle,
// shown text, interactability, component type names and line points.
class ObjectDescriber {
public:
    explicit ObjectDescriber(engine::Engine& engine) : engine_(engine) {}

    nlohmann::json Describe(const engine::GameObject& object) const;
    // Every active object, depth first, below `root` (itself included) or below every root.
    nlohmann::json Tree(const engine::GameObject* root = nullptr) const;
    // Every live object of that name, active or not (the reply says which).
    std::vector<engine::GameObject*> FindAllByName(std::string_view name) const;

    // "engine::ui::Button" -> "Button"; the dynamic type of the component.
    static std::string TypeName(const engine::Component& component);

private:
    void Collect(const engine::GameObject& object, nlohmann::json& out) const;
    engine::Engine& engine_;
};

}  // namespace app
