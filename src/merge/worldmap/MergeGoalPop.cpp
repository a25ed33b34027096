/*
 * Runs the stage goal panel and keeps its look in step with the board. CheckLv5 works out the goal
 * state and sets isOK, pictures, checks and texts from it; it runs at start, on later enables, on
 * board events and on opening. Open and Close switch the panel, and Update closes it on timeout or
 * soon after an outside press. The next button acts only while isOK holds.
 */
#include "merge/worldmap/MergeGoalPop.h"

#include "merge/worldmap/PopUpMargeGameReset.h"

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Models.h"
#include "core/PopUpBase.h"
#include "core/PopUpManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

ModelMergeGame& MergeGoalPop::Model() {
    // Looked up on first use and then kept, so the model has to outlive this component.
    if (!_modelMerge)
        _modelMerge = &Models::GetModel<ModelMergeGame>();
    return *_modelMerge;
}

void MergeGoalPop::Start() {
    started_ = true;
    if (_button)
        _button->onClick.AddListener(engine::WhileAlive(this, [](MergeGoalPop& p) { p.Open(); }));
    if (_nextButton)
        _nextButton->onClick.AddListener(
            engine::WhileAlive(this, [](MergeGoalPop& p) { p.OnNext(); }));
    if (_viewState)
        _viewState->SetActive(false);
    CheckLv5();
}

void MergeGoalPop::OnEnable() {
    bus_ = GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](MergeGoalPop& p, const GameEvent& e) {
            if (e.Name == MergeGameEventKind::OBJECT_LVUP ||
                e.Name == MergeGameEventKind::STAGE_LV_UP ||
                e.Name == MergeGameEventKind::DELETE_OBJECT)
                p.CheckLv5();
        }));
    // Before Start has run, the first check is left to it. Later enables catch up on events missed
    // while unsubscribed.
    if (started_)
        CheckLv5();
}

void MergeGoalPop::OnDisable() {
    bus_.Dispose();
}

void MergeGoalPop::CheckLv5() {
    ModelMergeGame& model = Model();
    const ModelMergeLvSetting& setting = model.GetLvSetting();
    goal_ = MergeWorldRules::Goal(model.GetStageObjectData(), setting.popKinds,
                                  ModelMergeGame::StageHeight());
    isOK = goal_.ok;
    for (std::size_t i = 0; i < _houseImages.size(); ++i) {
        engine::Image* image = _houseImages[i];
        if (!image)
            continue;
        // Image slots beyond the stage's kinds are hidden, so a stage may have fewer kinds than
        // the panel has pictures.
        const bool kind = i < setting.popKinds.size();
        image->Object().SetActive(kind);
        if (!kind)
            continue;
        const ModelObjectData* data = model.GetObjectDatas().GetSetting(setting.popKinds[i]);
        // Shows the family's top-level picture, or an empty name when the kind has no setting or
        // no levels.
        image->sprite = data && data->TopLv() >= 0 ? data->SpriteOf(data->TopLv()) : "";
        const bool found = i < goal_.found.size() && goal_.found[i];
        image->color = found ? engine::Color::White() : engine::Color{0.55f, 0.55f, 0.55f, 1};
    }
    for (std::size_t i = 0; i < checkImages.size(); ++i)
        if (checkImages[i])
            checkImages[i]->SetActive(i < goal_.found.size() && goal_.found[i]);
    for (engine::Text* text : {_progressText, _badgeText})
        if (text)
            text->text = MergeWorldRules::GoalText(goal_);
    if (_grayButton)
        _grayButton->SetActive(!isOK);
    if (_missionObj)
        _missionObj->SetActive(!isOK);
    if (_completeObj)
        _completeObj->SetActive(isOK);
}

void MergeGoalPop::OnNext() {
    if (!isOK)
        return;  // a grey button: nothing until the goal is met
    // The panel closes before the popup is looked up, so it is gone even when the lookup fails and
    // only an error is logged.
    Close();
    PopUpManager* popUps = PopUpManager::Instance();
    PopUpBase* reset = popUps ? popUps->Get<PopUpBase>(PopUpMargeGameReset::kKey) : nullptr;
    if (!reset) {
        engine::Log::Error("MergeGoalPop: no popup under \"" +
                           std::string(PopUpMargeGameReset::kKey) + "\"");
        return;
    }
    reset->Open();
}

void MergeGoalPop::Open() {
    // These resets come before the isOpen test: opening an open panel restarts its countdown and
    // calls off a pending close.
    isClosing = false;
    _closeTimer = 0.0f;
    if (isOpen)
        return;
    isOpen = true;
    CheckLv5();
    // The press already under way is remembered, so Update does not take the one that opened the
    // panel for a new press.
    lastPressed_ = engine::ObjectHandle(engine::Engine::Current().Events().PressedObject(0));
    if (_viewState)
        _viewState->SetActive(true);
    if (_anim && _anim->HasState("open"))
        _anim->SetTrigger("open");
}

void MergeGoalPop::Close() {
    if (!isOpen)
        return;
    isOpen = false;
    isClosing = false;
    if (_viewState)
        _viewState->SetActive(false);
}

bool MergeGoalPop::Check(const engine::GameObject* pressed) const {
    // Walking up the parents makes a press on anything inside the panel or button count; a null
    // press is outside.
    for (const engine::GameObject* o = pressed; o; o = o->Parent())
        if (o == _viewState || (_button && o == &_button->Object()))
            return true;
    return false;
}

void MergeGoalPop::Update() {
    if (!isOpen)
        return;
    const float dt = engine::Engine::Current().Time().deltaTime;
    _closeTimer += dt;
    if (_closeTimer > _closeTime) {
        _closeTimer = 0.0f;
        Close();
        return;
    }
    engine::GameObject* pressed = engine::Engine::Current().Events().PressedObject(0);
    // A held press counts once, on the frame its object first differs from the last. Releasing
    // clears the memory, so pressing the same object again is new.
    const bool newPress = pressed && engine::ObjectHandle(pressed) != lastPressed_;
    lastPressed_ = engine::ObjectHandle(pressed);
    // A further outside press during the delay starts the delay over.
    if (newPress && !Check(pressed)) {
        isClosing = true;
        closingTimer_ = 0.0f;
    }
    if (!isClosing)
        return;
    // The frame of the press counts too: at 0.04 seconds a frame the sum goes 0.04, 0.08, 0.12,
    // and the panel closes on the third.
    closingTimer_ += dt;
    if (closingTimer_ >= kCloseDelay && isClosing)
        Close();
}

}  // namespace qb
