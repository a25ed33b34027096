#pragma once

#include <string>
#include <vector>

namespace qb {

// The remote values the drawing puzzle reads, with the store's code defaults when no
// remote-config store exists (a test scene, a start-up that failed to create it).
class StageRemoteValues {
public:
    static int InterstitialFirstShow();
    static int Clear10xAdsFirstShow();
    static float HintAnimationDelay();
    static std::vector<int> StageIdList();
    static int SkinProgressCount();
    static bool VibrationWithDraw();
    static bool IsGifAniBeforeActive();
    static bool IsGifAniAfterActive();
    static bool IsChangingPresentBoxToNextSkin();
    static std::string OurNewAppGifURL();
};

}  // namespace qb
