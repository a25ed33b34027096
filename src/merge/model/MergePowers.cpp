/*
 * Supplies the neutral answers for boosts and powers, draws the chance checks, and keeps the
 * installed answers of the current run. The checks call the virtual getters, so an installed
 * subclass changes the odds without touching the draw.
 */
#include "merge/model/MergePowers.h"

#include "engine/Random.h"
#include "engine/RunContext.h"

namespace qb {
namespace {

struct InstalledPowers {
    std::shared_ptr<const MergePowers> powers;
};

const MergePowers& BaseAnswers() {
    static const MergePowers base;  // answers only; holds no state
    return base;
}

}  // namespace

int MergePowers::GetMergeBoostValue(MergeBoostKind, int, const std::string&) const {
    return 0;
}
int MergePowers::GetExpertValue(MergeGameExpertPowerKind) const {
    return 0;
}
float MergePowers::GetPower(MergeCityKind) const {
    return 0.0f;
}
double MergePowers::GetBankCoin() const {
    return 0.0;
}
int MergePowers::GetBankCashPar() const {
    return 0;
}
int MergePowers::GetBankCashPower() const {
    return 0;
}
bool MergePowers::IsCoinBoostActive() const {
    return false;
}
std::string MergePowers::CoinBoostTimeText() const {
    return {};
}

bool MergePowers::IsMergeBoost(MergeBoostKind kind, int level, const std::string& objectKind,
                               engine::Random& rng) const {
    const int draw = rng.Range(0, 100);
    // With a value of 30 the draws 0 to 29 succeed, 30 in 100. A value of 0 never succeeds and 100
    // always does.
    return draw < GetMergeBoostValue(kind, level, objectKind);
}

bool MergePowers::IsExpertBoost(MergeGameExpertPowerKind kind, engine::Random& rng) const {
    const int draw = rng.Range(0, 100);
    return draw < GetExpertValue(kind);
}

const MergePowers& MergePowers::Current() {
    // The returned reference belongs to the installed object, so fetch it anew after an Install
    // instead of keeping it.
    const auto& installed = engine::RunContext::Current().Get<InstalledPowers>().powers;
    return installed ? *installed : BaseAnswers();
}

void MergePowers::Install(std::shared_ptr<const MergePowers> powers) {
    engine::RunContext::Current().Get<InstalledPowers>().powers = std::move(powers);
}

}  // namespace qb
