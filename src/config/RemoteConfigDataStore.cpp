#include "config/RemoteConfigDataStore.h"

#include <algorithm>

#include "config/GameLinks.h"
#include "core/GameStores.h"
#include "engine/Log.h"
#include "platform/PlatformServices.h"

namespace qb {
namespace {

constexpr const char* kFirstOpenSentKey = "FirstOpenEventName";

std::optional<std::string> AtLeastOne(const int& v) {
    if (v < 1)
        return std::string("must be at least 1");
    return std::nullopt;
}

std::optional<std::string> AllAtLeastOne(const std::vector<int>& v) {
    if (std::any_of(v.begin(), v.end(), [](int x) { return x < 1; }))
        return std::string("every entry must be at least 1");
    return std::nullopt;
}

std::vector<int> BuildDefaultStageIds() {
    std::vector<int> ids = {1,  2,  3,  47, 19,  21, 39, 75,  51,  4,   58,  43, 5,  6,  74, 89, 84,
                            48, 76, 8,  23, 25,  32, 36, 104, 45,  49,  18,  60, 54, 7,  38, 46, 50,
                            56, 57, 59, 63, 64,  66, 73, 79,  81,  31,  30,  24, 41, 27, 65, 78, 82,
                            83, 87, 90, 91, 95,  96, 97, 99,  102, 101, 100, 98, 93, 92, 86, 80, 72,
                            70, 68, 62, 40, 103, 34, 37, 77,  69,  67,  26,  94, 12, 9};
    for (int id = 107; id <= 112; ++id)
        ids.push_back(id);
    ids.push_back(114);
    ids.push_back(115);
    for (int id = 117; id <= 200; ++id)
        ids.push_back(id);
    for (int id : {16, 20, 71, 61, 52, 53,  22,  55, 42, 105, 10, 13, 106,
                   29, 14, 44, 17, 28, 113, 116, 88, 85, 11,  15, 35, 33})
        ids.push_back(id);
    return ids;
}

}  // namespace

RemoteConfigDataStore* RemoteConfigDataStore::Instance() {
    return dynamic_cast<RemoteConfigDataStore*>(RemoteConfigDataStoreBase::Instance());
}

const std::vector<int>& RemoteConfigDataStore::DefaultStageIdList() {
    static const std::vector<int> ids = BuildDefaultStageIds();
    return ids;
}

void RemoteConfigDataStore::InitValue() {
    FirstOpenEventName.Init("FirstOpenEventName", "None");
    Register(FirstOpenEventName);
    InterstitialFirstShow.Init("InterstitialFirstShow", 4);
    Register(InterstitialFirstShow);
    InterstitialInterval.Init("InterstitialInterval", 18.0f);
    Register(InterstitialInterval);
    RoomBtnFirstShow.Init("RoomBtnFirstShow", 31.0f);
    Register(RoomBtnFirstShow);
    ConversionPlayTimes.InitList("ConversionPlayTimes", {5, 10, 15, 20, 30, 40});
    Register(ConversionPlayTimes);
    StageIdList.Check = AllAtLeastOne;  // stage ids are 1-based
    StageIdList.InitList("StageIdList", DefaultStageIdList());
    Register(StageIdList);
    PushTextNumberList.Check = AllAtLeastOne;  // 1-based text numbers
    PushTextNumberList.InitList("PushTextNumberList", {6, 5, 7, 1, 2, 3, 4, 6, 7, 8});
    Register(PushTextNumberList);
    PushHourList.InitList("PushHourList", {12, 24, 48, 72, 96, 120, 144, 168});
    Register(PushHourList);
    PushTimeDecreasing.Init("PushTimeDecreasing", 6);
    Register(PushTimeDecreasing);
    IsGifAniBeforeActive.Init("IsGifAniBeforeActive", false);
    Register(IsGifAniBeforeActive);
    IsGifAniAfterActive.Init("IsGifAniAfterActive", false);
    Register(IsGifAniAfterActive);
    OurNewAppGifURL.Init("OurNewAppGifURL", GameLinks::PromotedAppGif());
    Register(OurNewAppGifURL);
    OurNewAppStoreURL.Init("OurNewAppStoreURL", GameLinks::StorePage());
    Register(OurNewAppStoreURL);
    OurNewAppName.Init("OurNewAppName", "Quillbrook");
    Register(OurNewAppName);
    IsOurNewAppClipVisible.Init("IsOurNewAppClipVisible", false);
    Register(IsOurNewAppClipVisible);
    HintAnimationDelay.Init("HintAnimationDelay", 3.0f);
    Register(HintAnimationDelay);
    IsChangingPresentBoxToNextSkin.Init("IsChangingPresentBoxToNextSkin", false);
    Register(IsChangingPresentBoxToNextSkin);
    RoomTypeIndex.Init("RoomTypeIndex", 0);
    Register(RoomTypeIndex);
    PushIcon.Init("PushIcon", "icon_s");
    Register(PushIcon);
    SkinProgressCount.Check = AtLeastOne;  // a divisor of the present progress
    SkinProgressCount.Init("SkinProgressCount", 10);
    Register(SkinProgressCount);
    VibrationWithDraw.Init("VibrationWithDraw", false);
    Register(VibrationWithDraw);
    BgmDefaultON.Init("BgmDefaultON", false);
    Register(BgmDefaultON);
    RoomRewardBtnPattern.Init("RoomRewardBtnPattern", 1);
    Register(RoomRewardBtnPattern);
    RoomCost.Init("RoomCost", 100);
    Register(RoomCost);
    RoomCostUp.Init("RoomCostUp", 100);
    Register(RoomCostUp);
    Clear10xAdsFirstShow.Init("Clear10xAdsFirstShow", 3);
    Register(Clear10xAdsFirstShow);
    GetPenWithAd.Init("GetPenWithAd", false);
    Register(GetPenWithAd);
    PaintMiniGameLevels.InitList("PaintMiniGameLevels", {5, 15, 25, 35, 45});
    Register(PaintMiniGameLevels);
    InkSelectUIFirstShow.Init("InkSelectUIFirstShow", 5);
    Register(InkSelectUIFirstShow);
    MiniGameBtnFirstShow.Init("MiniGameBtnFirstShow", 5);
    Register(MiniGameBtnFirstShow);
    MiniGameBtnShow.InitList("MiniGameBtnShow", {5, 10});
    Register(MiniGameBtnShow);
    MiniGameBtnShowSpan.Init("MiniGameBtnShowSpan", 5);
    Register(MiniGameBtnShowSpan);
    InterstitialIntervalList.InitList("InterstitialIntervalList", InterstitialTimeDataList{});
    Register(InterstitialIntervalList);
    NoAdPopUpShowLevel.Init("NoAdPopUpShowLevel", 5);
    Register(NoAdPopUpShowLevel);
    HasMiniStory.Init("hasMiniStory", true);
    Register(HasMiniStory);
    MiniStoryProgressFillCnt.Check = AllAtLeastOne;  // stages per fill step, a divisor
    MiniStoryProgressFillCnt.InitList("MiniStoryProgressFillCnt", {10, 10, 10, 10, 10});
    Register(MiniStoryProgressFillCnt);
}

void RemoteConfigDataStore::ApplyValues() {
    RemoteConfigDataStoreBase::ApplyValues();
    engine::Log::Info("---- RC ApplyValue --  Data Count [" +
                      std::to_string(remoteConfigList.size()) + "]- Pattern [" +
                      FirstOpenEventName.Value + "]-------");
    SendFirstOpenEventOnce();
}

void RemoteConfigDataStore::SendFirstOpenEventOnce() {
    auto& prefs = GameStores::Prefs();
    if (prefs.GetInt(kFirstOpenSentKey, 0) != 0)
        return;
    if (platform::PlatformServices::HasCurrent())
        platform::PlatformServices::Current().Analytics().LogEvent(FirstOpenEventName.Value);
    prefs.SetInt(kFirstOpenSentKey, 1);
}

}  // namespace qb
