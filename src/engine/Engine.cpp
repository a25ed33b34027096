/*
 * Owns the scenes and the engine's subsystems and advances them one frame at a time through Step.
 * Scenes own their root objects and objects own their children, while the component list holds
 * bare pointers used for updates and application events. Destroying only marks and queues;
 * FlushDestroyed runs the callbacks and frees the memory near the end of the frame, so pointers
 * met earlier in that frame stay valid. One engine at a time is reachable through Current.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr float kLoadProgressPerFrame = 0.3f;
constexpr float kLoadHoldProgress = 0.9f;
}  // namespace

Engine::Engine(Config config)
    : config_(std::move(config)),
      random_(config_.seed),
      resources_(config_.assetsRoot),
      clock_(std::make_unique<SystemClock>()),
      tweens_(std::make_unique<TweenManager>()),
      events_(std::make_unique<EventSystem>(*this)),
      layout_(std::make_unique<LayoutSystem>()),
      audio_(std::make_unique<AudioSystem>(config_.audioOutput)) {
    // Throwing here leaves g_current on the engine that already exists, as the destructor doesn't
    // run for an object whose constructor threw.
    if (g_current)
        throw std::logic_error("only one Engine may exist at a time");
    g_current = this;
    audio_->SetAssetsRoot(config_.assetsRoot);
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    persistent_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("Main"));
    activeScene_ = scenes_.back().get();
}

Engine::~Engine() {
    // Tear down with the engine still current, so OnDestroy handlers can reach it.
    routines_.CancelAll();
    tweens_->KillAll();
    for (auto& scene : scenes_) {
        // All roots of a scene are marked before the first callback runs, so a handler sees its
        // neighbours as destroyed whatever their order.
        for (auto& root : scene->roots_)
            root->MarkDestroyed();
        for (auto& root : scene->roots_)
            root->RunDestroyCallbacks();
    }
    // The bare component pointers go before the scenes that own the components.
    components_.clear();
    scenes_.clear();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current)
        throw std::logic_error("no current Engine");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    if (parent) {
        // A child takes its parent's scene and layer, whichever scene is active or being built.
        auto obj = std::make_unique<GameObject>(*this, parent->scene_, std::move(name));
        GameObject* raw = obj.get();
        raw->parent_ = parent;
        raw->layer_ = parent->layer_;
        parent->children_.push_back(std::move(obj));
        return raw;
    }
    // While a builder runs, new roots go to its scene, which becomes the active one only after the
    // builder returns.
    Scene* scene = buildingScene_ ? buildingScene_ : activeScene_;
    auto obj = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject* raw = obj.get();
    scene->roots_.push_back(std::move(obj));
    return raw;
}

void Engine::RegisterComponent(Component* c) {
    // The list does not own the component; its order is the order of updates.
    components_.push_back(c);
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyed_)
        return;
    // Marking takes effect at once, while the object stays in memory until FlushDestroyed. The
    // test above keeps an object from being queued twice.
    object->MarkDestroyed();
    pendingObjects_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_)
        return;
    component->destroyed_ = true;
    pendingComponents_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroyed_)
        return;
    while (object->parent_)
        object = object->parent_;  // the whole root moves
    if (object->scene_ == persistent_)
        return;
    // `self` owns the root between the two lists, so `object` stays valid throughout the move.
    std::unique_ptr<GameObject> self = object->DetachFromParent();
    object->SetSceneRecursive(persistent_);
    persistent_->roots_.push_back(std::move(self));
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> out;
    auto add = [&](const Scene& s) {
        for (const auto& r : s.roots_)
            if (!r->destroyed_)
                out.push_back(r.get());
    };
    for (const auto& s : scenes_)
        if (s.get() != persistent_)
            add(*s);
    // Persistent roots come last, so a name search finds a match in an ordinary scene first.
    add(*persistent_);
    return out;
}

GameObject* Engine::FindByName(std::string_view name) const {
    for (GameObject* root : Roots()) {
        if (root->name_ == name)
            return root;
        if (GameObject* found = root->FindDeep(name))
            return found;
    }
    return nullptr;
}

GameObject* Engine::FindByPath(std::string_view path) const {
    auto slash = path.find('/');
    // For "Canvas/Panel/Icon" the head is "Canvas" and the rest "Panel/Icon". Without a slash the
    // head is the whole path.
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : Roots()) {
        if (root->name_ != head)
            continue;
        if (slash == std::string_view::npos)
            return root;
        // Roots may share a name, so a miss under one moves on to the next.
        if (GameObject* found = root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::vector<const Scene*> Engine::LoadedScenes() const {
    std::vector<const Scene*> out;
    for (const auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

Scene* Engine::BuildScene(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("scene not registered: " + name);
        return nullptr;
    }
    // Scenes are held by pointer, so `scene` stays valid if the builder loads another scene and
    // the vector grows.
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes_.back().get();
    sceneBuiltThisFrame_ = true;
    // The previous value is put back afterwards, so a scene built from inside another builder
    // returns control to the outer one.
    Scene* previousBuilding = buildingScene_;
    buildingScene_ = scene;
    try {
        it->second(*scene);
    } catch (const std::exception& e) {
        // A builder that throws leaves a partly filled scene, which is still returned and kept.
        Log::Exception(e, "building scene " + name);
    }
    buildingScene_ = previousBuilding;
    return scene;
}

void Engine::DestroySceneObjects(Scene& scene) {
    for (auto& root : scene.roots_)
        Destroy(root.get());
}

Scene* Engine::LoadScene(const std::string& name, bool additive) {
    // Checked before anything is destroyed, so an unknown name leaves the current scenes
    // untouched.
    if (!builders_.count(name)) {
        Log::Error("scene not registered: " + name);
        return nullptr;
    }
    if (!additive) {
        for (auto& s : scenes_)
            if (s.get() != persistent_)
                DestroySceneObjects(*s);
    }
    Scene* scene = BuildScene(name);
    if (scene)
        activeScene_ = scene;
    return scene;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(const std::string& name, bool additive) {
    auto op = std::make_shared<SceneLoadOperation>(name, additive);
    if (!builders_.count(name)) {
        Log::Error("scene not registered: " + name);
        // An unknown name gives an operation that is already done, so a caller waiting on it
        // doesn't wait forever.
        op->done_ = true;
        op->progress_ = 1.0f;
        return op;
    }
    loads_.push_back(op);
    return op;
}

void Engine::UnloadScene(const std::string& name) {
    for (auto& s : scenes_) {
        if (s.get() == persistent_ || s->name_ != name)
            continue;
        DestroySceneObjects(*s);
        if (activeScene_ == s.get()) {
            // The newest other loaded scene becomes active.
            for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
                if (it->get() != persistent_ && it->get() != s.get()) {
                    // If no other scene qualifies, the emptied one stays active, and
                    // FlushDestroyed keeps it because activeScene_ still points to it.
                    activeScene_ = it->get();
                    break;
                }
        }
    }
}

void Engine::ActivateScene(SceneLoadOperation& op) {
    LoadScene(op.sceneName_, op.additive_);
    op.progress_ = 1.0f;
    op.done_ = true;
}

void Engine::TickSceneLoads() {
    // One load progresses at a time, in request order.
    if (loads_.empty())
        return;
    auto op = loads_.front();
    if (op->progress_ < kLoadHoldProgress) {
        // From 0 the progress goes 0.3, 0.6, 0.9 over three frames; the fourth can activate the
        // scene.
        op->progress_ = std::min(kLoadHoldProgress, op->progress_ + kLoadProgressPerFrame);
        return;
    }
    // A load held back here stays at the front, so the ones behind it wait too.
    if (!op->allowActivation_)
        return;
    // Taken off the queue before the builder runs, which may request further loads; `op` keeps the
    // operation alive.
    loads_.erase(loads_.begin());
    ActivateScene(*op);
}

template <typename Fn>
void Engine::ForEachLiveComponent(Fn fn) {
    // The count is fixed and access is by index because a handler may add components: the vector
    // can then reallocate, and the newcomers don't get this event.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Disabled components and those on inactive objects are included, as long as they have
        // awoken.
        if (!c || c->destroyed_ || !c->awoken_)
            continue;
        try {
            fn(*c);
        } catch (const std::exception& e) {
            Log::Exception(e, "application event");
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    ForEachLiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
    ForEachLiveComponent([&](Component& c) { c.OnApplicationQuit(); });
}

void Engine::RunUpdates() {
    // Components created during this pass get their first Start/Update next frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->IsActiveAndEnabled())
            continue;
        try {
            if (!c->started_) {
                c->RunStartIfNeeded();
                // Start may have disabled or destroyed the component, in which case it gets no
                // Update.
                if (!c->IsActiveAndEnabled())
                    continue;
            }
            c->Update();
        } catch (const std::exception& e) {
            // One failing component doesn't stop the rest. If Start threw, it is not run again,
            // and Update begins next frame.
            Log::Exception(e, "update of " + c->Object().Path());
        }
    }
}

void Engine::RunFirstUpdates() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Components that have started are skipped, so nothing already updated in this frame is
        // updated twice.
        if (!c || c->started_ || !c->IsActiveAndEnabled())
            continue;
        try {
            c->RunStartIfNeeded();
            if (c->IsActiveAndEnabled())
                c->Update();
        } catch (const std::exception& e) {
            Log::Exception(e, "first update of " + c->Object().Path());
        }
    }
}

void Engine::FlushDestroyed() {
    // Destroy handlers may destroy more; repeat until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // The queues are emptied before any handler runs, so whatever the handlers destroy lands
        // in the next round and not in the lists being walked.
        std::vector<GameObject*> objects = std::move(pendingObjects_);
        std::vector<Component*> comps = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();

        // Only the top of each destroyed subtree is deleted explicitly; all pointers are
        // still valid while the list is built.
        std::vector<GameObject*> tops;
        // If a parent and its child were both queued, only the parent is kept, as freeing it frees
        // the child too.
        for (GameObject* o : objects)
            if (!o->parent_ || !o->parent_->destroyed_)
                tops.push_back(o);
        std::vector<Component*> loneComponents;
        // A component whose object is also going is left to that object's own teardown, so its
        // callbacks aren't run from here as well.
        for (Component* c : comps)
            if (!c->object_->destroyed_)
                loneComponents.push_back(c);

        for (Component* c : loneComponents) {
            c->RunDisable();
            // OnDestroy is reserved for components that had their Awake.
            if (c->awoken_)
                c->OnDestroy();
        }
        for (GameObject* o : tops)
            o->RunDestroyCallbacks();

        // Drop the update slots of everything about to be freed.
        std::erase_if(components_, [](Component* c) { return c == nullptr || c->destroyed_; });
        for (Component* c : loneComponents) {
            auto& list = c->object_->components_;
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        for (GameObject* o : tops) {
            // Routines and tweens of the descendants die with them.
            std::vector<GameObject*> stack{o};
            while (!stack.empty()) {
                GameObject* n = stack.back();
                stack.pop_back();
                // Done while the objects still exist, since both calls identify their work by the
                // object's pointer.
                routines_.CancelOwnedBy(n);
                tweens_->KillTarget(n);
                for (auto& ch : n->children_)
                    stack.push_back(ch.get());
            }
            o->DetachFromParent();  // the returned owner frees the subtree here
        }
    }
    // Scenes whose objects are all gone (other than the active and persistent ones) unload.
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& s) {
        // The active scene is kept even when empty, or activeScene_ would be left pointing at
        // freed memory.
        return s.get() != persistent_ && s.get() != activeScene_ && s->roots_.empty();
    });
}

void Engine::RunLayout() {
    layout_->Rebuild(*this);
}

std::size_t Engine::LiveComponentCount() const {
    return static_cast<std::size_t>(std::count_if(
        components_.begin(), components_.end(), [](Component* c) { return c && !c->destroyed_; }));
}

void Engine::Step(float deltaTime) {
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        // Clears the flag on each way out of Step, an exception included.
        ~FrameScope() { flag = false; }
    } frame(inFrame_);
    sceneBuiltThisFrame_ = false;
    time_.deltaTime = deltaTime;
    time_.time += deltaTime;
    time_.frame += 1;
    // The scheduler gets the new time ahead of input and updates, which may start routines before
    // this frame's Tick.
    routines_.SetClock(time_.time, time_.frame);

    // Layout runs before input so events meet up-to-date rectangles, and again at the end to take
    // in what the frame moved, added or destroyed.
    RunLayout();
    events_->ProcessQueued();
    keys_.ProcessQueued();
    RunUpdates();
    routines_.Tick(time_.time, time_.frame);
    mainThread_.Drain();
    TickSceneLoads();
    // A scene built during this frame is drawn at its end: its components start and update
    // first, so its first picture is the one they set up, not a bare frame.
    if (sceneBuiltThisFrame_)
        RunFirstUpdates();
    tweens_->Tick(deltaTime);
    // Comes after updates, routines, scene loads and tweens, so objects destroyed by these are
    // freed in the same frame.
    FlushDestroyed();
    RunLayout();
}

}  // namespace engine
