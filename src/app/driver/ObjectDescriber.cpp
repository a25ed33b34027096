/*
 * Turns scene objects into JSON for the driver and finds them by name. Tree walks the active part
 * of the scene through Collect, which calls Describe for each object, while FindAllByName walks
 * inactive objects too. Both walks go parent first and leave out destroyed objects together with
 * everything below them.
 */
#include "app/driver/ObjectDescriber.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// __cxa_demangle returns a malloc'd buffer, so the unique_ptr releases it with free rather than
// delete. If demangling fails, the mangled name is returned as it is.
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// Drops the namespaces of the outer name only; template arguments keep theirs.
std::string WithoutNamespace(const std::string& qualified) {
    // The search stops at the first '<', so for "a::List<b::Item>" it sees only "a::List" and the
    // result is "List<b::Item>". Searching the whole string would cut inside the argument and
    // leave "Item>".
    const std::size_t end = qualified.find('<');
    const std::string_view head = std::string_view(qualified).substr(0, end);
    const std::size_t colon = head.rfind("::");
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

void CollectByName(engine::GameObject& object, std::string_view name,
                   std::vector<engine::GameObject*>& out) {
    if (object.IsDestroyed())
        return;
    // A match does not end the descent, so objects of the same name nested inside it are found as
    // well.
    if (object.Name() == name)
        out.push_back(&object);
    for (engine::GameObject* child : object.Children())
        CollectByName(*child, name, out);
}

}  // namespace

std::string ObjectDescriber::TypeName(const engine::Component& component) {
    return WithoutNamespace(Demangle(typeid(component).name()));
}

nlohmann::json ObjectDescriber::Describe(const engine::GameObject& object) const {
    const engine::Rect r = object.Transform().ScreenRect();
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.Components())
        if (!c->IsDestroyed())
            components.push_back(TypeName(*c));
    nlohmann::json out = {{"path", object.Path()},
                          {"name", object.Name()},
                          {"active", object.ActiveInHierarchy()},
                          {"layer", object.Layer()},
                          {"rect", {r.x, r.y, r.w, r.h}},
                          {"components", components}};
    // The keys "text", "interactable" and "points" exist only when the object has the matching
    // component, so a reader must test for them.
    if (const auto* text = object.GetComponent<engine::Text>())
        out["text"] = text->text;
    if (const auto* selectable = object.GetComponent<engine::Selectable>())
        out["interactable"] = selectable->IsInteractable();
    if (const auto* line = object.GetComponent<engine::LineRenderer>()) {
        nlohmann::json points = nlohmann::json::array();
        for (const engine::Vec2& p : line->ScreenPoints())
            points.push_back({p.x, p.y});
        out["points"] = std::move(points);
    }
    return out;
}

void ObjectDescriber::Collect(const engine::GameObject& object, nlohmann::json& out) const {
    // Stopping at an inactive object loses nothing, since its children cannot be active in the
    // hierarchy either.
    if (object.IsDestroyed() || !object.ActiveInHierarchy())
        return;
    out.push_back(Describe(object));
    for (engine::GameObject* child : object.Children())
        Collect(*child, out);
}

nlohmann::json ObjectDescriber::Tree(const engine::GameObject* root) const {
    engine_.RunLayout();  // rectangles as the next raycast would see them
    nlohmann::json out = nlohmann::json::array();
    if (root) {
        // An inactive or destroyed root gives an empty array, not an error.
        Collect(*root, out);
        return out;
    }
    for (engine::GameObject* r : engine_.Roots())
        Collect(*r, out);
    return out;
}

std::vector<engine::GameObject*> ObjectDescriber::FindAllByName(std::string_view name) const {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* root : engine_.Roots())
        CollectByName(*root, name, out);
    return out;
}

}  // namespace app
