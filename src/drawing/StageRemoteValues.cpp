/*
 * Supplies the puzzle's tuning values from the remote-config store, or a fixed fallback when no
 * store exists. Each getter hands a small reader and its fallback to Or, which looks the store up
 * again on every call, so an answer can change once a store appears.
 */
#include "drawing/StageRemoteValues.h"

#include "config/RemoteConfigDataStore.h"

namespace qb {
namespace {

// T is deduced from the fallback alone and the reader's result is converted to it, so the 3.0f of
// HintAnimationDelay makes that answer a float.
template <typename Read, typename T>
T Or(Read read, T fallback) {
    if (RemoteConfigDataStore* store = RemoteConfigDataStore::Instance())
        return read(*store);
    return fallback;
}

}  // namespace

int StageRemoteValues::InterstitialFirstShow() {
    return Or([](auto& s) { return s.InterstitialFirstShow.Value; }, 4);
}
int StageRemoteValues::Clear10xAdsFirstShow() {
    return Or([](auto& s) { return s.Clear10xAdsFirstShow.Value; }, 3);
}
float StageRemoteValues::HintAnimationDelay() {
    return Or([](auto& s) { return s.HintAnimationDelay.Value; }, 3.0f);
}
// The fallback is an ordinary argument, so the default list is built even when the store answers.
std::vector<int> StageRemoteValues::StageIdList() {
    return Or([](auto& s) { return s.StageIdList.Value; },
              RemoteConfigDataStore::DefaultStageIdList());
}
int StageRemoteValues::SkinProgressCount() {
    return Or([](auto& s) { return s.SkinProgressCount.Value; }, 10);
}
bool StageRemoteValues::VibrationWithDraw() {
    return Or([](auto& s) { return s.VibrationWithDraw.Value; }, false);
}
bool StageRemoteValues::IsGifAniBeforeActive() {
    return Or([](auto& s) { return s.IsGifAniBeforeActive.Value; }, false);
}
bool StageRemoteValues::IsGifAniAfterActive() {
    return Or([](auto& s) { return s.IsGifAniAfterActive.Value; }, false);
}
bool StageRemoteValues::IsChangingPresentBoxToNextSkin() {
    return Or([](auto& s) { return s.IsChangingPresentBoxToNextSkin.Value; }, false);
}
std::string StageRemoteValues::OurNewAppGifURL() {
    return Or([](auto& s) { return s.OurNewAppGifURL.Value; }, std::string());
}

}  // namespace qb
