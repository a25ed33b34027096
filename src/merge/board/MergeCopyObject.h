#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/observable/SubscriptionBag.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

class MergeGameStageGrid;
class ModelWallet;

// The panel of a copy (`copyObject` on its cell): the time left before the copy vanishes, and
// when opened the price that keeps it for good (`expanButton`), greyed while the player's merge
// cash falls short. The countdown runs only while the board is shown.
class MergeCopyObject : public engine::Component {
public:
    MergeGameStageGrid* _mergeGameGridObject = nullptr;
    engine::Button* _button = nullptr;
    engine::Button* _expanButton = nullptr;
    engine::Text* _coinText = nullptr;
    engine::Text* _timeText = nullptr;
    engine::GameObject* _grayButton = nullptr;
    engine::GameObject* _viewState = nullptr;
    engine::Animator* _anim = nullptr;
    float _closeTimer = 0.0f;
    float _closeTime = 3.0f;
    bool isOpen = false;
    bool isClosing = false;

    // The panel for `cell`, named "copyObject", hidden until the cell holds a copy.
    static MergeCopyObject* Create(engine::GameObject* parent, MergeGameStageGrid* cell,
                                   float cellSize);

    void Open();
    void Close();
    // Greys the buy button while the merge cash is below the price.
    void Check();
    int GetCost() const;
    // Buys the copy: it becomes an ordinary object.
    void Buy();
    // "mm:ss" of whole minutes and seconds.
    static std::string TimeText(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ModelWallet& Wallet() const;
    void Expire();
    void WatchOutsidePress();

    engine::SubscriptionBag subscriptions_;
    engine::GameObject* pill_ = nullptr;
    engine::GameObject* lastPress_ = nullptr;
    float closingTimer_ = 0.0f;
};

}  // namespace qb
