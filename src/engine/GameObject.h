#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/RectTransform.h"
#include "engine/Trackable.h"

namespace engine {

class Engine;
class Scene;

// A node of the scene graph: a name, a layer, an active flag, a rect transform, components and
// children. Objects are created through Engine::CreateObject or CreateChild and destroyed through
// Engine::Destroy (deferred to the end of the frame).
class GameObject : public Trackable {
public:
    GameObject(Engine& engine, Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and all its descendants.
    void SetLayerRecursive(int layer);

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t i) const { return children_[i].get(); }
    std::vector<GameObject*> Children() const;
    GameObject* CreateChild(std::string name);
    // Moves this object under `parent` (nullptr: a root of its scene), as the last child.
    void SetParent(GameObject* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // "a/b/c" below this object; nullptr when absent.
    GameObject* Find(std::string_view path) const;
    // First descendant (depth first) with this name, including inactive ones.
    GameObject* FindDeep(std::string_view name) const;
    // Names from the root, joined by '/'.
    std::string Path() const;

    // Activation.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    bool IsDestroyed() const { return destroyed_; }
    bool IsGone() const override { return destroyed_; }
    Scene* GetScene() const { return scene_; }
    Engine& GetEngine() const { return engine_; }

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
                out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (const auto& child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    // Delivers enable / disable to the subtree after activeInHierarchy changed.
    void PropagateActivation(bool nowActive);
    std::unique_ptr<GameObject> DetachFromParent();
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    // Marks the subtree as destroyed (no more updates, lookups skip it).
    void MarkDestroyed();
    // Runs OnDisable / OnDestroy for the subtree, children first.
    void RunDestroyCallbacks();
    void SetSceneRecursive(Scene* scene);

    Engine& engine_;
    Scene* scene_;
    std::string name_;
    int layer_ = Layers::Default;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    RectTransform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
