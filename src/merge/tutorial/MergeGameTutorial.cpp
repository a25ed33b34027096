/*
 * Runs the first-time lesson over the merge screen. The step object decides what changes, and this
 * component carries it out: game events and the screen button go into steps_, and the Change that
 * comes back passes through Apply to the overlays, the scrolling and the gate. Update separately
 * keeps the two hands on their targets. started_ and finished_ guard every entry point, so input
 * before Start or after the ending does nothing. Whichever way the lesson ends, Finish cleans up
 * and destroys the object.
 */
#include "merge/tutorial/MergeGameTutorial.h"

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergeTutorialGate.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

bool MergeGameTutorial::TutoriaCheck(std::initializer_list<int> vs) {
    return MergeTutorialGate::TutoriaCheck(vs);
}

ModelMergeGame& MergeGameTutorial::Model() {
    // Looked up on first use and kept as a pointer, so the model has to outlive this component.
    if (!_modelMergeGame)
        _modelMergeGame = &Models::GetModel<ModelMergeGame>();
    return *_modelMergeGame;
}

void MergeGameTutorial::Start() {
    // All overlays and hands are hidden first, whatever state they were set up in; Apply then
    // shows what the first step needs.
    for (std::size_t i = 0; i < _tutorialObjs.size(); ++i)
        SetOverlay(static_cast<int>(i), false);
    if (_tutorialBoxHand)
        _tutorialBoxHand->SetActive(false);
    if (_tutorialGridHand)
        _tutorialGridHand->SetActive(false);
    // started_ is still false here, so Finish leaves the back button and the scrolling alone, as
    // neither has been changed.
    if (Model().TutorialEnd) {
        Finish();
        return;
    }
    started_ = true;
    // The gate is opened before Apply, which passes it the first step.
    MergeTutorialGate::Begin();
    Apply(steps_.Start());
    LiftBackButton(true);
    SetScrolling(false);
    if (_tutorialScreenButton)
        _tutorialScreenButton->onClick.AddListener(
            engine::WhileAlive(this, [](MergeGameTutorial& t) { t.OnScreenButton(); }));
}

void MergeGameTutorial::OnEnable() {
    busSubscription_ = GameEvents::OnEvent().Subscribe(engine::WhileAlive(
        this, [](MergeGameTutorial& t, const GameEvent& e) { t.OnGameEvent(e); }));
}

void MergeGameTutorial::OnDisable() {
    busSubscription_.Dispose();
}

void MergeGameTutorial::OnDestroy() {
    // Gone before its end (the screen was torn down): nothing is held back any more.
    if (started_ && !finished_)
        MergeTutorialGate::End();
}

void MergeGameTutorial::OnGameEvent(const GameEvent& event) {
    // The subscription is made in OnEnable, so this drops events that arrive before Start has set
    // up the lesson.
    if (!started_ || finished_)
        return;
    // An ending from elsewhere skips steps_ and goes straight to the cleanup.
    if (event.Name == MergeGameEventKind::TUTORIAL_END) {
        Finish();
        return;
    }
    Apply(steps_.OnEvent(event.Name));
}

void MergeGameTutorial::OnScreenButton() {
    if (!started_ || finished_)
        return;
    const MergeTutorialSteps::Change change = steps_.OnScreenButton();
    // Taps that do not complete the last step change nothing.
    if (!change.ended)
        return;
    LiftBackButton(false);
    finished_ = true;  // the model's end event must not run the ending twice
    MergeTutorialGate::End();
    Model().EndTutorial();
    Apply(change);
    Finish();
}

// A negative index means no overlay to hide or show. Hiding comes first, so if both name the same
// overlay it ends up shown.
void MergeGameTutorial::Apply(const MergeTutorialSteps::Change& change) {
    if (change.hide >= 0)
        SetOverlay(change.hide, false);
    if (change.show >= 0)
        SetOverlay(change.show, true);
    if (change.scrollingOn)
        SetScrolling(true);
    // Skipped once the steps have ended, so the closing Apply sets no step in a gate that is
    // already closed.
    if (steps_.Running())
        MergeTutorialGate::SetStep(steps_.Step());
}

void MergeGameTutorial::SetOverlay(int index, bool shown) {
    // A missing or null overlay is skipped, and the lesson carries on without it.
    if (index >= 0 && index < static_cast<int>(_tutorialObjs.size()) && _tutorialObjs[index])
        _tutorialObjs[index]->SetActive(shown);
}

