#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameTime.h"
#include "engine/GameObject.h"
#include "engine/Keyboard.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/PrefabLibrary.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/SceneLoadOperation.h"
#include "engine/WallClock.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

class TweenManager;
class EventSystem;
class LayoutSystem;
class AudioSystem;
class Renderer;

// The world: scenes and objects, the frame loop, engine time, routines, tweens, pointer and key
// events, random numbers, the wall clock, resources and audio. One engine is current at a time.
//
// A frame: events -> updates (creation order) -> routines, main-thread work and scene loads ->
// tweens -> deferred destroys -> layout. Drawing is the renderer's job, on demand.
class Engine {
public:
    struct Config {
        std::uint64_t seed = 0;
        std::filesystem::path assetsRoot = Resources::DefaultRoot();
        AudioOutputFactory audioOutput = {};  // opens a sound output (window mode); empty: none
    };
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Engine(Config config);
    Engine() : Engine(Config{}) {}
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of `deltaTime` seconds.
    void Step(float deltaTime);
    // True while Step runs: work started outside a frame (a test, a driver command) can tell
    // that its first frame is still to come.
    bool InFrame() const { return inFrame_; }
    const FrameTime& Time() const { return time_; }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Moves a root object into the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject* object);
    // Every live root of every loaded scene, scene by scene.
    std::vector<GameObject*> Roots() const;
    // First live object with this name anywhere (depth first, including inactive ones).
    GameObject* FindByName(std::string_view name) const;
    GameObject* FindByPath(std::string_view path) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* root : Roots())
            if (T* t = root->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : Roots())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive))
                out.push_back(t);
        return out;
    }

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
    // Builds the scene now and makes it the active one (Single mode unloads the others).
    Scene* LoadScene(const std::string& name, bool additive = false);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       bool additive = false);
    void UnloadScene(const std::string& name);
    Scene& ActiveScene() const { return *activeScene_; }
    Scene& PersistentScene() const { return *persistent_; }
    std::vector<const Scene*> LoadedScenes() const;

    // Application events, delivered to every awoken, live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Services.
    RoutineScheduler& Routines() { return routines_; }
    // Work other threads hand back to the main thread (run each frame after the routines).
    MainThreadDispatcher& MainThread() { return mainThread_; }
    // Object templates by name.
    PrefabLibrary& Prefabs() { return prefabs_; }
    TweenManager& Tweens() { return *tweens_; }
    EventSystem& Events() { return *events_; }
    Keyboard& Keys() { return keys_; }
    LayoutSystem& Layout() { return *layout_; }
    AudioSystem& Audio() { return *audio_; }
    Random& Rng() { return random_; }
    const Resources& Assets() const { return resources_; }
    WallClock& Clock() const { return *clock_; }
    void SetClock(std::unique_ptr<WallClock> clock) { clock_ = std::move(clock); }
    // The renderer drawing this engine, when there is one (owned by the application).
    Renderer* GetRenderer() const { return renderer_; }
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }

    // Runs layout now (before a raycast or a query of screen rects).
    void RunLayout();
    std::size_t LiveComponentCount() const;

private:
    friend class GameObject;
    void RegisterComponent(Component* c);
    void RunUpdates();
    // Start and first Update of the components that have not started yet.
    void RunFirstUpdates();
    void TickSceneLoads();
    void FlushDestroyed();
    void ActivateScene(SceneLoadOperation& op);
    Scene* BuildScene(const std::string& name);
    void DestroySceneObjects(Scene& scene);
    template <typename Fn>
    void ForEachLiveComponent(Fn fn);

    Config config_;
    FrameTime time_;
    Random random_;
    Resources resources_;
    std::unique_ptr<WallClock> clock_;
    RoutineScheduler routines_;
    MainThreadDispatcher mainThread_;
    PrefabLibrary prefabs_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<EventSystem> events_;
    Keyboard keys_;
    std::unique_ptr<LayoutSystem> layout_;
    std::unique_ptr<AudioSystem> audio_;
    Renderer* renderer_ = nullptr;

    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* persistent_ = nullptr;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;  // objects created while a builder runs land here
    bool sceneBuiltThisFrame_ = false;
    bool inFrame_ = false;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads_;

    std::vector<Component*> components_;  // creation order; nullptr once destroyed
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
};

}  // namespace engine
