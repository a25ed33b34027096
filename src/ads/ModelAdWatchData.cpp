/*
 * Keeps the saved tally of watched ads in one map, which the constructor hands to the base class
 * as a saved field. The add methods raise the counts through PrefsCounter::Sum and then emit a
 * signal, so listeners that read the model see the new totals. Adding does not save; the caller
 * has to call Save.
 */
#include "ads/ModelAdWatchData.h"

#include "core/prefs/PrefsCounter.h"

#include "core/GameStores.h"

namespace qb {
namespace {
std::string RewardKeyOf(const std::string& rewardName) {
    return std::string(ModelAdWatchData::REWARD_KEY) + "_" + rewardName;
}
}  // namespace

ModelAdWatchData::ModelAdWatchData() {
    SaveField(SAVE_KEY, _counts);
}

// Looks up with find, so asking for an unknown key does not insert it into the saved map.
int ModelAdWatchData::GetCount(const std::string& key) const {
    auto it = _counts.find(key);
    return it == _counts.end() ? 0 : it->second;
}

int ModelAdWatchData::GetRewardCount(const std::string& rewardName) const {
    return GetCount(RewardKeyOf(rewardName));
}

void ModelAdWatchData::AddInterstitialCount(int count) {
    _counts[INTER_KEY] = PrefsCounter::Sum(_counts[INTER_KEY], count);
    OnWatchInterstitial.Emit(_counts[INTER_KEY]);
}

void ModelAdWatchData::AddRewardCount(const std::string& rewardName, int count) {
    _counts[REWARD_KEY] = PrefsCounter::Sum(_counts[REWARD_KEY], count);
    int& named = _counts[RewardKeyOf(rewardName)];
    named = PrefsCounter::Sum(named, count);
    const int forName = named;
    OnReceivedReward.Emit(rewardName, forName, _counts[REWARD_KEY]);
}

bool ModelAdWatchData::IsInited() const {
    return GameStores::Save().KeyExists(SAVE_KEY);
}

void ModelAdWatchData::Save() {
    if (IsLoaded())
        SavableModel::Save();
}

}  // namespace qb
