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
// object when its cell is touched and gone again after a few seconds. Every opening of the
// screen touches the worker cells, so it greets the player there too.
class MergeHelpme : public engine::Component {
public:
    engine::GameObject* _bubble = nullptr;
    engine::Image* _goalImage = nullptr;
    float _closeTime = 3.0f;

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
    GridPos pos_;
    bool bound_ = false;
    bool isOpen_ = false;
    float _closeTimer = 0;
    engine::Subscription busSubscription_;
};

}  // namespace qb
