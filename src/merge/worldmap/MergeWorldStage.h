#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class ModelMergeGame;
struct ModelMergeLvSetting;

// One stage card of the world map: the stage's goal picture (a silhouette for later stages,
// grey for the current one with its progress, in colour with a check for finished ones), and
// the reveal it plays when the stage becomes the current one.
class MergeWorldStage : public engine::Component {
public:
    static constexpr const char* kRunTrigger = "run";

    engine::Animator* _animator = nullptr;
    std::vector<engine::GameObject*> _newAnimObjs;
    engine::Text* _parText = nullptr;
    engine::Image* _parImage = nullptr;
    engine::Image* _goalObjectImage = nullptr;
    engine::GameObject* _nowObj = nullptr;
    engine::GameObject* _checkObj = nullptr;
    std::function<void()> onAnimEnd;

    // Card `stageLv` (from 1) of a world whose current card is `nowStageLv`. The setting's goal
    // picture is taken from the model's goal list.
    void SetData(int stageLv, int nowStageLv, ModelMergeLvSetting& setting, ModelMergeGame& model,
                 bool isComplete);
    // Plays the reveal; `animEnd` runs once it has ended.
    void Complete(std::function<void()> animEnd);
    // The reveal has ended.
    void OnAnimEnd();

    int StageLv() const { return stageLv_; }
    bool IsRunning() const { return running_; }

protected:
    void Update() override;

private:
    int stageLv_ = 0;
    bool running_ = false;
    int runFrames_ = 0;
};

}  // namespace qb
