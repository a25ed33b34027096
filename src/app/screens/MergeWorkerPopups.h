#pragma once

#include <string>

#include "core/PopUpBase.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {
class MergeGameWorkerManager;
class MergePopUpManager;
}  // namespace qb

namespace app {

struct MergeScreenParts;

// The workers popup ("MARGE_GAME_WORKERS"): the time a block grants, or the time left and its
// gauge while workers run; the free trial, or the ways to pay for a block (a rewarded ad, a
// gift ticket, merge cash).
class PopUpMargeGameWorkers : public qb::PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_WORKERS";
    static constexpr const char* kRewardName = "worker_start";

    int cashNum = 30;
    engine::Button* _boostCashButton = nullptr;
    engine::Button* _boostButton = nullptr;
    engine::Button* _giftTicketBoostButton = nullptr;
    engine::Button* _tryButton = nullptr;
    engine::GameObject* _activeObj = nullptr;
    engine::Text* _timeText = nullptr;
    engine::Image* _timeGage = nullptr;
    engine::Text* _nonActiveText = nullptr;
    engine::GameObject* _nonActiveObj = nullptr;
    engine::GameObject* _tryWorkerObj = nullptr;
    engine::GameObject* _buttonsObj = nullptr;
    engine::Text* _cashText = nullptr;
    engine::Text* _ticketText = nullptr;
    bool isActive = false;

    std::string Key() const override { return kKey; }
    void Open(std::function<void()> callback = {}) override;

    // A block of worker time as the city's marketing lengthens it.
    static float GrantedTime();

    // The buttons' actions (the driver and tests press the buttons; these are what they do).
    void OnBoost();
    void OnGiftTicket();
    void OnTry();
    void OnCash();

protected:
    void OnFirstActive() override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void Activate();

    engine::Subscription bus_;
};

// The workers of the merge screen: the manager over the board and box row, bound to the board's
// worker hooks and the controller's worker parts, and the workers' mode button (it opens the
// popup and shows the time left). One line in the screen's build.
qb::MergeGameWorkerManager* MergeWorkers(const MergeScreenParts& parts);

// This run's worker manager (nullptr before the merge screen is built or once it is gone).
qb::MergeGameWorkerManager* CurrentWorkers();

// Builds the workers popup under the merge popup layer and registers it.
PopUpMargeGameWorkers* MergeWorkerPopups(engine::GameObject* layer, qb::MergePopUpManager& popUps);

}  // namespace app
