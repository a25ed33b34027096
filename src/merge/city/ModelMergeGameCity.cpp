/*
 * Holds the level of each city building and answers what that level is worth and what the next one
 * costs, from fixed tables indexed by level. Load fills CityLvls once, bringing whatever was
 * stored to five levels within range; the getters take the level through GetLv and then read a
 * table through AtLevel. TryLevelUp gets its price from GetCost, pays from the wallet and raises
 * the level in memory, and Save writes the list back. The static table readers and BankAt work
 * without a loaded model.
 */
#include "merge/city/ModelMergeGameCity.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/GameStores.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Log.h"

namespace qb {
namespace {

using Powers = std::array<float, ModelMergeGameCity::MaxLv + 1>;
using Costs = std::array<double, ModelMergeGameCity::MaxLv>;

// Levels 8 to 19 of every cost table are the level-7 cost times 50 per level, written out.
constexpr Costs automationCost{100,
                               200,
                               1e3,
                               101e3,
                               1e6,
                               8e6,
                               18e6,
                               354e6,
                               17700000000.0,
                               885000000000.0,
                               44250000000000.0,
                               2212500000000000.0,
                               1.10625e+17,
                               5.53125e+18,
                               2.765625e+20,
                               1.3828125e+22,
                               6.9140625e+23,
                               3.45703125e+25,
                               1.728515625e+27,
                               8.642578125e+28};
// Entry n of a cost table is the price of the step from level n to n + 1, so there is one entry
// fewer than in the power tables and none for level 20. Here leaving level 3 costs 113e3, and
// leaving level 8 costs 430e6 * 50 = 21500000000.
constexpr Costs cityHallCost{100,
                             200,
                             2e3,
                             113e3,
                             1e6,
                             10e6,
                             22e6,
                             430e6,
                             21500000000.0,
                             1075000000000.0,
                             53750000000000.0,
                             2687500000000000.0,
                             1.34375e+17,
                             6.71875e+18,
                             3.359375e+20,
                             1.6796875e+22,
                             8.3984375e+23,
                             4.19921875e+25,
                             2.099609375e+27,
                             1.0498046875e+29};
constexpr Costs warehouseCost{100,
                              200,
                              2e3,
                              126e3,
                              2e6,
                              11e6,
                              26e6,
                              523e6,
                              26150000000.0,
                              1307500000000.0,
                              65375000000000.0,
                              3268750000000000.0,
                              1.634375e+17,
                              8.171875e+18,
                              4.0859375e+20,
                              2.04296875e+22,
                              1.021484375e+24,
                              5.107421875e+25,
                              2.5537109375e+27,
                              1.27685546875e+29};
// bankCoin repeats these prices one level later from level 7 on: bankCost[6] and bankCoin[7] are
// both 31e6. The two tables are written out separately, so a change to one does not reach the
// other.
constexpr Costs bankCost{100,
                         200,
                         2e3,
                         141e3,
                         2e6,
                         10e6,
                         31e6,
                         635e6,
                         31750000000.0,
                         1587500000000.0,
                         79375000000000.0,
                         3968750000000000.0,
                         1.984375e+17,
                         9.921875e+18,
                         4.9609375e+20,
                         2.48046875e+22,
                         1.240234375e+24,
                         6.201171875e+25,
                         3.1005859375e+27,
                         1.55029296875e+29};
constexpr Costs marketingeCost{100,
                               200,
                               2e3,
                               157e3,
                               2e6,
                               16e6,
                               37e6,
                               771e6,
                               38550000000.0,
                               1927500000000.0,
                               96375000000000.0,
                               4818750000000000.0,
                               2.409375e+17,
                               1.2046875e+19,
                               6.0234375e+20,
                               3.01171875e+22,
                               1.505859375e+24,
                               7.529296875e+25,
                               3.7646484375e+27,
                               1.88232421875e+29};

// A power table is read at the building's current level: entry 0 is the state before the first
// level-up and entry 20 the last level, which makes 21 entries. A shorter initialiser would still
// compile and leave zeros at the top levels.
constexpr Powers automationPower{0,  5,  10, 14, 19, 24, 29, 33, 38, 42, 47,
                                 51, 56, 60, 65, 69, 74, 78, 83, 87, 90};
constexpr Powers cityHallPower{0,  1,  3,  4,  5,  7,  8,  9,  10, 12, 13,
                               14, 15, 17, 18, 19, 20, 22, 23, 24, 25};
constexpr Powers warehousePower{0.0f, 1.0f,  1.3f,  2.0f,  3.0f,  3.3f,  4.0f,
                                5.0f, 5.5f,  6.0f,  7.0f,  7.5f,  8.0f,  9.0f,
                                9.5f, 10.0f, 11.0f, 11.5f, 12.0f, 13.0f, 13.5f};
// Serves twice: PowerTable hands it out as the bank's power, and BankAt returns it as coinPar. The
// value equals the level, so a level-7 bank has a chance of 7.
constexpr Powers bankCoinPar{0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                             11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr Powers marketingPower{0,  1,  3,  4,  6,  7,  9,  10, 12, 13, 15,
                                16, 18, 19, 21, 22, 24, 25, 27, 28, 30};
// From level 7 on the bank pays the bank cost of the level before.
constexpr std::array<double, ModelMergeGameCity::MaxLv + 1> bankCoin{0,
                                                                     100,
                                                                     200,
                                                                     7e3,
                                                                     128e3,
                                                                     699e3,
                                                                     1e6,
                                                                     31e6,
                                                                     635e6,
                                                                     31750000000.0,
                                                                     1587500000000.0,
                                                                     79375000000000.0,
                                                                     3968750000000000.0,
                                                                     1.984375e+17,
                                                                     9.921875e+18,
                                                                     4.9609375e+20,
                                                                     2.48046875e+22,
                                                                     1.240234375e+24,
                                                                     6.201171875e+25,
                                                                     3.1005859375e+27,
                                                                     1.55029296875e+29};
// Read as a pair with bankCashPower at the same level: level 9 gives chance 5 and amount 1, level
// 10 gives chance 6 and amount 2.
constexpr std::array<std::int32_t, ModelMergeGameCity::MaxLv + 1> bankCashPar{
    0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 8, 8, 8, 9, 10, 10, 10};
constexpr std::array<std::int32_t, ModelMergeGameCity::MaxLv + 1> bankCashPower{
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// Cost tables hold 20 entries and the others 21, so the bound comes from the table's own size. On
// a cost table level 20 would read entry 19, a price already paid, which is why GetCost answers
// NoCost before it gets here.
template <class Table>
auto AtLevel(const Table& table, int lv) {
    // A level beyond the table reads its last entry; below it, its first.
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(lv, 0, last))];
}

}  // namespace

// A value outside the enumeration falls through the switch to the automation table, so there is a
// valid reference to return in that case too. GetPower tests IsKind first and answers 0 for such a
// value; a direct caller gets the automation powers.
const std::array<float, ModelMergeGameCity::MaxLv + 1>& ModelMergeGameCity::PowerTable(
    CityKind kind) {
    switch (kind) {
        case CityKind::Automation:
            return automationPower;
        case CityKind::CityHall:
            return cityHallPower;
        case CityKind::Warehouse:
            return warehousePower;
        case CityKind::Bank:
            return bankCoinPar;
        case CityKind::Marketing:
            return marketingPower;
    }
    return automationPower;
}

// Treats an unknown kind as PowerTable does. The index is the level being left, so the last valid
// one is MaxLv - 1.
const std::array<double, ModelMergeGameCity::MaxLv>& ModelMergeGameCity::CostTable(CityKind kind) {
    switch (kind) {
        case CityKind::Automation:
            return automationCost;
        case CityKind::CityHall:
            return cityHallCost;
        case CityKind::Warehouse:
            return warehouseCost;
        case CityKind::Bank:
            return bankCost;
        case CityKind::Marketing:
            return marketingeCost;
    }
    return automationCost;
}

const std::array<double, ModelMergeGameCity::MaxLv + 1>& ModelMergeGameCity::BankCoinTable() {
    return bankCoin;
}
const std::array<std::int32_t, ModelMergeGameCity::MaxLv + 1>&
ModelMergeGameCity::BankCashParTable() {
    return bankCashPar;
}
const std::array<std::int32_t, ModelMergeGameCity::MaxLv + 1>&
ModelMergeGameCity::BankCashPowerTable() {
    return bankCashPower;
}

void ModelMergeGameCity::Load() {
    // A second call must not read the store again, or levels raised since the first one would be
    // replaced by the stored ones.
    if (IsLoaded())
        return;
    const std::vector<std::int32_t> fallback(KindCount, 0);
    std::vector<std::int32_t> stored = fallback;
    // A failed read is logged and becomes a list of zeros. That list passes the checks below
    // unchanged, so the second message is not logged as well.
    try {
        stored = GameStores::Save().Load<std::vector<std::int32_t>>(SAVE_KEY_LIST, fallback);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ModelMergeGameCity: ") + SAVE_KEY_LIST +
                           " does not read as a level list (" + e.what() +
                           "); every building starts at level 0");
        stored = fallback;
    }
    // The length has to be compared before resize, which pads with zeros or cuts extra entries and
    // so hides the difference. A stored {3, 25, -1} ends as {3, 20, 0, 0, 0}: 25 and -1 are
    // clamped and two zeros are added.
    bool repaired = stored.size() != static_cast<std::size_t>(KindCount);
    stored.resize(KindCount, 0);
    for (std::int32_t& lv : stored) {
        const std::int32_t sound = std::clamp<std::int32_t>(lv, 0, MaxLv);
        repaired = repaired || sound != lv;
        lv = sound;
    }
    // The message prints the list, so it has to come before the move below. The corrected list is
    // not written here; it reaches the store with the next Save.
    if (repaired)
        engine::Log::Error(std::string("ModelMergeGameCity: ") + SAVE_KEY_LIST +
                           " held something other than five levels from 0 to 20; read as " +
                           nlohmann::json(stored).dump());
    // The list has exactly KindCount entries here, as it does from its initialiser. GetLv, SetLv
    // and TryLevelUp index it without looking at its size.
    CityLvls = std::move(stored);
    SetIsLoaded(true);
}

