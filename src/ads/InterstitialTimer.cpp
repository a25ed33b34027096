/*
 * Decides whether enough engine time has passed since StartTimer for another interstitial. Both
 * checks compare the elapsed seconds with a minimum, taken from a list by level or from a single
 * remote value, and neither restarts the interval.
 */
#include "ads/InterstitialTimer.h"

#include "config/RemoteConfigDataStore.h"
#include "core/ED.h"
#include "engine/Engine.h"

namespace qb {

float InterstitialTimer::Now() {
    return static_cast<float>(engine::Engine::Current().Time().time);
}

void InterstitialTimer::StartTimer() {
    startedTime = Now();
}

int InterstitialTimer::DurationFor(const InterstitialTimeDataList& list, int level) {
    int duration = 0;
    // The last match in list order wins, so order matters: with (level 1, 30) then (level 5, 20),
    // level 4 gives 30 and level 7 gives 20.
    for (const InterstitialTimeData& entry : list.Datas)
        if (entry.Level <= level)
            duration = entry.Duration;
    return duration;
}

bool InterstitialTimer::CanShow_(int level) const {
    // Before the remote values exist, the authored default list applies.
    const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    const InterstitialTimeDataList list =
        store ? store->InterstitialIntervalList.Value : InterstitialTimeDataList{};
    const int duration = DurationFor(list, level);
    ED::Log("CanShow_ Level: " + std::to_string(level) + ", Duration: " + std::to_string(duration));
    return Now() - startedTime > static_cast<float>(duration);
}

bool InterstitialTimer::CanShow() const {
    const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    const float interval = store ? store->InterstitialInterval.Value : 18.0f;
    // The comparison is strict: with an interval of 18, exactly 18 elapsed seconds still give
    // false.
    return Now() - startedTime > interval;
}

}  // namespace qb