void MergeGameTutorial::LiftBackButton(bool lifted) {
    if (!_backButtonCanvas)
        return;
    // Lifting saves the canvas's own sorting and lowering puts it back. Lift only once: a second
    // lift would save the lifted values as the originals. Lowering twice just writes the same
    // values again, which happens on the closing tap.
    if (lifted) {
        backSortOrder_ = _backButtonCanvas->sortOrder;
        backOverride_ = _backButtonCanvas->overrideSorting;
        _backButtonCanvas->overrideSorting = true;
        _backButtonCanvas->sortOrder = kLiftedSortOrder;
    } else {
        _backButtonCanvas->sortOrder = backSortOrder_;
        _backButtonCanvas->overrideSorting = backOverride_;
    }
}

void MergeGameTutorial::SetScrolling(bool on) {
    if (_stageScrollRect)
        _stageScrollRect->vertical = on;
}

void MergeGameTutorial::Finish() {
    if (started_)
        LiftBackButton(false);
    // After the closing tap finished_ is already true, so scrolling follows the step's scrollingOn
    // in Apply; when the lesson is ended elsewhere, it is turned back on here.
    if (started_ && !finished_)
        SetScrolling(true);
    finished_ = true;
    started_ = false;
    MergeTutorialGate::End();
    for (std::size_t i = 0; i < _tutorialObjs.size(); ++i)
        SetOverlay(static_cast<int>(i), false);
    if (_tutorialBoxHand)
        _tutorialBoxHand->SetActive(false);
    if (_tutorialGridHand)
        _tutorialGridHand->SetActive(false);
    Object().GetEngine().Destroy(&Object());
}

void MergeGameTutorial::Update() {
    if (started_ && !finished_)
        PlaceHands();
}

// Targets are searched for again on each update because the boxes and the board change during
// play. Each target starts as null, so a hand is hidden when the step does not use it, its
// callback is empty or nothing suitable is found.
void MergeGameTutorial::PlaceHands() {
    const int step = steps_.Step();
    engine::GameObject* boxTarget = nullptr;
    if (MergeTutorialSteps::BoxHandStep(step) && targets.boxSlot) {
        if (std::optional<int> slot = MergeTutorialSteps::BoxHandSlot(Model().GetBoxList()))
            boxTarget = targets.boxSlot(*slot);
    }
    PointAt(_tutorialBoxHand, boxTarget);
    engine::GameObject* gridTarget = nullptr;
    if (MergeTutorialSteps::GridHandStep(step) && targets.cell) {
        if (std::optional<GridPos> cell = MergeTutorialSteps::GridHandCell(
                Model().GetStageObjectData(), targets.mergePartner))
            gridTarget = targets.cell(*cell);
    }
    PointAt(_tutorialGridHand, gridTarget);
}

void MergeGameTutorial::PointAt(engine::GameObject* hand, engine::GameObject* target) {
    if (!hand)
        return;
    // A target that exists but is not visible also hides the hand, so it never points at an empty
    // spot.
    if (!target || !target->ActiveInHierarchy()) {
        hand->SetActive(false);
        return;
    }
    hand->SetActive(true);
    const engine::Rect rect = target->Transform().ScreenRect();
    const engine::Vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    // The hand's fingertip sits above and left of its middle. Near the bottom of the screen
    // it comes from above, turned over, so it is never cut off.
    const engine::Vec2 size = hand->Transform().sizeDelta;
    // y grows downwards, so a larger value is lower on the screen: a centre at 1500 is past 1400
    // and gets the turned hand.
    const bool fromAbove = centre.y > kHandFromAboveY;
    hand->Transform().rotation = fromAbove ? 180.0f : 0.0f;
    // Turning the hand by 180 degrees flips this offset, hence the minus below. For a 100 by 100
    // hand it is (28, 43): a target at (500, 1000) puts the hand at (528, 1043), and one at (500,
    // 1500) puts it at (472, 1457).
    const engine::Vec2 tipOffset{size.x * 0.28f, size.y * 0.43f};
    engine::GameObject* parent = hand->Parent();
    engine::Vec2 local = fromAbove ? centre - tipOffset : centre + tipOffset;
    if (parent) {
        const auto mapping = parent->Transform().WorldMapping();
        // Undoes the parent's offset and scale to go from screen to parent units: x 528 with
        // offset 100 and scale 2 becomes 214. A zero scale is replaced by 1 to avoid dividing by
        // zero.
        local = {(local.x - mapping.offset.x) / (mapping.scale.x != 0 ? mapping.scale.x : 1),
                 (local.y - mapping.offset.y) / (mapping.scale.y != 0 ? mapping.scale.y : 1)};
    }
    // Both anchors sit at the parent's origin so that anchoredPosition is measured from there,
    // matching the conversion above.
    hand->Transform().anchorMin = {0, 0};
    hand->Transform().anchorMax = {0, 0};
    hand->Transform().anchoredPosition = local;
}

}  // namespace qb
