#pragma once

#include "engine/Component.h"
#include "engine/observable/Subscription.h"
#include "merge/model/GridPos.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace qb {

// The worker's help bubble: what the stage is after (its goal picture, set by whoever places
// it), shown over the worker
// object when its cell is touched and gone again after a few seconds or a press elsewhere. Every
// opening of the screen touches the worker cells, so it greets the player there too.
class MergeHelpme : public engine::Component {
public:
    engine::GameObject* _bubble = nullptr;
    engine::Image* _goalImage = nullptr;
    // The worker's own cell: a press there keeps the bubble (its tap opens it anew).
    engine::GameObject* _gridImage = nullptr;
    float _closeTime = 3.0f;
    // A press elsewhere closes the bubble this long after it.
    static constexpr float kOutsideCloseDelay = 0.1f;

    // Binds the bubble to the cell whose touch opens it.
    void SetGrid(GridPos pos);
    void Open();
    void Close();
    bool IsOpen() const { return isOpen_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WatchOutsidePress();

    GridPos pos_;
    bool bound_ = false;
    bool isOpen_ = false;
    float _closeTimer = 0;
    bool closing_ = false;  // an outside press came: closing when closingTimer_ runs out
    float closingTimer_ = 0;
    engine::GameObject* lastPress_ = nullptr;
    engine::Subscription busSubscription_;
};

}  // namespace qb
