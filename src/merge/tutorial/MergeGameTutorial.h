#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/observable/Subscription.h"
#include "merge/model/GridPos.h"
#include "merge/tutorial/MergeTutorialSteps.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class ScrollRect;
}  // namespace engine

namespace qb {

struct GameEvent;
class ModelMergeGame;

// Where the tutorial's hands point, answered by the screen that holds the board and the boxes.
// Each may stay empty (the hand then stays hidden).
struct MergeTutorialTargets {
    // The view of box slot `slot` (slot 0 pops into the rightmost column).
    std::function<engine::GameObject*(int slot)> boxSlot;
    // The view of a board cell.
    std::function<engine::GameObject*(GridPos)> cell;
    // The object a tap on a cell would merge in (the board's search), if any.
    std::function<std::optional<GridPos>(GridPos)> mergePartner;
};

// The merge mode's first-time tutorial: four guidance overlays over the merge screen, one per
// stage of the lesson (fill the box row, open boxes until the board is full, merge once, done),
// with pointing hands on the next box to open and the next object to merge. While it runs the
// board and the boxes act only on what its step allows (MergeTutorialGate). It runs only while
// the model's TutorialEnd is false, and removes itself otherwise.
class MergeGameTutorial : public engine::Component {
public:
    // Above the tutorial's overlays: where the back button's canvas goes meanwhile.
    static constexpr int kLiftedSortOrder = 60;
    // Targets below this line (reference pixels) are pointed at from above.
    static constexpr float kHandFromAboveY = 1400.0f;

    std::vector<engine::GameObject*> _tutorialObjs;
    engine::GameObject* _tutorialBoxHand = nullptr;
    engine::GameObject* _tutorialGridHand = nullptr;
    engine::ScrollRect* _stageScrollRect = nullptr;
    engine::Canvas* _backButtonCanvas = nullptr;
    engine::Button* _tutorialScreenButton = nullptr;
    MergeTutorialTargets targets;

    // False when no tutorial runs; otherwise true (blocked) when its step is not in `vs`.
    static bool TutoriaCheck(std::initializer_list<int> vs);

    int tutorialndex() const { return steps_.Step(); }
    int popCount() const { return steps_.PopCount(); }
    // The last overlay's full-screen button: the tutorial ends.
    void OnScreenButton();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Apply(const MergeTutorialSteps::Change& change);
    void SetOverlay(int index, bool shown);
    void LiftBackButton(bool lifted);
    void SetScrolling(bool on);
    void OnGameEvent(const GameEvent& event);
    void PlaceHands();
    void PointAt(engine::GameObject* hand, engine::GameObject* target);
    // Ends without the closing tap (the tutorial was ended elsewhere).
    void Finish();
    ModelMergeGame& Model();

    ModelMergeGame* _modelMergeGame = nullptr;
    MergeTutorialSteps steps_;
    engine::Subscription busSubscription_;
    bool started_ = false;
    bool finished_ = false;
    int backSortOrder_ = 0;
    bool backOverride_ = false;
};

}  // namespace qb
