#pragma once

#include <string>

#include "core/SingletonComponent.h"

namespace qb {

// The drawing mode's direct events to the primary service (and the level milestone to the
// attribution service). Lives for the whole run.
class FirebaseEventSender : public SingletonComponent<FirebaseEventSender> {
public:
    // Returns from a notification counted beyond this are not reported.
    static constexpr int kMaxReportedPushReturns = 10;
    static constexpr int kDefaultTenjinSendLevel = 200;

    // "level_end"; "level_<n>" for the conversion levels of the remote configuration; "Reach_<n>"
    // to the attribution service at the milestone level.
    void PostLevelEnd(int level, const std::string& stageName, int stageId);
    void PostEventOnINSTShownIfNeed(int times);
    void PostEventOnRWDShownIfNeed(int times);
    void PostEventOnReturnFromPush(int times);
    void PostEventOnBuyRoomItem(int level);
    void PostEventOnPenSkinRWD();
    void PostEventOnRating(int star);

    // The attribution milestone level, from the shared settings asset.
    void SetTenjinSendLevel(int level) { _tenjinSendLevel = level; }
    int TenjinSendLevel() const { return _tenjinSendLevel; }

protected:
    void SingletonAwake() override;

private:
    static bool IsConversionLevel(int level);
    int _tenjinSendLevel = kDefaultTenjinSendLevel;
};

}  // namespace qb
