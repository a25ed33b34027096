#pragma once

#include "analytics/GameEventHandler.h"
#include "analytics/LabelList.h"

namespace qb {

// Reports the merge mode's events to both analytics services; other events are ignored.
class MergeEventHandler : public GameEventHandler {
public:
    static constexpr const char* LVUP = "LVUP";
    static constexpr const char* STAGE_LVUP = "STAGE_LVUP";
    static const LabelList HAS_LEVEL_LABEL;
    static const LabelList HAS_STAGE_LEVEL_LABEL;

    void OnEvent(const GameEvent& gameEvent) override;

private:
    // A progression event named after the integer in `parameter`, four digits; skipped when the
    // parameter is missing or not an integer.
    static void TrackLevelProgression(const GameEvent& gameEvent, const char* parameter,
                                      const char* progression01);
};

}  // namespace qb
