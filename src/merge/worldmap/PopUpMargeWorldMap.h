#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/PopUpBase.h"
#include "merge/model/MergePopUpInputs.h"
#include "merge/model/ModelMergeLvSetting.h"
#include "merge/worldmap/MergeWorldRules.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

class MergeWorldStage;
class ModelMergeGame;

// The world map ("WORLD_MAP"): the stages of the current world as a column of cards, the
// current one in the middle under the cursor. Opened from the screen's map button it only
// shows; opened by a finished stage (IsComplete) the next card plays its reveal and the
// tap-to-play button leads into the next stage. Rebuilt from the model each time it opens.
class PopUpMargeWorldMap : public PopUpBase, public IMergeWorldMapInput {
public:
    static constexpr const char* kKey = "WORLD_MAP";

    bool IsComplete = false;
    ModelMergeGame* modelMergeGame = nullptr;  // the registered model when not set
    engine::GameObject* _safeArea = nullptr;
    // Makes card `stageLv` (from 1) under the container (the card template).
    std::function<MergeWorldStage*(engine::GameObject& parent, int stageLv)> _worldStage;
    // The card height the container steps by, and the height of the window the cards show in.
    float cardHeight = 300.0f;
    float viewportHeight = 1200.0f;
    engine::GameObject* _stageParent = nullptr;
    engine::Text* _worldText = nullptr;
    engine::GameObject* _cursorObj = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Button* _tapToPlayButton = nullptr;
    std::vector<MergeWorldStage*> objList;
    std::vector<ModelMergeLvSetting> settings;
    // Leads into the next stage (the controller's stage transition); set by the screen.
    std::function<void()> startNextStage;
    // The localised word before the world's number.
    std::function<std::string()> worldWord;

    std::string Key() const override { return kKey; }
    void SetIsComplete(bool isComplete) override { IsComplete = isComplete; }

    void CenterOn(int index);
    // Puts the cursor on its card (one frame after the map was built).
    void Run(int stageLv);
    void Close() override;

    // What the map shows now (after it was built).
    const MergeWorldRules::MapPlace& Place() const { return place_; }
    // The card the cursor stands on, or 0 while it is hidden.
    int CursorCard() const { return cursorCard_; }
    bool IsReadyToPlay() const { return readyToPlay_; }

protected:
    void OnFirstActive() override;
    void OnEnable() override;
    void Update() override;

private:
    ModelMergeGame& Model();
    void Build();
    void PutCursor(int card);
    void OnRevealEnd();
    void OnTapToPlay();

    MergeWorldRules::MapPlace place_;
    int cursorCard_ = 0;
    bool runPending_ = false;
    bool readyToPlay_ = false;
};

}  // namespace qb
