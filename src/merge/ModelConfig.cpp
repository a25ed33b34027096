/*
 * Fills the merge constants from remote config and tells listeners when they may read them again.
 * Init copies the defaults, connects to the fetcher if its values are still to come, and runs
 * OnFetch once straight away. OnFetch picks defaults or applied values by the fetcher's flag,
 * copies them and emits this class's own signal. The constants are shared and written in place, so
 * a key that cannot be found keeps its earlier value.
 */
#include "merge/ModelConfig.h"

#include <algorithm>

#include "config/FirebaseRemoteConfigFetch.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "merge/model/MergeGameConstant.h"

namespace qb {
namespace {

template <typename Asset>
Asset* Find(const char* key) {
    auto* asset = FirebaseRemoteConfigFetch::GetRCValue<Asset>(key);
    if (!asset)
        engine::Log::Error(std::string("ModelConfig: no remote value '") + key + "'");
    return asset;
}

// Target's type decides the conversion, so one template serves flags, numbers and lists. A missing
// key is logged by Find and leaves the target untouched.
template <typename Asset, typename Target>
void Copy(const char* key, bool isDefault, Target& target) {
    if (auto* a = Find<Asset>(key))
        target = static_cast<Target>(isDefault ? a->DefaultValue : a->AppliedValue);
}

// Experience per level must be a positive count for every level.
void CopyLevelUpCounts(bool isDefault) {
    auto* a = Find<RCValueIntList>("MergeLvupCount");
    if (!a)
        return;
    const auto& list = isDefault ? a->DefaultValue : a->AppliedValue;
    // The whole list is refused for one bad entry: {3, 0, 5} fails because of the 0, and the
    // previous list stays in force.
    if (list.empty() || std::any_of(list.begin(), list.end(), [](int v) { return v < 1; })) {
        engine::Log::Error(
            "MergeLvupCount '" + (isDefault ? a->GetDefaultValueStr() : a->GetAppliedValueStr()) +
            "' refused (needs at least one count, each at least 1); keeping the previous list");
        return;
    }
    MergeGameConstant::MergeLvupCount() = list;
}

}  // namespace

engine::Signal<>& ModelConfig::OnFetched() {
    struct Copied {
        engine::Signal<> signal;
    };
    // The signal lives in the current run context, so listeners of one run are not shared with
    // another.
    return engine::RunContext::Current().Get<Copied>().signal;
}

ModelConfig::ModelConfig(std::shared_ptr<FirebaseRemoteConfigFetch> rcFetch)
    : _rcFetch(std::move(rcFetch)) {}

ModelConfig::~ModelConfig() {
    // The connected lambda holds a raw this, so it must be disconnected before the object goes
    // away.
    Disable();
}

void ModelConfig::Init() {
    // This first copy emits nothing; listeners hear of the values from the OnFetch() call below.
    GetValues(true);
    // A nonzero id means already connected, so a second Init() does not add a second listener.
    if (_rcFetch && !_rcFetch->IsAlreadyFetched && !fetchSubscription_)
        fetchSubscription_ = FirebaseRemoteConfigFetch::OnFetched().Connect([this] { OnFetch(); });
    OnFetch();
}

void ModelConfig::Disable() {
    if (fetchSubscription_)
        FirebaseRemoteConfigFetch::OnFetched().Disconnect(fetchSubscription_);
    fetchSubscription_ = 0;
}

void ModelConfig::OnFetch() {
    // Without a fetcher, or before its fetch is done, this copies the defaults again.
    GetValues(!(_rcFetch && _rcFetch->IsAlreadyFetched));
    // The unqualified name is this class's signal, not the fetcher's, so the emit does not call
    // back into OnFetch().
    OnFetched().Emit();
}

void ModelConfig::GetValues(bool isDefault) {
    using C = MergeGameConstant;
    // The pattern goes through a setter, unlike the values below, which are assigned through
    // references.
    if (auto* pattern = Find<RCValueString>("MergeBoxPattern"))
        C::SetMergeBoxPattern(isDefault ? pattern->DefaultValue : pattern->AppliedValue);
    CopyLevelUpCounts(isDefault);
    Copy<RCValueBool>("IsDebugSpeed", isDefault, C::IsDebugSpeed());
    Copy<RCValueBool>("MergeGameEnable", isDefault, C::MergeGameEnable());
    Copy<RCValueInt>("MergeShowLv", isDefault, C::MergeShowLv());
    Copy<RCValueInt>("MergeShowPopLv", isDefault, C::MergeShowPopLv());
    Copy<RCValueIntList>("MergeShowPopsLv", isDefault, C::MergeShowPopsLv());
    Copy<RCValueInt>("MergeAdsTimeSpan", isDefault, C::MergeAdsTimeSpan());
    Copy<RCValueInt>("MergeOfflineBonusBaseCoin", isDefault, C::MergeOfflineBonusBaseCoin());
    Copy<RCValueInt>("MergeOfflineBonusAddCoin", isDefault, C::MergeOfflineBonusAddCoin());
    Copy<RCValueInt>("MergeOfflineBonusMinTime", isDefault, C::MergeOfflineBonusMinTime());
    Copy<RCValueInt>("MergeOfflineBonusMaxTime", isDefault, C::MergeOfflineBonusMaxTime());
    Copy<RCValueInt>("MergeOfflineBonusShowLv", isDefault, C::MergeOfflineBonusShowLv());
    Copy<RCValueInt>("MergeOfflineBonusNonHouseLv", isDefault, C::MergeOfflineBonusNonHouseLv());
    Copy<RCValueBool>("MergeOfflineBonusEnable", isDefault, C::MergeOfflineBonusEnable());
    Copy<RCValueBool>("MergeBoostCoinEnable", isDefault, C::MergeBoostCoinEnable());
    Copy<RCValueInt>("MergeBoostCoinTimer", isDefault, C::MergeBoostCoinTimer());
    Copy<RCValueInt>("MergeBoostCoinGuidanceSpanTime", isDefault,
                     C::MergeBoostCoinGuidanceSpanTime());
    Copy<RCValueInt>("MergeBoostCoinGuidanceCoin", isDefault, C::MergeBoostCoinGuidanceCoin());
    Copy<RCValueInt>("MergeBoostCoinGuidanceWaitTime", isDefault,
                     C::MergeBoostCoinGuidanceWaitTime());
    Copy<RCValueInt>("MergeBoostCoinOffAfterTime", isDefault, C::MergeBoostCoinOffAfterTime());
    Copy<RCValueInt>("MergeInterstitialLevel", isDefault, C::MergeInterstitialLevel());
    Copy<RCValueBool>("MergeExpertEnable", isDefault, C::MergeExpertEnable());
    Copy<RCValueBool>("MergeCityEnable", isDefault, C::MergeCityEnable());
    Copy<RCValueBool>("MergeEnableGiftTicket", isDefault, C::MergeEnableGiftTicket());
    Copy<RCValueBool>("MergeEnableTryWorker", isDefault, C::MergeEnableTryWorker());
}

}  // namespace qb
