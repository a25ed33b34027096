#pragma once

#include <string>

#include "drawing/extras/RewardedAd.h"
#include "engine/Component.h"
#include "engine/RoutineScheduler.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace qb {

class SkinImageSetter;

// The reveal panel of a pen skin won through the present bar. Normally the skin is the
// player's at once and the get button only closes the panel. With the remote "GetPenWithAd"
// the skin must be claimed with a rewarded ad; a skip button appears after a few seconds, and
// skipping leaves the skin locked so the next present offers it again.
class SkinGetPanel : public engine::Component {
public:
    static constexpr float kSkipDelaySeconds = 3.0f;
    static constexpr float kEffectDelaySeconds = 0.5f;
    static constexpr float kHideDelaySeconds = 2.0f;
    static constexpr const char* kPenGetEffState = "PenGetEff";

    engine::Button* _getBtn = nullptr;
    engine::Image* _skinImage = nullptr;
    engine::Animator* _animator = nullptr;
    engine::GameObject* _getWithAdGroup = nullptr;
    engine::Button* _getWithAdBtn = nullptr;
    engine::Button* _skipBtn = nullptr;
    int currentIndex = 0;
    SkinImageSetter* penSkinImageSetter = nullptr;
    int skinID = 0;

    // The remote "GetPenWithAd" (false before the remote store exists).
    static bool IsAd();
    // Remembers the holder and the skin; without the ad gate the skin is unlocked at once.
    void SetID(SkinImageSetter* holder, int id);
    void SetSkinImage(const std::string& sprite);
    // Unlocks and selects the remembered skin.
    void Unlock();
    void ShowPenEff();
    void ShowSkipBtn();
    // Opens the panel (as its popup when it has one).
    void ShowPanel();
    void HidePanel();

    void SetRewardedAd(RewardedAd::Request request) { rewardedAd_ = std::move(request); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMode();
    void WatchAd();
    void OnAdSucceeded();

    RewardedAd::Request rewardedAd_;
    engine::RoutineHandle skipTimer_;
    engine::RoutineHandle effectTimer_;
    engine::RoutineHandle hideTimer_;
    bool claimed_ = false;  // the ad paid out for the skin on show
};

}  // namespace qb
