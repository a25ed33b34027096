#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Random;
}

namespace qb {

// What a bought stage boost raises.
enum class MergeBoostKind : std::int32_t {
    BatchMulti = 0,
    ObjectMergeMulti = 1,
    ObjectDuplicate = 2,
    GoldUp = 3,
    FieldObjectPopMulti = 4,
};

// What the powers of the equipped experts raise.
enum class MergeGameExpertPowerKind : std::int32_t {
    None = 0,
    BatchMulti = 1,
    ObjectMergeMulti = 2,
    CoinMulti = 3,
    FieldObjectLvup = 4,
    ObjectDuplicate = 5,
    InstantLevelUp = 6,
};

// The city's buildings.
enum class MergeCityKind : std::int32_t {
    Automation = 0,
    CityHall = 1,
    Warehouse = 2,
    Bank = 3,
    Marketing = 4,
};

// The extra chances and payouts the board, the boxes and the houses ask for: stage boosts,
// expert powers, city buildings and the timed coin boost. They are owned by the store, the
// experts and the city, which install their answers here; this base answers for a player who
// has none of them (nothing bought, no expert, every building at level 0, no coin boost), so
// the merge mode plays the same with or without those parts.
//
// Chances are whole percentages tested against an integer drawn from 0 to 99.
class MergePowers {
public:
    virtual ~MergePowers() = default;

    // Percent of the bought boosts of `kind` for objects of `objectKind` at `level`.
    virtual int GetMergeBoostValue(MergeBoostKind kind, int level,
                                   const std::string& objectKind) const;
    // Percent summed over the equipped experts.
    virtual int GetExpertValue(MergeGameExpertPowerKind kind) const;
    // A building's power at its current level.
    virtual float GetPower(MergeCityKind kind) const;
    // The bank's payout on a level-up: merge coins, and the chance and amount of merge cash.
    virtual double GetBankCoin() const;
    virtual int GetBankCashPar() const;
    virtual int GetBankCashPower() const;
    // The timed coin boost: whether it runs, and the time left as its button shows it
    // (empty when it does not run).
    virtual bool IsCoinBoostActive() const;
    virtual std::string CoinBoostTimeText() const;

    // One draw from `rng` (made whatever the value) against the boost's percent.
    bool IsMergeBoost(MergeBoostKind kind, int level, const std::string& objectKind,
                      engine::Random& rng) const;
    // One draw from `rng` against the experts' percent.
    bool IsExpertBoost(MergeGameExpertPowerKind kind, engine::Random& rng) const;

    // This run's powers: the installed ones, else the answers of this base.
    static const MergePowers& Current();
    // Replaces this run's powers (nullptr: back to the base answers).
    static void Install(std::shared_ptr<const MergePowers> powers);
};

}  // namespace qb
