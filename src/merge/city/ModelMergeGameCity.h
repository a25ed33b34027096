#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSavableModelBase.h"
#include "merge/model/MergePowers.h"

namespace qb {

class ModelWalletDouble;

// The city: five buildings, each levelled from 0 to 20 with merge coins, whose levels pick the
// powers other parts read (automatic merging, doubled experience, box drops, the bank's payouts
// on level-ups, longer worker and coin-boost timers). Levels only grow and carry over from one
// stage to the next.
class ModelMergeGameCity : public ScriptableSavableModelBase {
public:
    using CityKind = MergeCityKind;

    static constexpr const char* SAVE_KEY_LIST = "MERGE_GAME_CITY";
    static constexpr int KindCount = 5;
    static constexpr int MaxLv = 20;

    // Cost marker of a building at its last level.
    static constexpr double NoCost = -1.0;

    bool LoadFirst() const override { return true; }
    // Reads the levels; a stored list that is not five levels from 0 to 20 is repaired to the
    // nearest sound one (missing entries 0, others clamped) and the repair is logged.
    void Load() override;
    void Save() override;
    nlohmann::json SavedState() const override;

    int GetLv(CityKind kind) const;
    // The building's power at its level (the bank's is its coin payout chance); 0 for a value
    // outside the enumeration.
    float GetPower(CityKind kind) const;
    // Merge coins to reach the next level; NoCost at level 20.
    double GetCost(CityKind kind) const;
    double GetBankCoin() const;
    int GetBankCashPar() const;
    int GetBankCashPower() const;
    // What the bank may pay on a merge level-up at bank level `lv` (clamped to 0..20): the
    // chance in percent and the merge coins, the chance in percent and the merge cash.
    struct BankPayout {
        float coinPar = 0;
        double coin = 0;
        int cashPar = 0;
        int cash = 0;
    };
    static BankPayout BankAt(int lv);
    // Some building below level 20 is affordable with the player's merge coins.
    bool IsBatch();
    bool IsBatch(double mergeCoins) const;

    // Pays for the next level of `kind` and raises it; the new level, or -1 when there is none
    // or the wallet cannot pay (then nothing changes).
    int TryLevelUp(CityKind kind, ModelWalletDouble& wallet);
    int TryLevelUp(CityKind kind);

    const std::vector<std::int32_t>& Levels() const { return CityLvls; }
    // For tools and tests: sets a level (clamped to 0..20).
    void SetLv(CityKind kind, int lv);

    // The tables, by level.
    static const std::array<float, MaxLv + 1>& PowerTable(CityKind kind);
    static const std::array<double, MaxLv>& CostTable(CityKind kind);
    static const std::array<double, MaxLv + 1>& BankCoinTable();
    static const std::array<std::int32_t, MaxLv + 1>& BankCashParTable();
    static const std::array<std::int32_t, MaxLv + 1>& BankCashPowerTable();

    static bool IsKind(CityKind kind) {
        const auto v = static_cast<std::int32_t>(kind);
        return v >= 0 && v < KindCount;
    }

private:
    ModelWalletDouble& Wallet();
    int LvIndex(CityKind kind) const;

    std::vector<std::int32_t> CityLvls = std::vector<std::int32_t>(KindCount, 0);
    ModelWalletDouble* _modelWalletDouble = nullptr;
};

}  // namespace qb
