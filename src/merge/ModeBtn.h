#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/observable/Subscription.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

// A mode button of the drawing screen (the merge mode's is MergeButton): shown once the
// player has cleared enough drawing stages, with a "new" badge when it first appears, and the
// entry popup offered at chosen levels until the player has entered the mode once.
//
// The component sits on a holder that stays active; `_button` is the button object it shows or
// hides, `_batchObj` the badge on it. The thresholds come from the subclass (remote values).
class ModeBtn : public engine::Component {
public:
    engine::Button* _button = nullptr;
    engine::GameObject* _batchObj = nullptr;
    bool isActive = false;
    bool isBatch = false;
    bool isModeShown = false;
    // The drawing flow's "a stage was completed" notification; followed while enabled.
    engine::Signal<>* stageCompleted = nullptr;

    virtual std::string SAVE_KEY_SHOWN() const { return ""; }
    virtual std::string SAVE_KEY() const { return ""; }
    virtual std::string SAVE_KEY_MODE_SHOWN() const { return ""; }
    virtual std::string PopKey() const { return ""; }
    virtual bool RCEnable() const { return false; }
    virtual int RCLevel() const { return 99999; }
    virtual int RCPopupLevel() const { return 99999; }
    virtual bool isModeOpenHideBath() const { return true; }
    virtual std::vector<int> RCPopupsLevel() const { return {}; }

    // A drawing stage was completed: the button, the entry popup and the badge follow the new
    // cleared level.
    void OnGameCompleted();
    virtual void OnClickButton();
    // Opens the mode's entry popup.
    virtual void OnPopView() = 0;
    // The player has entered the mode: remembered, and the badge goes for good.
    void SetShownMode();
    virtual void OnChangeBatch();

    // Shows the button exactly when the mode is on and the level reached is high enough.
    void OnChange();
    // Offers the entry popup at `level` (the level the player is about to play).
    void CheckGuidancePopup(int level);
    void SetBatch(bool v);

    bool IsButtonShown() const;
    bool IsBatchShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The level the player is about to play: the highest cleared drawing level + 1.
    static int NextLevel();
    engine::Subscription fetchedSubscription_;

private:
    void ShowBatch();
    engine::Subscription completedSubscription_;
};

}  // namespace qb
