#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/GameParams.h"
#include "core/SingletonComponent.h"
#include "engine/observable/Subscription.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace qb {

struct GameEvent;
class MergeTranisition;
class ModelMergeGame;
class TapTutorial;
class WalletView;

// What the controller asks of the parts of the merge screen it does not own: the board, the
// boxes, the lock spaces, and the parts that come later (workers, the coin boost). The screen
// that builds the parts fills these; an empty hook means the part is absent and the controller
// goes on without it.
struct MergeGameParts {
    // Build the box row and the board from the model (first opening, each new stage).
    std::function<void()> loadBoxes;
    std::function<void()> loadBoard;
    // Replay the cells' arrival animations (every opening).
    std::function<void()> initAnim;
    // Whether some cell of the board holds a house.
    std::function<bool()> isHouse;
    // The last lock space shows the stage's goal picture (a resource path).
    std::function<void(const std::string& sprite)> setGoalPicture;

    // Workers: start them for the stage (their saved time), whether the permanent-worker right
    // is held, and make sure the permanent worker exists.
    std::function<void()> initWorkers;
    std::function<bool()> isWorkerPermanent;
    std::function<void()> addPermanentWorker;
    // The coin boost: start it for the stage.
    std::function<void()> initCoinBoost;
};

// The merge mode's controller, on the root of the merge screen ("MergeGame"): opening and
// closing the screen, building the board once per run and again for each new stage, the
// screen's buttons, the reactions to merge events, the offline bonus and coin-boost guidance,
// and the merge side of the game event bus.
//
// The screen root stays inactive until the first Open(); its set-up (buttons, the shop hint)
// runs when it first shows. While shown the controller listens on the game event bus.
class MergeGame : public SingletonComponent<MergeGame> {
public:
    std::string ShopTutorialKEY = "SHOP_TUTORIAL_KEY";

    MergeGameParts parts;
    TapTutorial* _tapTutorial = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Button* _journalButton = nullptr;
    engine::Button* _workerButton = nullptr;
    engine::Button* _expertButton = nullptr;
    engine::Button* _coinBoostButton = nullptr;
    engine::Button* _resetButton = nullptr;
    engine::Button* _shopButton = nullptr;
    engine::GameObject* _shopHand = nullptr;
    engine::Image* _backImage = nullptr;
    MergeTranisition* _mergeTranisition = nullptr;
    // The merge-cash label of the screen (the houses fly cash icons into it).
    WalletView* CashView = nullptr;

    // Raises `eventName` on the game event bus with `specificGameParams` (none: an empty
    // dictionary) and the player's segment; nothing when nobody listens. Every merge part
    // raises its events this way (or through GameEvents::Send, which is the same).
    static bool SendEvent(const std::string& eventName,
                          std::shared_ptr<GameParams> specificGameParams = nullptr);
    // Opens the popup under `key`; a key no popup answers (a part still to come) opens nothing
    // and is logged. Returns whether a popup opened.
    static bool OpenPopUp(const std::string& key);

    void Open();
    void CloseMergeGame();
    // Builds the stage: boxes, board, goal picture, buttons.
    void Init();
    // Finishes the stage and builds the next.
    void StageLvUp();
    // The same behind the cloud transition (the world map's way).
    void StageLvUpTranisition();
    void CheckHouse();
    bool CheckResetActive();
    void CheckWorkerPermanent();
    void CheckOfflineBonus();
    void CheckBoostGuidance();

    bool IsOpen() const;
    // The board has been built in this run.
    bool IsInit() const { return isInit; }
    bool IsOfflineBonusChecked() const { return isOfflineBonus; }
    ModelMergeGame& Model();

protected:
    void SingletonAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameEvent(const GameEvent& event);
    void OnLvUp(int mergeLevel);
    void OnShopButton();
    static void Show(engine::Button* button, bool shown);

    ModelMergeGame* _modelMergeGame = nullptr;
    bool isInit = false;
    bool isOfflineBonus = false;
    engine::Subscription busSubscription_;
};

}  // namespace qb