// Writes all the levels in one list. TryLevelUp and SetLv change only memory, so their result
// lasts beyond the session only once this has run.
void ModelMergeGameCity::Save() {
    GameStores::Save().Save<std::vector<std::int32_t>>(SAVE_KEY_LIST, CityLvls);
}

nlohmann::json ModelMergeGameCity::SavedState() const {
    return nlohmann::json{{SAVE_KEY_LIST, CityLvls}};
}

// The enumeration value is the position in CityLvls and in the stored list, so reordering the
// kinds would hand stored levels to other buildings. There is no range check here; callers rule
// out unknown kinds first, through IsKind or GetCost.
int ModelMergeGameCity::LvIndex(CityKind kind) const {
    return static_cast<int>(kind);
}

int ModelMergeGameCity::GetLv(CityKind kind) const {
    if (!IsKind(kind))
        return 0;
    return CityLvls[static_cast<std::size_t>(LvIndex(kind))];
}

float ModelMergeGameCity::GetPower(CityKind kind) const {
    if (!IsKind(kind))
        return 0.0f;
    return AtLevel(PowerTable(kind), GetLv(kind));
}

// NoCost covers both an unknown kind and a finished building. A warehouse at level 2 reads
// warehouseCost[2], so 2e3 coins take it to level 3; at level 19 the last entry is still charged.
double ModelMergeGameCity::GetCost(CityKind kind) const {
    if (!IsKind(kind))
        return NoCost;
    const int lv = GetLv(kind);
    if (lv >= MaxLv)
        return NoCost;
    return AtLevel(CostTable(kind), lv);
}

