#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneLoadOperation.h"
#include "engine/Signal.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace qb {

// The first scene's script: waits until the ad mediation SDK reports that it is initialised
// (at most `adInitTimeoutSeconds`), then loads the game scene behind a progress bar that fills
// at fixed rates, and shows the start button once the bar is full and the scene is ready.
class LoadSceneScript : public engine::Component {
public:
    engine::Image* _progressBar = nullptr;  // the filled part of the bar
    engine::GameObject* _progressFrame =
        nullptr;  // the whole bar (track and fill), hidden at the end
    std::string _firstGameSceneName;
    std::vector<engine::GameObject*> _hiddenObjects;
    engine::Button* _buttonStart = nullptr;
    engine::GameObject* _loadingText = nullptr;
    // How long to wait for the ad SDK before loading anyway (a setting).
    float adInitTimeoutSeconds = 5.0f;

    bool IsRunning() const { return isRunning; }
    bool GameSceneLoaded() const { return gameSceneLoaded; }
    float Amount() const { return _amount; }
    // Loading started (the SDK reported, or the wait ran out).
    bool LoadingStarted() const { return started_; }

    // Fill rate per second for the shown amount: slow at first, faster later.
    static float Rate(float amount);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BeginLoading();
    void ShowStartButton();
    void OnStartPressed();

    std::shared_ptr<engine::SceneLoadOperation> async;
    bool gameSceneLoaded = false;
    float _amount = 0.0f;
    bool isRunning = false;
    bool started_ = false;
    bool pressed_ = false;
    engine::Signal<>::Id sdkSubscription_ = 0;
};

}  // namespace qb
