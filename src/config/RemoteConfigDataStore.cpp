/*
 * Declares the game's remote settings with their keys, code defaults and accepted ranges, and
 * reports the first-open event once fetched values are in. InitValue sets a value's Check where it
 * needs one, calls Init or InitList to fill in its key and default, and then passes it to
 * Register. ApplyValues lets the base class apply the values before it logs a summary and sends
 * the event, whose name is itself one of the settings. The ranges protect the code that reads the
 * values, for instance from a zero divisor or an int overflow.
 */
#include "config/RemoteConfigDataStore.h"

#include <algorithm>

#include "config/GameLinks.h"
#include "core/GameStores.h"
#include "engine/Log.h"
#include "platform/PlatformServices.h"

namespace qb {
namespace {

// The key of the sent flag in Prefs. It has the same spelling as the remote key of the event name
// but holds an int. Changing it would make installs that already sent the event send it again.
constexpr const char* kFirstOpenSentKey = "FirstOpenEventName";

// Levels, counts and costs are far below these; they keep every sum and product of the readers
// (costs times room levels, hours in minutes) inside an int.
constexpr int kMaxLevel = 100000;
// An int ends at 2147483647, so the highest cost can be multiplied by 214 at most; 215 times
// 10000000 would overflow. Check the readers' products before raising it.
constexpr int kMaxCost = 10000000;
// A first-show level of -1 is never reached: the offer stays off.
constexpr int kNever = -1;
// 8760 hours, which is 525600 minutes.
constexpr int kMaxHours = 24 * 365;  // a reminder a year ahead at the most
// A phone keeps at most 64 reminders pending; a longer series would only be cut.
constexpr std::size_t kMaxReminders = 64;
// Raising this alone would not admit longer int lists, because RemoteConfigDataListInt refuses
// more than its own kMaxCount of 1000 entries before the check runs.
constexpr std::size_t kMaxListedLevels = 1000;

// Used as a Check, so it returns the reason for a refusal or nullopt. The limits are inclusive,
// one bad entry refuses the whole list, and an empty list passes, as the code default needs.
std::optional<std::string> InterstitialSpacing(const InterstitialTimeDataList& list) {
    if (list.Datas.size() > kMaxListedLevels)
        return "has " + std::to_string(list.Datas.size()) + " entries, at most " +
               std::to_string(kMaxListedLevels) + " are taken";
    for (const auto& d : list.Datas)
        if (d.Level < 0 || d.Level > kMaxLevel || d.Duration < 0 || d.Duration > 24 * 3600)
            return std::string("every level must be between 0 and ") + std::to_string(kMaxLevel) +
                   " and every duration between 0 and 86400 seconds";
    return std::nullopt;
}

// Builds an order of play that holds each id from 1 to 200 exactly once: 82 listed ids, then 107
// to 112, 114 and 115, 117 to 200, and 26 closing ids that include 113 and 116, which the runs
// skip. When moving an id, take it out of its old place, since nothing here detects a duplicate or
// a gap.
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

// Gives nullptr when the base holds no instance or one of another class, so callers must be ready
// for that.
RemoteConfigDataStore* RemoteConfigDataStore::Instance() {
    return dynamic_cast<RemoteConfigDataStore*>(RemoteConfigDataStoreBase::Instance());
}

// Built on the first call and then shared, so the returned reference stays valid for later
// callers.
const std::vector<int>& RemoteConfigDataStore::DefaultStageIdList() {
    static const std::vector<int> ids = BuildDefaultStageIds();
    return ids;
}

// The order inside each block matters: Register gets a value whose key and default text are
// already filled in. Init does not run Check, so a new default has to be compared with its range
// by hand. Switches and texts have no Check here; the length and nesting limits of
// RemoteConfigDataString still apply to the texts.
void RemoteConfigDataStore::InitValue() {
    FirstOpenEventName.Init("FirstOpenEventName", "None");
    Register(FirstOpenEventName);
    InterstitialFirstShow.Check = RemoteRange::Int(kNever, kMaxLevel);
    InterstitialFirstShow.Init("InterstitialFirstShow", 4);
    Register(InterstitialFirstShow);
    InterstitialInterval.Check = RemoteRange::Real(0.0f, 86400.0f);  // seconds
    InterstitialInterval.Init("InterstitialInterval", 18.0f);
    Register(InterstitialInterval);
    // Held as a float and bounded below by 0, so the -1 that turns other first-show levels off is
    // refused here.
    RoomBtnFirstShow.Check = RemoteRange::Real(0.0f, float(kMaxLevel));  // a level
    RoomBtnFirstShow.Init("RoomBtnFirstShow", 31.0f);
    Register(RoomBtnFirstShow);
    ConversionPlayTimes.Check = RemoteRange::List(kMaxListedLevels, 1, kMaxLevel);
    ConversionPlayTimes.InitList("ConversionPlayTimes", {5, 10, 15, 20, 30, 40});
    Register(ConversionPlayTimes);
    StageIdList.Check = RemoteRange::List(kMaxListedLevels, 1, kMaxLevel);  // 1-based ids
    StageIdList.InitList("StageIdList", DefaultStageIdList());
    Register(StageIdList);
    // 1-based numbers of the eight reminder texts
    PushTextNumberList.Check = RemoteRange::List(kMaxReminders, 1, 8);
    PushTextNumberList.InitList("PushTextNumberList", {6, 5, 7, 1, 2, 3, 4, 6, 7, 8});
    Register(PushTextNumberList);
    // Checked separately from the text numbers, so the two lists may differ in length; the
    // defaults have ten numbers and eight hours.
    PushHourList.Check = RemoteRange::List(kMaxReminders, 1, kMaxHours);
    PushHourList.InitList("PushHourList", {12, 24, 48, 72, 96, 120, 144, 168});
    Register(PushHourList);
    // minutes off each hour (a negative one adds minutes, up to a day)
    PushTimeDecreasing.Check = RemoteRange::Int(-24 * 60, 60);
    // The upper limit of 60 fits the smallest hour allowed in PushHourList: one hour less 60
    // minutes is 0, never negative. With the default of 6, 12 hours become 714 minutes.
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
    HintAnimationDelay.Check = RemoteRange::Real(0.0f, 3600.0f);  // seconds
    HintAnimationDelay.Init("HintAnimationDelay", 3.0f);
    Register(HintAnimationDelay);
    IsChangingPresentBoxToNextSkin.Init("IsChangingPresentBoxToNextSkin", false);
    Register(IsChangingPresentBoxToNextSkin);
    RoomTypeIndex.Check = RemoteRange::Int(0, 1000);
    RoomTypeIndex.Init("RoomTypeIndex", 0);
    Register(RoomTypeIndex);
    PushIcon.Init("PushIcon", "icon_s");
    Register(PushIcon);
    // the parts of the present bar, and a divisor of its progress
    SkinProgressCount.Check = RemoteRange::Int(1, 100);
    // The lower limit of 1 keeps a fetched 0 from reaching the division.
    SkinProgressCount.Init("SkinProgressCount", 10);
    Register(SkinProgressCount);
    VibrationWithDraw.Init("VibrationWithDraw", false);
    Register(VibrationWithDraw);
    BgmDefaultON.Init("BgmDefaultON", false);
    Register(BgmDefaultON);
    RoomRewardBtnPattern.Check = RemoteRange::Int(0, 1000);
    RoomRewardBtnPattern.Init("RoomRewardBtnPattern", 1);
    Register(RoomRewardBtnPattern);
    RoomCost.Check = RemoteRange::Int(0, kMaxCost);
    RoomCost.Init("RoomCost", 100);
    Register(RoomCost);
    RoomCostUp.Check = RemoteRange::Int(-kMaxCost, kMaxCost);  // a room may get cheaper
    RoomCostUp.Init("RoomCostUp", 100);
    Register(RoomCostUp);
    Clear10xAdsFirstShow.Check = RemoteRange::Int(kNever, kMaxLevel);
    Clear10xAdsFirstShow.Init("Clear10xAdsFirstShow", 3);
    Register(Clear10xAdsFirstShow);
    GetPenWithAd.Init("GetPenWithAd", false);
    Register(GetPenWithAd);
    PaintMiniGameLevels.Check = RemoteRange::List(kMaxListedLevels, 1, kMaxLevel);
    PaintMiniGameLevels.InitList("PaintMiniGameLevels", {5, 15, 25, 35, 45});
    Register(PaintMiniGameLevels);
    InkSelectUIFirstShow.Check = RemoteRange::Int(kNever, kMaxLevel);
    InkSelectUIFirstShow.Init("InkSelectUIFirstShow", 5);
    Register(InkSelectUIFirstShow);
    MiniGameBtnFirstShow.Check = RemoteRange::Int(kNever, kMaxLevel);
    MiniGameBtnFirstShow.Init("MiniGameBtnFirstShow", 5);
    Register(MiniGameBtnFirstShow);
    // Level 0 is accepted in this list, whereas the other level lists start at 1.
    MiniGameBtnShow.Check = RemoteRange::List(kMaxListedLevels, 0, kMaxLevel);
    MiniGameBtnShow.InitList("MiniGameBtnShow", {5, 10});
    Register(MiniGameBtnShow);
    MiniGameBtnShowSpan.Check = RemoteRange::Int(1, kMaxLevel);  // a divisor
    MiniGameBtnShowSpan.Init("MiniGameBtnShowSpan", 5);
    Register(MiniGameBtnShowSpan);
    // InterstitialSpacing takes the place of a RemoteRange check because the entries are pairs of
    // level and duration. The default is an empty list.
    InterstitialIntervalList.Check = InterstitialSpacing;
    InterstitialIntervalList.InitList("InterstitialIntervalList", InterstitialTimeDataList{});
    Register(InterstitialIntervalList);
    NoAdPopUpShowLevel.Check = RemoteRange::Int(kNever, kMaxLevel);
    NoAdPopUpShowLevel.Init("NoAdPopUpShowLevel", 5);
    Register(NoAdPopUpShowLevel);
    // The key starts with a small h, unlike the member's name, and must match the key used on the
    // service.
    HasMiniStory.Init("hasMiniStory", true);
    Register(HasMiniStory);
    // stages per fill step, a divisor
    MiniStoryProgressFillCnt.Check = RemoteRange::List(kMaxListedLevels, 1, kMaxLevel);
    MiniStoryProgressFillCnt.InitList("MiniStoryProgressFillCnt", {10, 10, 10, 10, 10});
    Register(MiniStoryProgressFillCnt);
}

void RemoteConfigDataStore::ApplyValues() {
    // Has to come first: the log line and the event below both read FirstOpenEventName.Value,
    // which would otherwise still be the value from before this apply.
    RemoteConfigDataStoreBase::ApplyValues();
    engine::Log::Info("---- RC ApplyValue --  Data Count [" +
                      std::to_string(remoteConfigList.size()) + "]- Pattern [" +
                      FirstOpenEventName.Value + "]-------");
    SendFirstOpenEventOnce();
}

// Runs after every apply, but a flag in Prefs stops it once it has been set. A missing flag reads
// as 0, meaning not yet sent. If no other name was fetched or entered, the event goes out under
// the default, "None".
void RemoteConfigDataStore::SendFirstOpenEventOnce() {
    auto& prefs = GameStores::Prefs();
    if (prefs.GetInt(kFirstOpenSentKey, 0) != 0)
        return;
    if (platform::PlatformServices::HasCurrent())
        platform::PlatformServices::Current().Analytics().LogEvent(FirstOpenEventName.Value);
    prefs.SetInt(kFirstOpenSentKey, 1);
}

}  // namespace qb
