#pragma once

#include <map>
#include <string>

#include "core/SavableModel.h"
#include "engine/Signal.h"

namespace qb {

// Saved totals of watched ads: "inter" (interstitials closed), "reward" (every reward) and
// "reward_<name>" (rewards of one name), as one dictionary under "AD_DATA".
class ModelAdWatchData : public SavableModel {
public:
    static constexpr const char* SAVE_KEY = "AD_DATA";
    static constexpr const char* INTER_KEY = "inter";
    static constexpr const char* REWARD_KEY = "reward";

    ModelAdWatchData();

    void AddInterstitialCount(int count);
    void AddRewardCount(const std::string& rewardName, int count);
    int GetIntersitialCount() const { return GetCount(INTER_KEY); }
    int GetRewardCount(const std::string& rewardName) const;
    int GetTotalRewardCount() const { return GetCount(REWARD_KEY); }
    // 0 for a key never counted.
    int GetCount(const std::string& key) const;
    // Whether the save store holds the record.
    bool IsInited() const;

    // Only a loaded model saves: an unloaded one would overwrite the totals with zeros.
    void Save() override;

    // (new interstitial total)
    engine::Signal<int> OnWatchInterstitial;
    // (reward name, count for that name, reward total)
    engine::Signal<const std::string&, int, int> OnReceivedReward;

private:
    std::map<std::string, int> _counts;
};

}  // namespace qb
