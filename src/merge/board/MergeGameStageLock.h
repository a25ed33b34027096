#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/observable/SubscriptionBag.h"

namespace engine {
class GameObject;
}

namespace qb {

class MergeGameLockSpace;
class MergeGameStageManager;
struct MergeLockPos;

// The nine lock spaces of the board (`stageLock`, holding `lock_0` … `lock_8`): each covers
// its cells until the player's level reaches its own, then opens with a tap. Opening the last
// one finishes the stage (the screen listens for its unlock event).
class MergeGameStageLock : public engine::Component {
public:
    static constexpr int kLockCount = 9;

    MergeGameStageManager* _stageManager = nullptr;
    std::vector<MergeGameLockSpace*> _lockSpaceList;

    // The lock layer over the board (stretched over `parent`), with its nine spaces.
    static MergeGameStageLock* Create(engine::GameObject* parent);

    // Lays each lock space over its cells of the stage.
    void SetPosition(const MergeLockPos& mergeLockPos);
    // Levels, covers and which spaces still show, from the model; locks their cells.
    void ViewState(MergeGameStageManager* stageManager);
    // Every shown lock space whose level is reached becomes openable.
    void OnLvValueChange();
    MergeGameLockSpace* GetLastLock() const;
    // Opens lock space `index` (its tap, once openable).
    void Unlock(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SubscriptionBag subscriptions_;
};

}  // namespace qb
