#pragma once

#include <optional>
#include <vector>

#include "core/SingletonComponent.h"
#include "drawing/AcceptanceRule.h"
#include "drawing/DrawResult.h"
#include "drawing/ImageSetModel.h"
#include "drawing/StageExtras.h"
#include "engine/Rect.h"
#include "engine/RoutineScheduler.h"
#include "engine/Signal.h"
#include "engine/Vec2.h"
#include "engine/observable/Subscription.h"
#include "engine/observable/SubscriptionBag.h"

#include <cstdint>
#include <map>

namespace engine {
class Button;
class GameObject;
class ParticleBurst;
class Text;
}  // namespace engine

namespace qb {

class DiamondAnimator;
class HintBtn;
class ImageSet;
class PresentProgress;

// Runs the drawing puzzle from level to level: sets up the stage of the current level, judges
// the player's strokes, shows the solved picture, pays coins (ten times after a rewarded ad),
// offers the hint, paces interstitials and moves the present bar.
//
// Playing -(accepted stroke)-> Solved -(1 s)-> Next offered -(next / ten times)-> Paying
// -(coins landed + 0.2 s)-> Interstitial check -> Playing the next level.
class StageManager : public SingletonComponent<StageManager> {
public:
    static constexpr int HINT_ANIM_WC = 2;
    static constexpr int stageAddCoin = 10;
    static constexpr int kAdCoinFactor = 10;
    static constexpr int kFreeHintLevels = 4;
    static constexpr float kNextButtonDelay = 1.0f;
    static constexpr float kSkinPanelDelay = 0.9f;
    static constexpr float kAfterCoinsDelay = 0.2f;

    // Raised when the player leaves a solved stage.
    static engine::Signal<>& OnComplete();
    static StageManager* Singleton() { return Instance(); }

    // Scene parts (set by the screen builder; each optional).
    engine::Text* _dayText = nullptr;
    std::vector<engine::ParticleBurst*> _crackers;
    float correctRateBorder = AcceptanceRule::kDefaultCorrectRateBorder;
    engine::Button* _btnNext = nullptr;
    engine::Button* _btnNextAds = nullptr;
    engine::GameObject* nextAdsDiamondImage = nullptr;
    HintBtn* _btnHint = nullptr;
    int stageId = 0;
    bool stageDebug = false;
    int rateLevel = 4;
    PresentProgress* _progress = nullptr;
    engine::GameObject* _hintBtnHead = nullptr;
    DiamondAnimator* _dAnim = nullptr;
    engine::Text* _totalCoinText = nullptr;
    engine::Text* _addCoinText = nullptr;
    engine::Vec2 nextLevelAdsButtonPos{0, 0};
    engine::Vec2 nextLevelAdsButtonPosDefault{0, 0};

    void SetExtras(StageExtras extras) { extras_ = std::move(extras); }
    const StageExtras& Extras() const { return extras_; }

    // One-time set-up once the stage content exists.
    void Init(std::vector<ImageSetModel> models, ImageSet* targetImageSet);
    // Sets up `currentLevel` (1-based).
    void Init(int currentLevel);
    void NextStage(bool isAd);
    void ShowInterstitialIfNeed();
    void InitNext();
    bool IsSuccess(const ImageSet& imageSet, const DrawResult& result) const;
    void Succeed(ImageSet& imageSet);
    void ShowNextBtn();
    void ShowSkinGetPanelIfNeed(int level);
    int GetStageIdFromLevel(int level) const;
    void SetDayText(int level);
    void OnHint();

    std::vector<ImageSetModel>& ImageSetModelList() { return imageSetModels; }
    ImageSet* CurrentImageSet() const { return _targetImageSet; }
    // The model of `stageId`; nullptr when there is none.
    const ImageSetModel* CurrentImageSetModel() const;

    int CurrentLevel() const { return _currentLevel; }
    int WrongCount() const { return _wrongCount; }
    bool IsSucceeded() const { return isSucceeded; }
    // The last stroke's verdict (for tools and tests).
    AcceptanceRule::Verdict LastVerdict() const { return lastVerdict_; }

protected:
    void SingletonAwake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnDrawEnd(const DrawResult& result);
    void WireButtons();
    void SetNextButtonsInteractable(bool interactable);
    void ShowHintAnswer();
    void ScheduleHintShake();
    void RefreshProgress();
    void ShowBothNextButtons(bool tenTimes);
    // The letters of the caption on show, which the flying coins keep clear of: as the
    // renderer lays them out, or the caption's whole box when there is no renderer to ask.
    std::optional<engine::Rect> CaptionRect() const;
    void ListenToExtras();
    void ListenToRemoteValues();
    void OnRemoteValues();

    ImageSet* _targetImageSet = nullptr;
    std::vector<ImageSetModel> imageSetModels;
    std::map<int, std::size_t> _imageSetModelDic;  // Id -> index in imageSetModels
    int _wrongCount = 0;
    bool isSucceeded = false;
    int _currentLevel = 1;
    int dayTextLang_ = 0;  // the language index the level label was last written in
    engine::RoutineHandle _hintAnimDelayHandle;
    engine::RoutineHandle nextButtonHandle_;
    engine::RoutineHandle skinPanelHandle_;
    engine::RoutineHandle afterCoinsHandle_;
    engine::SubscriptionBag subscriptions_;
    engine::Subscription animEnd_;
    StageExtras extras_;
    bool inited_ = false;
    bool buttonsWired_ = false;
    bool hintUsed_ = false;
    AcceptanceRule::Verdict lastVerdict_ = AcceptanceRule::Verdict::Accepted;
};

}  // namespace qb
