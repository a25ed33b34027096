/*
 * Rebuilds the world map on each enabling, then finishes the presentation in the next Update. In
 * plain viewing the cursor goes straight to the current card. After a completion the cursor waits
 * on the previous card while the new one plays its reveal, and only the reveal's end arms the
 * tap-to-play button. The cursor object outlives the cards it is parented to, so it is moved out
 * before they are torn down.
 */
#include "merge/worldmap/PopUpMargeWorldMap.h"

#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/worldmap/MergeWorldStage.h"

namespace qb {

ModelMergeGame& PopUpMargeWorldMap::Model() {
    if (!modelMergeGame)
        modelMergeGame = &Models::GetModel<ModelMergeGame>();
    return *modelMergeGame;
}

void PopUpMargeWorldMap::OnFirstActive() {
    if (_closeButton)
        AddCloseButton(_closeButton);
}

void PopUpMargeWorldMap::OnEnable() {
    Build();
}

void PopUpMargeWorldMap::Build() {
    ModelMergeGame& model = Model();
    settings = model.GetLvSettingAll();
    const int n = static_cast<int>(settings.size());
    place_ = MergeWorldRules::Place(model.StageLv, n, IsComplete);
    readyToPlay_ = false;

    // The cursor may still be a child of an old card and would be destroyed along with it.
    if (_cursorObj && _safeArea)
        _cursorObj->SetParent(_safeArea);
    for (MergeWorldStage* card : objList)
        if (card)
            engine::Engine::Current().Destroy(&card->Object());
    objList.clear();
    if (_stageParent && _worldStage)
        for (int k = 1; k <= n; ++k) {
            MergeWorldStage* card = _worldStage(*_stageParent, k);
            if (!card)
                continue;
            // Cards count from 1 and settings from 0. `settings` is this popup's own vector, so
            // the sprite that SetData stores goes into that copy.
            card->SetData(k, place_.pos, settings[static_cast<std::size_t>(k - 1)], model,
                          IsComplete);
            objList.push_back(card);
        }
    if (n == 0)
        engine::Log::Error("PopUpMargeWorldMap: no stage settings; the map shows no cards");

    CenterOn(place_.pos);
    if (_worldText)
        _worldText->text =
            (worldWord ? worldWord() : std::string("World")) + " " + std::to_string(place_.world);
    // After a completion the close button is hidden, leaving tap-to-play as the way on.
    if (_closeButton)
        _closeButton->Object().SetActive(!IsComplete);
    if (_tapToPlayButton) {
        _tapToPlayButton->Object().SetActive(IsComplete);
        // Drops the listener from an earlier opening, so taps do not fire twice. The button is
        // already visible but does nothing until OnRevealEnd adds a new one.
        _tapToPlayButton->onClick.RemoveAllListeners();
    }
    PutCursor(0);
    runPending_ = true;
}

void PopUpMargeWorldMap::CenterOn(int index) {
    if (!_stageParent)
        return;
    const int n = static_cast<int>(settings.size());
    // A reference into the transform, so writing y moves the container and leaves x alone.
    engine::Vec2& at = _stageParent->Transform().anchoredPosition;
    at.y = MergeWorldRules::CenterOffset(index, n, viewportHeight, cardHeight);
}

void PopUpMargeWorldMap::Update() {
    if (!runPending_)
        return;
    // The cards are laid out by now.
    runPending_ = false;
    Run(place_.pos);
}

void PopUpMargeWorldMap::Run(int stageLv) {
    if (!IsComplete) {
        PutCursor(stageLv);
        return;
    }
    // During the reveal the cursor stays on the card before. When the new card is the first of its
    // world this passes 0, which hides the cursor.
    PutCursor(stageLv - 1);
    const int index = stageLv - 1;
    // With no card to reveal, the end step runs directly; otherwise the tap-to-play button would
    // never become active.
    if (index < 0 || index >= static_cast<int>(objList.size())) {
        OnRevealEnd();
        return;
    }
    objList[static_cast<std::size_t>(index)]->Complete(
        engine::WhileAlive(this, [](PopUpMargeWorldMap& map) { map.OnRevealEnd(); }));
}

void PopUpMargeWorldMap::OnRevealEnd() {
    PutCursor(place_.pos);
    readyToPlay_ = true;
    if (_tapToPlayButton)
        _tapToPlayButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeWorldMap& map) { map.OnTapToPlay(); }));
}

void PopUpMargeWorldMap::OnTapToPlay() {
    if (!readyToPlay_)
        return;
    // Cleared before anything else, so a second tap cannot start the transition twice.
    readyToPlay_ = false;
    Close();
    if (startNextStage)
        startNextStage();
    else
        engine::Log::Error("PopUpMargeWorldMap: no stage transition is wired; the stage stays");
}

void PopUpMargeWorldMap::PutCursor(int card) {
    // Reset up front so that CursorCard reports 0 on every path that does not place the cursor.
    cursorCard_ = 0;
    if (!_cursorObj)
        return;
    if (card < 1 || card > static_cast<int>(objList.size())) {
        _cursorObj->SetActive(false);
        return;
    }
    MergeWorldStage* target = objList[static_cast<std::size_t>(card - 1)];
    // The cursor rides on its card, drawn last so it stands above the card's picture.
    _cursorObj->SetParent(&target->Object());
    _cursorObj->SetAsLastSibling();
    _cursorObj->SetActive(true);
    cursorCard_ = card;
}

void PopUpMargeWorldMap::Close() {
    // The cursor lives on a card; keep it out of the cards' teardown.
    if (_cursorObj && _safeArea)
        _cursorObj->SetParent(_safeArea);
    PopUpBase::Close();
}

}  // namespace qb
