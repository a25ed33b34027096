/*
 * Declares the tunable values of the game as members that readers access directly through
 * Instance(). The base class drives them: its Awake calls InitValue, and after a successful fetch
 * and activation it calls ApplyValues. The base keeps plain pointers to registered values, so the
 * members must stay in place for as long as the store does.
 */
#pragma once

#include "config/RemoteConfigDataStoreBase.h"

namespace qb {

// The drawing-mode, ad and notification tuning values, with their code defaults.
class RemoteConfigDataStore : public RemoteConfigDataStoreBase {
public:
    // Hides the base accessor of the same name, so calls made through this class give the derived
    // type and its fields.
    static RemoteConfigDataStore* Instance();
    // The default level -> stage order (200 stage ids).
    static const std::vector<int>& DefaultStageIdList();

    RemoteConfigDataString FirstOpenEventName;
    RemoteConfigDataInt InterstitialFirstShow;
    RemoteConfigDataFloat InterstitialInterval;
    RemoteConfigDataFloat RoomBtnFirstShow;
    RemoteConfigDataListInt ConversionPlayTimes;
    RemoteConfigDataListInt StageIdList;
    RemoteConfigDataListInt PushTextNumberList;
    RemoteConfigDataListInt PushHourList;
    RemoteConfigDataInt PushTimeDecreasing;
    RemoteConfigDataBool IsGifAniBeforeActive;
    RemoteConfigDataBool IsGifAniAfterActive;
    RemoteConfigDataString OurNewAppGifURL;
    RemoteConfigDataString OurNewAppStoreURL;
    RemoteConfigDataString OurNewAppName;
    RemoteConfigDataBool IsOurNewAppClipVisible;
    RemoteConfigDataFloat HintAnimationDelay;
    RemoteConfigDataBool IsChangingPresentBoxToNextSkin;
    RemoteConfigDataInt RoomTypeIndex;
    RemoteConfigDataString PushIcon;
    RemoteConfigDataInt SkinProgressCount;
    RemoteConfigDataBool VibrationWithDraw;
    RemoteConfigDataBool BgmDefaultON;
    RemoteConfigDataInt RoomRewardBtnPattern;
    RemoteConfigDataInt RoomCost;
    RemoteConfigDataInt RoomCostUp;
    RemoteConfigDataInt Clear10xAdsFirstShow;
    RemoteConfigDataBool GetPenWithAd;
    RemoteConfigDataListInt PaintMiniGameLevels;
    RemoteConfigDataInt InkSelectUIFirstShow;
    RemoteConfigDataInt MiniGameBtnFirstShow;
    RemoteConfigDataListInt MiniGameBtnShow;
    RemoteConfigDataInt MiniGameBtnShowSpan;
    RemoteConfigDataListInterstitialTime InterstitialIntervalList;
    RemoteConfigDataInt NoAdPopUpShowLevel;
    RemoteConfigDataBool HasMiniStory;
    RemoteConfigDataListInt MiniStoryProgressFillCnt;

protected:
    // Runs before the first fetch is scheduled; a value left unregistered here is missing from the
    // defaults and from the base's apply pass.
    void InitValue() override;
    // Called by the base before it marks the fetch as done and raises OnFetched, so listeners find
    // the values already updated.
    void ApplyValues() override;

private:
    void SendFirstOpenEventOnce();
};

}  // namespace qb
