#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/observable/Subscription.h"
#include "merge/worldmap/MergeWorldRules.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class ModelMergeGame;
class ModelWalletDouble;

// The stage goal on the merge screen: a button that opens a small panel with the house of each
// of the stage's four families, a check on each that stands at level 5 on the board, the count
// found and, once all four stand, the next button that leads to the reset popup. The open
// panel closes by itself after `_closeTime` seconds, or shortly after a press outside it.
class MergeGoalPop : public engine::Component {
public:
    static constexpr float kCloseDelay = 0.1f;

    engine::Button* _button = nullptr;
    engine::Button* _nextButton = nullptr;
    engine::Text* _progressText = nullptr;
    // The same count on the button, when it has one.
    engine::Text* _badgeText = nullptr;
    engine::GameObject* _missionObj = nullptr;
    engine::GameObject* _completeObj = nullptr;
    engine::GameObject* _grayButton = nullptr;
    engine::GameObject* _viewState = nullptr;
    std::vector<engine::Image*> _houseImages;
    std::vector<engine::GameObject*> checkImages;
    engine::Animator* _anim = nullptr;
    float _closeTimer = 0.0f;
    float _closeTime = 5.0f;
    ModelWalletDouble* _modelWalletDouble = nullptr;
    ModelMergeGame* _modelMerge = nullptr;
    bool isOK = false;
    bool isOpen = false;
    bool isClosing = false;

    // Reads the board: which families stand at level 5, and the panel's look that follows.
    void CheckLv5();
    void Open();
    void Close();
    // Whether a press on `pressed` counts as inside the panel or its button.
    bool Check(const engine::GameObject* pressed) const;
    const MergeWorldRules::GoalState& Goal() const { return goal_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ModelMergeGame& Model();
    void OnNext();

    MergeWorldRules::GoalState goal_;
    engine::Subscription bus_;
    engine::Subscription stage_;
    engine::ObjectHandle lastPressed_;
    float closingTimer_ = 0.0f;
    bool started_ = false;
};

}  // namespace qb
