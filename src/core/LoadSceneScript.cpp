/*
 * Leads the player from the loading scene to the game scene. Start waits for the ad SDK or a
 * timeout, and either one reaches BeginLoading, which starts the load routine and lets Update run
 * the bar. The routine and the bar progress independently and meet in Update through
 * gameSceneLoaded and _amount. The loaded scene is held back until the start button is pressed.
 */
#include "core/LoadSceneScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/PlatformServices.h"

namespace qb {
namespace {

// The two references are bound to members of the component that runs this routine, so they must
// outlive it; the name is copied.
engine::Routine LoadGameScene(std::shared_ptr<engine::SceneLoadOperation>& async,
                              std::string sceneName, bool& loaded) {
    co_await engine::Wait::Seconds(0.1f);
    async = engine::Engine::Current().LoadSceneAsync(sceneName);
    // Holds the scene back at once, so it cannot replace this one before the button is pressed.
    async->SetAllowSceneActivation(false);
    // The wait condition gets its own shared pointer, which keeps the operation alive while it is
    // polled.
    auto op = async;
    auto nearlyLoaded = engine::Wait::Until([op] { return op->Progress() >= 0.9f; });
    co_await nearlyLoaded;
    co_await engine::Wait::Seconds(0.1f);
    loaded = true;
}

}  // namespace

// Filling takes about 3.1 s: 1 s up to 0.1, 0.67 s up to 0.3 and 1.4 s for the rest. The zero rate
// then stops the amount growing while the scene is still loading.
float LoadSceneScript::Rate(float amount) {
    if (amount < 0.1f)
        return 0.1f;
    if (amount < 0.3f)
        return 0.3f;
    if (amount < 1.0f)
        return 0.5f;
    return 0.0f;
}

void LoadSceneScript::Start() {
    if (_buttonStart)
        _buttonStart->Object().SetActive(false);
    auto* services =
        platform::PlatformServices::HasCurrent() ? &platform::PlatformServices::Current() : nullptr;
    if (services && services->Ads().IsInitialized()) {
        BeginLoading();
        return;
    }
    if (services)
        sdkSubscription_ = services->Ads().OnSdkInitialized.Connect([this] { BeginLoading(); });
    // The SDK may never answer (no network, a broken install): the player still gets in.
    Invoke(adInitTimeoutSeconds, [this] {
        // The timer is not cancelled when the SDK answers in time, so it must end quietly here.
        if (started_)
            return;
        engine::Log::Error("loading: the ad SDK did not report its initialisation within " +
                           std::to_string(adInitTimeoutSeconds) + " s; loading without it");
        BeginLoading();
    });
}

// The handler captures this component, so it must not stay connected; an id of 0 means that there
// was no subscription.
void LoadSceneScript::OnDestroy() {
    if (sdkSubscription_ && platform::PlatformServices::HasCurrent())
        platform::PlatformServices::Current().Ads().OnSdkInitialized.Disconnect(sdkSubscription_);
    sdkSubscription_ = 0;
}

void LoadSceneScript::BeginLoading() {
    // The SDK signal and the timeout can both arrive; a second pass would start another load.
    if (started_)
        return;
    started_ = true;
    isRunning = true;
    for (engine::GameObject* o : _hiddenObjects)
        if (o)
            o->SetActive(true);
    StartRoutine(LoadGameScene(async, _firstGameSceneName, gameSceneLoaded));
}

void LoadSceneScript::Update() {
    if (!isRunning)
        return;
    // A frame's step can overshoot, for example 0.995 + 0.016 * 0.5 = 1.003, so the shown fill is
    // capped.
    if (_progressBar)
        _progressBar->fillAmount = std::min(_amount, 1.0f);
    if (_amount >= 1.0f && gameSceneLoaded) {
        ShowStartButton();
        isRunning = false;
    }
    _amount += engine::Engine::Current().Time().deltaTime * Rate(_amount);
}

void LoadSceneScript::ShowStartButton() {
    if (_loadingText)
        _loadingText->SetActive(false);
    if (_progressFrame)
        _progressFrame->SetActive(false);
    if (_progressBar)
        _progressBar->Object().SetActive(false);
    if (!_buttonStart)
        return;
    _buttonStart->Object().SetActive(true);
    _buttonStart->onClick.AddListener([this] { OnStartPressed(); });
}

void LoadSceneScript::OnStartPressed() {
    if (pressed_ || !async)
        return;
    pressed_ = true;
    engine::Log::Info("start pressed: opening " + _firstGameSceneName);
    // Activation replaces the loading scene with the game scene (a single-scene load).
    async->SetAllowSceneActivation(true);
}

}  // namespace qb
