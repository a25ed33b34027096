/*
 * Keeps the object tree and its active state in step, and delivers component callbacks when either
 * changes. Each node is owned by one unique_ptr, in its parent's children_ or, for a root, in its
 * scene's roots_; SiblingList picks the list, and reparenting moves the pointer between them.
 * SetActive and SetParent compare ActiveInHierarchy before and after the change and call
 * PropagateActivation only when it flipped. Destruction has separate steps: MarkDestroyed flags a
 * subtree, RunDestroyCallbacks notifies it, and the destructor frees it.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

// Defined where GameObject is complete, because roots_ owns objects through unique_ptr.
Scene::~Scene() = default;

GameObject::GameObject(Engine& engine, Scene* scene, std::string name)
    : engine_(engine), scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children go first, then components, so a component never outlives its object's children
    // that may point at it.
    children_.clear();
    // Members are destroyed in reverse order of declaration, which would take components_ before
    // children_; clearing both by hand keeps the order above.
    components_.clear();
}

void GameObject::SetLayerRecursive(int layer) {
    layer_ = layer;
    for (auto& c : children_)
        c->SetLayerRecursive(layer);
}

// A snapshot of raw pointers, so a caller may reparent children while walking it; destroyed ones
// not yet freed are included.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        out.push_back(c.get());
    return out;
}

GameObject* GameObject::CreateChild(std::string name) {
    return engine_.CreateObject(std::move(name), this);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Under an inactive parent both readings are false: the flag is stored, and the callbacks wait
    // until the ancestor turns on.
    bool before = ActiveInHierarchy();
    activeSelf_ = active;
    bool after = ActiveInHierarchy();
    if (before != after)
        PropagateActivation(after);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (destroyed_)
        return;
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive) {
            c->RunAwake();
            // Awake may have switched the object off, in which case enabling here would leave the
            // component enabled on an inactive object.
            if (ActiveInHierarchy())
                c->RunEnable();
        } else {
            c->RunDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A callback above may have flipped activity again; follow the current state.
        if (ActiveInHierarchy() != nowActive)
            return;
        // A child that is inactive itself was not active before and stays inactive now.
        if (children_[i]->activeSelf_)
            children_[i]->PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    // Owned and registered before Awake runs, so GetComponent called from Awake already finds it.
    // On an inactive object both callbacks wait for PropagateActivation.
    components_.push_back(std::move(component));
    engine_.RegisterComponent(c);
    if (ActiveInHierarchy() && !destroyed_) {
        c->RunAwake();
        if (ActiveInHierarchy())
            c->RunEnable();
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = SiblingList();
    auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end())
        return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this)
        return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this)
            return;  // cannot move under our own descendant
    bool before = ActiveInHierarchy();
    // Detaching must precede the change of parent_, because SiblingList uses parent_ to find the
    // list that owns this object. Meanwhile self holds the subtree.
    std::unique_ptr<GameObject> self = DetachFromParent();
    parent_ = parent;
    if (parent) {
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    bool after = ActiveInHierarchy();
    if (before != after)
        PropagateActivation(after);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int current = SiblingIndex();
    if (current < 0)
        return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current)
        return;
    // index is the final position: in [a, b, c, d], moving a to 2 erases it to give [b, c, d],
    // then inserts at 2 for [b, c, a, d].
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : node->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves node at this and gives nullptr; a trailing slash is harmless, so "a/"
    // finds the same object as "a".
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyed_)
            continue;
        if (c->name_ == name)
            return c.get();
        if (GameObject* found = c->FindDeep(name))
            return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    if (!parent_)
        return name_;
    return parent_->Path() + "/" + name_;
}

void GameObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& c : components_)
        c->destroyed_ = true;
    for (auto& child : children_)
        child->MarkDestroyed();
}

void GameObject::RunDestroyCallbacks() {
    for (auto& child : children_)
        child->RunDestroyCallbacks();
    for (auto& c : components_) {
        c->RunDisable();
        // A component that never awoke gets no OnDestroy.
        if (c->awoken_)
            c->OnDestroy();
    }
}

}  // namespace engine
