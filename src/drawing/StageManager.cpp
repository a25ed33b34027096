/*
 * Carries each level from set-up through stroke judging, payment and the interstitial check to the
 * next set-up. Init with the stage models runs first: it wires the buttons, sets up the first
 * level and subscribes to the line drawer. Strokes then reach OnDrawEnd, an accepted one leads to
 * Succeed, and timers and button taps take it on through ShowNextBtn, NextStage and
 * ShowInterstitialIfNeed to InitNext. The steps share _currentLevel, which already names the next
 * level once a stage is solved. Delayed steps are kept in handles so that Init(int) can cancel
 * them when the level changes early.
 */
#include "drawing/StageManager.h"

#include <algorithm>

#include "ads/IAdManager.h"
#include "ads/InterstitialTimer.h"
#include "ads/RewardIntegrator.h"
#include "analytics/FirebaseEventSender.h"
#include "analytics/GameAnalyticsEventSender.h"
#include "config/RemoteConfigDataStoreBase.h"
#include "core/prefs/ClearedStageLevel.h"
#include "core/prefs/PrefsCounter.h"
#include "drawing/DiamondAnimator.h"
#include "drawing/GlobalConfig.h"
#include "drawing/HintBtn.h"
#include "drawing/ImageSet.h"
#include "drawing/LineDrawer.h"
#include "drawing/PresentProgress.h"
#include "drawing/StageRemoteValues.h"
#include "drawing/StrokeEcho.h"
#include "drawing/TotalCoinObserver.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/Text.h"
#include "localization/Localizer.h"

