/*
 * Drives one card of the world map in two phases. SetData paints the card as finished, current or
 * later from its position relative to the current card. Complete then starts the reveal, Update
 * watches the animator each frame, and OnAnimEnd hides the reveal objects and calls back once.
 * Every widget pointer may be null, in which case that part is skipped.
 */
#include "merge/worldmap/MergeWorldStage.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/worldmap/MergeWorldRules.h"

namespace qb {

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
}

// Both stage arguments are positions within the world, while the progress uses the model's overall
// stage level. The goal sprite is also written into the caller's setting.
void MergeWorldStage::SetData(int stageLv, int nowStageLv, ModelMergeLvSetting& setting,
                              ModelMergeGame& model, bool isComplete) {
    stageLv_ = stageLv;
    setting.GoalObjectSprite = model.GetLvSettingData().GoalSprite(setting.GoalObjectIndex);
    if (_goalObjectImage)
        _goalObjectImage->sprite = setting.GoalObjectSprite;
    // Everything optional is switched off first, so the switch below only has to turn on what its
    // state needs, even when the card is filled again.
    for (engine::GameObject* o : {_nowObj, _checkObj})
        if (o)
            o->SetActive(false);
    for (engine::GameObject* o : _newAnimObjs)
        if (o)
            o->SetActive(false);
    float progress = 0.0f;
    switch (MergeWorldRules::StateOf(stageLv, nowStageLv)) {
        case MergeWorldRules::CardState::Later:
            if (_goalObjectImage)
                _goalObjectImage->color = engine::Color::Black();
            break;
        case MergeWorldRules::CardState::Finished:
            if (_goalObjectImage)
                _goalObjectImage->color = engine::Color::White();
            if (_checkObj)
                _checkObj->SetActive(true);
            progress = 1.0f;
            break;
        case MergeWorldRules::CardState::Current:
            if (_goalObjectImage)
                _goalObjectImage->color = kGrey;
            if (_nowObj)
                _nowObj->SetActive(true);
            // After a completion the current card stands for the next stage, while the model still
            // holds the finished one, whose progress would be wrong here.
            progress = isComplete ? 0.0f : MergeWorldRules::Progress(model.Lv, model.StageLv);
            if (_parText)
                _parText->text = MergeWorldRules::ProgressText(progress);
            break;
    }
    if (_parImage)
        _parImage->fillAmount = progress;
}

// Starts the reveal and replaces any earlier callback. Without an animator or a run state the
// reveal still ends, on the second Update, so the caller is not left waiting.
void MergeWorldStage::Complete(std::function<void()> animEnd) {
    onAnimEnd = std::move(animEnd);
    for (engine::GameObject* o : _newAnimObjs)
        if (o)
            o->SetActive(true);
    running_ = true;
    runFrames_ = 0;
    if (_animator && _animator->HasState(kRunTrigger))
        _animator->SetTrigger(kRunTrigger);
}

void MergeWorldStage::Update() {
    if (!running_)
        return;
    // The reveal has ended once the animator left (or never entered) its run state.
    ++runFrames_;
    const bool playing =
        _animator && _animator->CurrentState() == kRunTrigger && _animator->IsPlaying();
    // The first Update never ends the reveal, which gives the trigger a frame to bring the
    // animator into its run state.
    if (runFrames_ > 1 && !playing)
        OnAnimEnd();
}

void MergeWorldStage::OnAnimEnd() {
    // Makes a second call harmless, so the callback runs at most once per Complete.
    if (!running_)
        return;
    running_ = false;
    for (engine::GameObject* o : _newAnimObjs)
        if (o)
            o->SetActive(false);
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another reveal does not have its new callback wiped.
    if (auto end = std::move(onAnimEnd)) {
        onAnimEnd = {};
        end();
    }
}

}  // namespace qb
