#pragma once

#include <string>

namespace engine {

// Progress of an asynchronous scene load. Progress climbs to 0.9 over a few frames and holds
// there until activation is allowed; the scene is then built and the operation is done.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName, bool additive)
        : sceneName_(std::move(sceneName)), additive_(additive) {}

    const std::string& SceneName() const { return sceneName_; }
    bool Additive() const { return additive_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class Engine;
    std::string sceneName_;
    bool additive_;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
};

}  // namespace engine