namespace qb {

// The signal is held by the current RunContext under a type that only this function can name, so
// listeners and the emitter must both come through here, within the same context.
engine::Signal<>& StageManager::OnComplete() {
    struct Completions {
        engine::Signal<> signal;
    };
    return engine::RunContext::Current().Get<Completions>().signal;
}

void StageManager::SingletonAwake() {}

// The subscribed lambdas hold a bare `this`, so they are dropped here. animEnd_ is separate from
// the bag because each payment replaces it.
void StageManager::OnDestroy() {
    subscriptions_.Clear();
    animEnd_.Dispose();
}

void StageManager::Init(std::vector<ImageSetModel> models, ImageSet* targetImageSet) {
    imageSetModels = std::move(models);
    _targetImageSet = targetImageSet;
    stageDebug = false;
    // Read before ShowBothNextButtons can move the button; it is the place the button returns to
    // when the ten-times offer is not shown.
    if (_btnNext)
        nextLevelAdsButtonPosDefault = _btnNext->Object().Transform().anchoredPosition;

    if (TotalCoinObserver* coins = TotalCoinObserver::Singleton()) {
        subscriptions_ += coins->Coin.Subscribe([this](const int& coin) {
            if (_totalCoinText)
                _totalCoinText->text = std::to_string(coin);
        });
    } else {
        engine::Log::Error("StageManager: no coin counter in the scene; coins are not shown");
    }

    // Maps ids to indices, and must be filled before the first level is set up, because
    // GetStageIdFromLevel looks ids up here. With ids 3, 5, 3 the map holds 3 -> 0 and 5 -> 1;
    // emplace refuses the third entry, which is logged.
    _imageSetModelDic.clear();
    for (std::size_t i = 0; i < imageSetModels.size(); ++i)
        if (!_imageSetModelDic.emplace(imageSetModels[i].Id, i).second)
            engine::Log::Error("StageManager: stage id " + std::to_string(imageSetModels[i].Id) +
                               " is defined twice; the first definition is used");

    if (_btnHint)
        _btnHint->Object().SetActive(false);
    if (IAdManager* ads = IAdManager::Instance())
        ads->ShowBanner();
    if (InterstitialTimer* timer = InterstitialTimer::Instance())
        timer->StartTimer();
    WireButtons();

    inited_ = true;
    // With 6 levels recorded as cleared, play starts on level 7; with none, on level 1.
    _currentLevel = PrefsCounter::Sum(ClearedStageLevel::Value(), 1);
    Init(_currentLevel);
    if (extras_.showRoomOpenBtnIfNeed)
        extras_.showRoomOpenBtnIfNeed();

    if (LineDrawer* drawer = LineDrawer::Singleton())
        subscriptions_ +=
            drawer->OnDrawEnd().Subscribe([this](const DrawResult& r) { OnDrawEnd(r); });
    else
        engine::Log::Error("StageManager: no line drawer in the scene; strokes are not judged");
    ListenToExtras();
    ListenToRemoteValues();
}

// Values fetched before this point were there for the first level's set-up, so only a fetch still
// to come needs a listener.
void StageManager::ListenToRemoteValues() {
    RemoteConfigDataStoreBase* source = RemoteConfigDataStoreBase::Instance();
    if (source && !source->IsAlreadyFetched())
        subscriptions_ += source->OnFetched.Subscribe([this] { OnRemoteValues(); });
}

// Init(int) resets all three conditions, so together they describe the present level only. The
// isSucceeded test matters most: after a solve _currentLevel is one higher, and setting it up here
// would jump past the coins and the next button.
void StageManager::OnRemoteValues() {
    // The first level was set up with the defaults; when the fetched values arrive before the
    // player touched it, set it up again so it follows them (stage order, present cycle).
    // A level already drawn on, hinted or solved stays as it is.
    if (!isSucceeded && _wrongCount == 0 && !hintUsed_)
        Init(_currentLevel);
}

void StageManager::ListenToExtras() {
    // The list's first row sends 0, which is level 1. A choice goes straight to set-up, while a
    // finished mini-game takes the same way on as a paid stage, through the interstitial check.
    subscriptions_ +=
        extras_.levelListClicks.Subscribe([this](const int& itemId) { Init(itemId + 1); });
    subscriptions_ += extras_.miniGameFinished.Subscribe(
        [this](const engine::Unit&) { ShowInterstitialIfNeed(); });
}

// Runs its body once. A second listener on the same button would call NextStage twice for one tap
// and pay the coins twice.
void StageManager::WireButtons() {
    if (buttonsWired_)
        return;
    buttonsWired_ = true;
    if (_btnNext)
        _btnNext->onClick.AddListener([this] { NextStage(false); });
    // The ad reports back later, perhaps when this object is gone, hence WhileAlive in place of a
    // bare `this`.
    if (_btnNextAds)
        _btnNextAds->onClick.AddListener([this] {
            // The bonus is paid whatever the ad's outcome.
            if (RewardIntegrator* ads = RewardIntegrator::Instance())
                ads->ShowReward(engine::WhileAlive(
                    this, [](StageManager& stage, bool) { stage.NextStage(true); }));
            else
                NextStage(true);
        });
    if (_btnHint)
        _btnHint->OnClickAsObservable([this] { OnHint(); });
}

// May be called in any phase: at start, from the level list in the middle of a payment, or after
// an interstitial. It therefore undoes whatever the previous level left behind, timers included,
// before it shows the new stage.
void StageManager::Init(int currentLevel) {
    if (currentLevel < 1) {
        engine::Log::Error("StageManager: level " + std::to_string(currentLevel) +
                           " does not exist; level 1 is set up instead");
        currentLevel = 1;
    }
    _currentLevel = currentLevel;
    if (RewardIntegrator* ads = RewardIntegrator::Instance())
        ads->SetNotificationAdState(false);
    if (_addCoinText)
        _addCoinText->text = "+ " + std::to_string(stageAddCoin);
    isSucceeded = false;
    _wrongCount = 0;
    hintUsed_ = false;
    // Succeed may have scheduled the next button a moment ago; left running, it would appear over
    // an unsolved level.
    nextButtonHandle_.Cancel();
    // A level chosen while coins were still flying: the flight's end must not set up another.
    animEnd_.Dispose();
    afterCoinsHandle_.Cancel();
    // NextStage switches the buttons off, and the delayed step that switches them on again may
    // just have been cancelled, so it is done here as well.
    SetNextButtonsInteractable(true);
    skinPanelHandle_.Cancel();

    // The pointer shows on the last free level only, level 4. The ad badge below starts at level
    // 5, matching the test in OnHint.
    if (_hintBtnHead)
        _hintBtnHead->SetActive(_currentLevel == kFreeHintLevels);
    if (_btnNext)
        _btnNext->Object().SetActive(false);
    if (_btnNextAds)
        _btnNextAds->Object().SetActive(false);
    if (_btnHint) {
        _btnHint->Object().SetActive(true);
        _btnHint->ResetAnimation();
        _btnHint->ShowAdBadge(_currentLevel > kFreeHintLevels);
    }
    // In debug mode the stageId already set is kept, whatever the level.
    if (!stageDebug)
        stageId = GetStageIdFromLevel(_currentLevel);
    SetDayText(_currentLevel);

    const ImageSetModel* model = CurrentImageSetModel();
    if (_targetImageSet && model) {
        _targetImageSet->debugMode = stageDebug;
        _targetImageSet->Init(*model);
        // With 30 authored stages this passes true up to level 30 and false from level 31 on.
        _targetImageSet->SetNavigationActiveIfNeed(static_cast<int>(imageSetModels.size()) >=
                                                   _currentLevel);
        _targetImageSet->Object().SetActive(true);
        // The solved picture, and the next level's pictures the page turn uncovers, are
        // rasterised ahead while this level is played.
        _targetImageSet->PrefetchPictures(model->Id);
        // A debug stage is not derived from the level, so there is no next picture to work out for
        // it.
        if (!stageDebug)
            _targetImageSet->PrefetchPictures(GetStageIdFromLevel(_currentLevel + 1));
    } else {
        engine::Log::Error("StageManager: level " + std::to_string(_currentLevel) +
                           " has no stage to show");
    }
    for (engine::ParticleBurst* cracker : _crackers)
        if (cracker)
            cracker->Clear();
    ScheduleHintShake();
    RefreshProgress();
}

// Shakes the hint button once if the level is still unsolved after the remote delay; Succeed
// cancels it. A delay of zero or less turns this reminder off. The shake after repeated misses in
// OnDrawEnd does not depend on it.
void StageManager::ScheduleHintShake() {
    _hintAnimDelayHandle.Cancel();
    const float delay = StageRemoteValues::HintAnimationDelay();
    if (delay > 0 && _btnHint)
        _hintAnimDelayHandle = Invoke(delay, [this] {
            if (_btnHint)
                _btnHint->Shake();
        });
}

void StageManager::RefreshProgress() {
    if (!_progress)
        return;
    // Hiding the bar also keeps Succeed from advancing it, since Succeed tests ActiveSelf first.
    if (extras_.isUnlockCompleted && extras_.isUnlockCompleted()) {
        _progress->Object().SetActive(false);
        return;
    }
    _progress->Object().SetActive(true);
    _progress->SetCurrentPhaseFromLevelBefore(_currentLevel);
    if (extras_.nextSkinGiftSprite)
        _progress->SetGoalImage(extras_.nextSkinGiftSprite());
}

// Levels run through the remote id list and start over at its end. With ids 7, 3, 9, level 5 has
// index 4, and 4 % 3 = 1 gives id 3. If no stage has that id, the authored list is used in the
// same way: with 10 stages, level 5 is the fifth. A level below 1 counts as 1, and 0 is returned
// when no stage is defined.
int StageManager::GetStageIdFromLevel(int level) const {
    const std::vector<int> ids = StageRemoteValues::StageIdList();
    const int index = std::max(level, 1) - 1;
    if (!ids.empty()) {
        const int id = ids[static_cast<std::size_t>(index) % ids.size()];
        if (_imageSetModelDic.count(id))
            return id;
    } else {
        engine::Log::Error(
            "StageManager: the remote stage list is empty; levels follow the "
            "authored stages");
    }
    if (imageSetModels.empty()) {
        engine::Log::Error("StageManager: no stage is defined");
        return 0;
    }
    return imageSetModels[static_cast<std::size_t>(index) % imageSetModels.size()].Id;
}

// The pointer leads into imageSetModels, so it holds only until that vector is changed. The map
// stores positions, so reordering the vector would also make ids find the wrong stage.
const ImageSetModel* StageManager::CurrentImageSetModel() const {
    auto it = _imageSetModelDic.find(stageId);
    return it == _imageSetModelDic.end() ? nullptr : &imageSetModels[it->second];
}

// The language is noted even without a label; otherwise Update would call this again on every
// frame after a language change.
void StageManager::SetDayText(int level) {
    dayTextLang_ = Localizer::LangKind();
    if (_dayText)
        _dayText->text = GlobalConfig::DayLabel(level);
}

void StageManager::Update() {
    // The label follows a change of the language index as the keyed texts do.
    if (dayTextLang_ != Localizer::LangKind())
        SetDayText(_currentLevel);
}

// Judges by the same border and ranges as OnDrawEnd but changes nothing, so it can be called at
// any time.
bool StageManager::IsSuccess(const ImageSet& imageSet, const DrawResult& result) const {
    return AcceptanceRule::IsSuccess(result, correctRateBorder, imageSet.DistanceRange,
                                     imageSet.WidthRange, imageSet.HeightRange);
}

void StageManager::OnDrawEnd(const DrawResult& result) {
    // Strokes drawn on a solved stage are ignored, so one level cannot be cleared, recorded and
    // counted up twice.
    if (isSucceeded || !_targetImageSet || !CurrentImageSetModel())
        return;
    lastVerdict_ = AcceptanceRule::Check(result, correctRateBorder, _targetImageSet->DistanceRange,
                                         _targetImageSet->WidthRange, _targetImageSet->HeightRange);
    engine::Log::Info("stroke on level " + std::to_string(_currentLevel) + ": " +
                      DrawResultToString(result) + " -> " + AcceptanceRule::Name(lastVerdict_));
    LineDrawer* drawer = LineDrawer::Instance();
    StrokeEcho* echo = drawer ? drawer->_echo : nullptr;
    if (lastVerdict_ == AcceptanceRule::Verdict::Accepted) {
        if (echo)
            echo->Accept();
        Succeed(*_targetImageSet);
        isSucceeded = true;
        // Raised only after Succeed, which records and reports the level just solved. From here on
        // _currentLevel is the level to play next: after solving level 5 it is 6.
        _currentLevel = PrefsCounter::Sum(_currentLevel, 1);
        return;
    }
    // A clear, short answer to a miss: the stroke shakes off in red, a soft sound, a tap.
    if (echo)
        echo->Miss();
    if (extras_.playSound)
        extras_.playSound("miss");
    if (extras_.hapticImpact)
        extras_.hapticImpact();
    ++_wrongCount;
    // With HINT_ANIM_WC at 2 the first miss is only counted; the second and each later one shake
    // the button.
    if (_wrongCount >= HINT_ANIM_WC && _btnHint)
        _btnHint->Shake();
}

// Shows the solved state at once and leaves the rest to `completion`, which starts the wait for
// the next button. On a first clear the story comes before it, and the present check after it; a
// replayed level goes directly to the wait.
void StageManager::Succeed(ImageSet& imageSet) {
    _hintAnimDelayHandle.Cancel();
    if (_btnHint)
        _btnHint->Object().SetActive(false);
    // The pointer teaches the hint button; it goes with it.
    if (_hintBtnHead)
        _hintBtnHead->SetActive(false);
    imageSet.SetImageAfter();
    if (_progress && _progress->Object().ActiveSelf())
        _progress->SetCurrentPhaseComplete();
    for (engine::ParticleBurst* cracker : _crackers)
        if (cracker)
            cracker->Emit(cracker->emitCount);

    const std::string& stageName = imageSet.Title();
    if (FirebaseEventSender* sender = FirebaseEventSender::Instance())
        sender->PostLevelEnd(_currentLevel, stageName, stageId);
    if (GameAnalyticsEventSender* sender = GameAnalyticsEventSender::Instance())
        sender->PostLevelEnd(_currentLevel, stageName, stageId);

    std::function<void()> completion = [this] {
        if (extras_.hapticImpact)
            extras_.hapticImpact();
        nextButtonHandle_ = Invoke(kNextButtonDelay, [this] { ShowNextBtn(); });
    };
    if (ClearedStageLevel::Value() < _currentLevel) {
        // Recorded before the story starts. ShowNextBtn later reads this record, not
        // _currentLevel, to choose what to offer.
        ClearedStageLevel::SetValue(_currentLevel);
        // Copied because the story may end after OnDrawEnd has raised _currentLevel; the present
        // check needs the level that was cleared.
        const int cleared = _currentLevel;
        completion = [this, completion, cleared] {
            completion();
            ShowSkinGetPanelIfNeed(cleared);
        };
        if (extras_.miniStoryView)
            extras_.miniStoryView(completion);
        else
            completion();
    } else {
        completion();
    }
}

void StageManager::ShowSkinGetPanelIfNeed(int level) {
    if (!_progress || !_progress->IsPresentPhase(level))
        return;
    // Both hooks are needed before either is called: preparing may unlock the skin at once, and
    // without the second hook the player would never see it.
    if (!extras_.prepareSkinGetPanel || !extras_.showSkinGetPanel)
        return;  // no pen skins in this build
    if (extras_.isUnlockCompleted && extras_.isUnlockCompleted())
        return;
    extras_.prepareSkinGetPanel();
    // Starts together with the next button's wait, so the panel opens at 0.9 s, just ahead of the
    // button at 1 s.
    skinPanelHandle_ = Invoke(kSkinPanelDelay, [this] {
        if (extras_.showSkinGetPanel)
            extras_.showSkinGetPanel();
    });
}

// Both offers go by the highest recorded clear, so replaying level 2 with 4 cleared calls the
// rating hook again. A remote value of -1 turns the ten-times button off; a value of 3 offers it
// once level 3 is cleared.
void StageManager::ShowNextBtn() {
    const int cleared = ClearedStageLevel::Value();
    if (cleared == rateLevel && extras_.showRatingPanel)
        extras_.showRatingPanel();
    const int firstTenTimes = StageRemoteValues::Clear10xAdsFirstShow();
    ShowBothNextButtons(firstTenTimes != -1 && cleared >= firstTenTimes);
}

void StageManager::ShowBothNextButtons(bool tenTimes) {
    if (_btnNext) {
        _btnNext->Object().SetActive(true);
        _btnNext->Object().Transform().anchoredPosition =
            tenTimes ? nextLevelAdsButtonPos : nextLevelAdsButtonPosDefault;
    }
    if (_btnNextAds)
        _btnNextAds->Object().SetActive(tenTimes);
}

void StageManager::SetNextButtonsInteractable(bool interactable) {
    if (_btnNext)
        _btnNext->interactable = interactable;
    if (_btnNextAds)
        _btnNextAds->interactable = interactable;
}

// Pays for the solved stage, then moves on. A plain tap adds 10 coins in one move; the ad button
// adds 10 * 10 = 100 in ten, so 250 becomes 350. The buttons go off first, so a second tap during
// the flight cannot pay again.
void StageManager::NextStage(bool isAd) {
    OnComplete().Emit();
    SetNextButtonsInteractable(false);
    TotalCoinObserver* coins = TotalCoinObserver::Singleton();
    const int prev = coins ? coins->Coin.Value() : 0;
    const int amount = isAd ? stageAddCoin * kAdCoinFactor : stageAddCoin;
    const int moveNum = isAd ? kAdCoinFactor : 1;
    auto afterCoins = [this] {
        afterCoinsHandle_ = Invoke(kAfterCoinsDelay, [this] {
            SetNextButtonsInteractable(true);
            ShowInterstitialIfNeed();
        });
    };
    if (!_dAnim) {
        // Without an animator the new total is written directly, and the flow continues after the
        // same short delay.
        if (coins)
            coins->Coin.SetValue(PrefsCounter::Sum(prev, amount));
        afterCoins();
        return;
    }
    if (isAd && nextAdsDiamondImage)
        _dAnim->startPos = engine::ScreenPlacement::PivotOf(*nextAdsDiamondImage);
    else
        _dAnim->ResetStartPos();
    // Subscribed before PlayAnimation so that the end is not missed, however soon it comes.
    // First() limits it to one call, and the assignment replaces the subscription of an earlier
    // payment.
    animEnd_ =
        _dAnim->OnAnimEnd().First().Subscribe([afterCoins](const engine::Unit&) { afterCoins(); });
    // Each coin step taps the device like the flow's other pulses.
    _dAnim->hapticImpact = extras_.hapticImpact;
    _dAnim->playSound = extras_.playSound;
    _dAnim->avoid = CaptionRect();
    _dAnim->PlayAnimation(prev, PrefsCounter::Sum(prev, amount), moveNum,
                          isAd ? CoinFlightStyle::TenTimes() : CoinFlightStyle::Plain());
}

// The solved picture's caption is tried first, then the one before it; the first that is active
// decides. A caption with no letters gives its box, and nullopt means there is nothing to avoid.
std::optional<engine::Rect> StageManager::CaptionRect() const {
    if (!_targetImageSet)
        return std::nullopt;
    for (const engine::GameObject* caption :
         {_targetImageSet->telopAfter, _targetImageSet->telopBefore})
        if (caption && caption->ActiveInHierarchy()) {
            const auto* text = caption->GetComponent<engine::Text>();
            engine::Renderer* renderer = engine::Engine::Current().GetRenderer();
            if (text && renderer && !text->text.empty())
                return text->DrawnRect(*renderer);
            return caption->Transform().ScreenRect();
        }
    return std::nullopt;
}

// With a first show of 5, a player with 4 levels cleared goes straight on, and one with 5 reaches
// the ad call. After a solve _currentLevel is already the next level, so the ad call gets
// _currentLevel - 1, the one just played.
void StageManager::ShowInterstitialIfNeed() {
    if (ClearedStageLevel::Value() < StageRemoteValues::InterstitialFirstShow()) {
        InitNext();
        return;
    }
    if (RewardIntegrator* ads = RewardIntegrator::Instance())
        ads->ShowInterstitial(
            engine::WhileAlive(this, [](StageManager& stage) { stage.InitNext(); }),
            _currentLevel - 1);
    else
        InitNext();
}

// Does not raise the level, since OnDrawEnd did so at the solve. Reached with an unsolved level,
// it sets that same level up afresh.
void StageManager::InitNext() {
    // First, while the solved stage is still on screen: the turn takes its picture.
    if (extras_.turnPage)
        extras_.turnPage();
    Init(_currentLevel);
    if (extras_.showRoomOpenBtnIfNeed)
        extras_.showRoomOpenBtnIfNeed();
}

void StageManager::OnHint() {
    // Set before the ad starts, so remote values that arrive while it plays do not set the level
    // up again.
    hintUsed_ = true;
    if (_currentLevel <= kFreeHintLevels) {
        ShowHintAnswer();
        return;
    }
    // The hint is given whatever the ad's outcome.
    if (RewardIntegrator* ads = RewardIntegrator::Instance())
        ads->ShowReward(
            engine::WhileAlive(this, [](StageManager& stage, bool) { stage.ShowHintAnswer(); }));
    else
        ShowHintAnswer();
}

// Hiding the button limits the hint to one per level; Init(int) brings it back.
void StageManager::ShowHintAnswer() {
    if (_targetImageSet)
        _targetImageSet->ShowAnswerLine();
    if (_btnHint)
        _btnHint->Object().SetActive(false);
}

}  // namespace qb