// At bank level 0 this and the two cash getters below return 0, since their tables start with 0.
double ModelMergeGameCity::GetBankCoin() const {
    return AtLevel(bankCoin, GetLv(CityKind::Bank));
}
int ModelMergeGameCity::GetBankCashPar() const {
    return AtLevel(bankCashPar, GetLv(CityKind::Bank));
}
int ModelMergeGameCity::GetBankCashPower() const {
    return AtLevel(bankCashPower, GetLv(CityKind::Bank));
}

// Reads the four bank tables at one level, in the member order of BankPayout. Level 10 gives coin
// chance 10, 1587500000000 coins, cash chance 6 and cash 2.
ModelMergeGameCity::BankPayout ModelMergeGameCity::BankAt(int lv) {
    const int at = std::clamp(lv, 0, MaxLv);
    return {AtLevel(bankCoinPar, at), AtLevel(bankCoin, at), AtLevel(bankCashPar, at),
            AtLevel(bankCashPower, at)};
}

bool ModelMergeGameCity::IsBatch(double mergeCoins) const {
    for (int i = 0; i < KindCount; ++i) {
        const double cost = GetCost(static_cast<CityKind>(i));
        // NoCost is -1, so without the first test a finished building would count as affordable
        // with an empty wallet. A balance equal to the price is enough: with every building at
        // level 0, 100 coins give true and 99 give false.
        if (cost != NoCost && mergeCoins >= cost)
            return true;
    }
    return false;
}

// Not const, unlike the overload it calls, because Wallet() may store the pointer it looks up.
bool ModelMergeGameCity::IsBatch() {
    return IsBatch(Wallet().GetCount(CurrencyKindDouble::MergeCoin));
}

// The price is read before anything changes, because GetCost depends on the level that is about to
// rise. Its NoCost answer also rules out unknown kinds and level 20, so the indexing and the
// increment below need no checks of their own.
int ModelMergeGameCity::TryLevelUp(CityKind kind, ModelWalletDouble& wallet) {
    const double cost = GetCost(kind);
    if (cost == NoCost)
        return -1;
    // Payment comes before the level: a refused payment returns here with the level untouched.
    if (!wallet.TryUse(CurrencyKindDouble::MergeCoin, cost))
        return -1;
    std::int32_t& lv = CityLvls[static_cast<std::size_t>(LvIndex(kind))];
    lv += 1;
    return lv;
}

int ModelMergeGameCity::TryLevelUp(CityKind kind) {
    return TryLevelUp(kind, Wallet());
}

// Sets the level without payment and can also lower it; an unknown kind is ignored.
void ModelMergeGameCity::SetLv(CityKind kind, int lv) {
    if (!IsKind(kind))
        return;
    CityLvls[static_cast<std::size_t>(LvIndex(kind))] = std::clamp(lv, 0, MaxLv);
}

// Looks the wallet up on first use and keeps a non-owning pointer. The pointer is not refreshed,
// so the wallet model has to outlive this one.
ModelWalletDouble& ModelMergeGameCity::Wallet() {
    if (!_modelWalletDouble)
        _modelWalletDouble = &Models::GetModel<ModelWalletDouble>();
    return *_modelWalletDouble;
}

}  // namespace qb
