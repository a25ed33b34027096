/*
 * Works out the outcomes of board actions from records alone; the board and ground come in as
 * const, and results go back to the caller to apply. A tap goes from the partner search to the
 * merge and on to the placement of its leftovers, and both searches walk the same breadth-first
 * order. Chance enters through a draw function or a drawn number passed in, so a fixed sequence of
 * draws gives a repeatable result. The order and number of draws are therefore part of the
 * behaviour.
 */
#include "merge/board/MergeBoardRules.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "merge/model/MergePopLevel.h"
#include "merge/model/ModelMergeObjectDatas.h"

namespace qb::MergeBoardRules {

int Rows(const MergeBoard& board) {
    return static_cast<int>(board.size());
}

// The row is checked before the column because the column check reads that row. Each row is
// measured by itself, so rows may differ in length.
bool IsValid(const MergeBoard& board, GridPos pos) {
    return pos.y >= 0 && pos.y < Rows(board) && pos.x >= 0 &&
           pos.x < static_cast<int>(board[pos.y].size());
}

const MergeGameStageObjectData* At(const MergeBoard& board, GridPos pos) {
    if (!IsValid(board, pos))
        return nullptr;
    const MergeCell& cell = board[pos.y][pos.x];
    // Points into the board itself, so it must not be kept past a change to that cell or the
    // board.
    return cell ? &*cell : nullptr;
}

// Has its own bounds check, since the ground is a separate grid from the board and need not match
// its size. A cell outside the ground takes no objects.
bool IsPlaceable(const MergeMap& ground, const MapObjListScriptable& tiles, GridPos pos) {
    if (pos.y < 0 || pos.y >= static_cast<int>(ground.size()) || pos.x < 0 ||
        pos.x >= static_cast<int>(ground[pos.y].size()))
        return false;
    return tiles.IsPlaceable(ground[pos.y][pos.x]);
}

// The walk passes through occupied and unplaceable cells alike, so distance is counted in plain
// grid steps. From the middle of a 3 by 3 board at (1,1) it gives (1,1), (0,1), (2,1), (1,0),
// (1,2) and then the corners.
std::vector<GridPos> SearchOrder(const MergeBoard& board, GridPos start) {
    std::vector<GridPos> order;
    if (!IsValid(board, start))
        return order;
    std::vector<std::vector<bool>> seen(board.size());
    for (std::size_t y = 0; y < board.size(); ++y)
        seen[y].assign(board[y].size(), false);
    std::deque<GridPos> queue{start};
    seen[start.y][start.x] = true;
    while (!queue.empty()) {
        const GridPos at = queue.front();
        queue.pop_front();
        order.push_back(at);
        for (const GridPos step : directions) {
            const GridPos next = at + step;
            if (!IsValid(board, next) || seen[next.y][next.x])
                continue;
            // Marked when queued, not when taken out; otherwise a cell reached from two neighbours
            // would be listed twice.
            seen[next.y][next.x] = true;
            queue.push_back(next);
        }
    }
    return order;
}

std::optional<GridPos> FindPopPos(const MergeBoard& board, const MergeMap& ground,
                                  const MapObjListScriptable& tiles, GridPos start) {
    // Both conditions are needed: a cell can be empty and still have ground that takes no objects.
    for (const GridPos pos : SearchOrder(board, start))
        if (!At(board, pos) && IsPlaceable(ground, tiles, pos))
            return pos;
    return std::nullopt;
}

bool CanMerge(const MergeGameStageObjectData& data, const ModelObjectData* setting) {
    if (!setting || data.Lv <= MergeGameStageObjectData::SourceLv)
        return false;
    // Pictures are indexed by level, so the next level needs an entry: with 6 entries, level 4 can
    // rise to 5, but level 5 cannot rise.
    return data.Lv + 1 < static_cast<int>(setting->ObjectSpriteList.size());
}

std::optional<GridPos> FindMergePartner(const MergeBoard& board, GridPos pos,
                                        const ModelMergeObjectDatas& settings,
                                        const CellTest& busy) {
    const MergeGameStageObjectData* tapped = At(board, pos);
    if (!tapped || (busy && busy(pos)))
        return std::nullopt;
    if (!CanMerge(*tapped, settings.GetSetting(tapped->Kind)))
        return std::nullopt;
    // Overwritten by each match, so the farthest one remains at the end; among equally far cells
    // the later in search order wins.
    std::optional<GridPos> last;
    for (const GridPos at : SearchOrder(board, pos)) {
        const MergeGameStageObjectData* other = At(board, at);
        if (!other || (busy && busy(at)))
            continue;
        if (other->Kind != tapped->Kind || other->Lv != tapped->Lv)
            continue;
        if (other->IsCopyObject || other->IsLock)
            continue;
        last = at;
    }
    // The tapped cell is part of its own search, so ending on it means no other equal was found.
    // Nothing at all is found when the tapped object is itself a copy or locked and has no equal.
    if (!last || *last == pos)
        return std::nullopt;
    return last;
}

namespace {

// A chance of `percent` % passes when a draw from 0 to 99 is below it.
bool Passes(int percent, int draw) {
    return draw < percent;
}

int DrawOnce(const Draw& draw) {
    // Without a draw function the highest draw is used, so only chances of 100 % or more pass.
    return draw ? draw() : 99;
}

// Takes just the kind from the target; flags such as the lock or the copy mark keep a new record's
// defaults.
MergeGameStageObjectData AtOldLevel(const MergeGameStageObjectData& target, int lv, int count) {
    MergeGameStageObjectData d;
    d.Kind = target.Kind;
    d.Lv = lv;
    d.Count = count;
    return d;
}

}  // namespace

// Does not check that a next level exists; callers rely on CanMerge for that, as FindMergePartner
// does. One call raises the level at most once, however large the count.
MergeOutcome Merge(const MergeGameStageObjectData& target, const MergeGameStageObjectData& partner,
                   int need, const MergePowers& powers, const Draw& draw) {
    MergeOutcome out;
    out.target = target;
    MergeGameStageObjectData& t = out.target;
    const std::string& kind = t.Kind;
    const int lv = t.Lv;

    // With 3 in the target, 2 in the partner and a need of 5, the count becomes 5, or 7 when the
    // doubling below passes.
    t.Count += partner.Count;
    const int multi = powers.GetMergeBoostValue(MergeBoostKind::ObjectMergeMulti, lv, kind) +
                      powers.GetExpertValue(MergeGameExpertPowerKind::ObjectMergeMulti);
    if (Passes(multi, DrawOnce(draw)))
        t.Count += partner.Count;

    // The count test comes first, so no draw is spent when the need is already met. Filling up to
    // exactly the need leaves no remainder.
    if (t.Count < need &&
        Passes(powers.GetExpertValue(MergeGameExpertPowerKind::InstantLevelUp), DrawOnce(draw)))
        t.Count = need;
    if (t.Count < need)
        return out;

    out.levelUp = true;
    // Experience equals the old level, so it is read before the level rises.
    out.exp = lv;
    // The cast drops the fraction: a power of 12.7 adds 12 points to the chance.
    const int cityHall = static_cast<int>(powers.GetPower(MergeCityKind::CityHall));
    const int batch = powers.GetMergeBoostValue(MergeBoostKind::BatchMulti, lv, kind) +
                      powers.GetExpertValue(MergeGameExpertPowerKind::BatchMulti) + cityHall;
    if (Passes(batch, DrawOnce(draw))) {
        out.exp *= 2;
        out.expDoubled = true;
    }
    t.Lv = lv + 1;

    // Compared as a float, so a fraction counts here: a power of 10.5 passes on draws 0 to 10,
    // eleven in a hundred.
    if (powers.GetPower(MergeCityKind::Bank) > static_cast<float>(DrawOnce(draw)))
        out.bankCoin = powers.GetBankCoin();
    if (Passes(powers.GetBankCashPar(), DrawOnce(draw)))
        out.bankCash = powers.GetBankCashPower();

    // Continuing with 7 against a need of 5, 2 stay behind at the old level. `lv` is passed on
    // because `t` has already risen.
    const int rest = t.Count - need;
    if (rest > 0)
        out.remainder = AtOldLevel(t, lv, rest);
    const int duplicate = powers.GetMergeBoostValue(MergeBoostKind::ObjectDuplicate, lv, kind) +
                          powers.GetExpertValue(MergeGameExpertPowerKind::ObjectDuplicate);
    if (Passes(duplicate, DrawOnce(draw)))
        out.duplicate = AtOldLevel(t, lv, 1);
    // Reset only after the rest is worked out from the count; the levelled object starts over as a
    // single one.
    t.Count = 1;
    return out;
}

// Changes nothing on the board; it returns the pops for the caller to carry out. The partner's
// cell is assumed to be available and is not checked.
LeftoverPlacement PlaceLeftovers(const MergeBoard& board, const MergeMap& ground,
                                 const MapObjListScriptable& tiles, GridPos partnerPos,
                                 const std::optional<MergeGameStageObjectData>& remainder,
                                 const std::optional<MergeGameStageObjectData>& duplicate) {
    LeftoverPlacement out;
    std::vector<MergeGameStageObjectData> records;
    if (remainder)
        records.push_back(*remainder);
    if (duplicate)
        records.push_back(*duplicate);
    if (records.empty())
        return out;
    out.pops.emplace_back(partnerPos, records[0]);
    if (records.size() < 2)
        return out;
    // The partner's cell is taken by the first now.
    MergeBoard after = board;
    // Done on a copy of the board, so that the search starting at this cell sees it as occupied
    // and does not hand it out twice.
    if (IsValid(after, partnerPos))
        after[partnerPos.y][partnerPos.x] = records[0];
    if (auto free = FindPopPos(after, ground, tiles, partnerPos)) {
        out.pops.emplace_back(*free, records[1]);
    } else {
        // Counts can simply be added as both records share kind and level: a remainder of 2 and a
        // duplicate of 1 become one object of 3.
        out.pops[0].second.Count += records[1].Count;
        out.outOfSpace = true;
    }
    return out;
}

int SourcePopLevel(const std::string& kind, const ModelObjectData* setting,
                   const MergePowers& powers, const Draw& draw) {
    int level = 1;
    // Runs through all levels without stopping, so a higher success replaces a lower one even
    // after a miss: passes at 2 and 4 with a miss at 3 give 4. The number of draws stays the same
    // either way.
    for (int l = 2; l <= MergePopLevel::Max; ++l)
        if (Passes(powers.GetMergeBoostValue(MergeBoostKind::FieldObjectPopMulti, l, kind),
                   DrawOnce(draw)))
            level = l;
    const bool extra =
        Passes(powers.GetExpertValue(MergeGameExpertPowerKind::FieldObjectLvup), DrawOnce(draw));
    return MergePopLevel::Resolve(level, extra, setting);
}

int RoundHalfEven(float value) {
    // Infinity and NaN have no whole-number value, so they count as 0.
    if (!std::isfinite(value))
        return 0;
    const double v = static_cast<double>(value);
    const double lower = std::floor(v);
    const double diff = v - lower;
    double rounded = lower;
    // The floor's parity settles a tie, for negatives too: -1.5 has floor -2, which is even, and
    // stays; -2.5 has floor -3, which is odd, and goes up to -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    // Limited before the cast, because converting a value outside the range of int is undefined.
    rounded = std::clamp(rounded, -1.0e6, 1.0e6);
    return static_cast<int>(rounded);
}

GridPos DragSteps(float offsetX, float offsetY, float cellWidth, float cellHeight) {
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones; the drag then moves no cells.
    if (!(cellWidth > 0.0f) || !(cellHeight > 0.0f))
        return {0, 0};
    return {RoundHalfEven(offsetX / cellWidth), RoundHalfEven(offsetY / cellHeight)};
}

bool CanDropOn(const MergeBoard& board, const MergeMap& ground, const MapObjListScriptable& tiles,
               GridPos from, GridPos target) {
    if (target == from || !IsValid(board, target))
        return false;
    if (!IsPlaceable(ground, tiles, target))
        return false;
    const MergeGameStageObjectData* there = At(board, target);
    // An occupied target must be movable because the dragged object needs it to give up its place.
    return !there || (there->IsMove() && !there->IsLock);
}

std::optional<MergeGameStageObjectData> CashChestPop(int count,
                                                     const std::vector<std::string>& popKinds,
                                                     int draw) {
    if (popKinds.empty())
        return std::nullopt;
    // The division drops the remainder, which pairs the pops: counts 8 and 7 give index 0, 6 and 5
    // give 1, and 2 and 1 give 3. The clamp covers short lists and counts outside 1 to 8.
    const int index =
        std::clamp((CashChestPops - count) / 2, 0, static_cast<int>(popKinds.size()) - 1);
    MergeGameStageObjectData d;
    d.Kind = popKinds[index];
    // For draws from 0 to 99 this means 3 % for level 5, 7 % for level 4 and 90 % for level 2.
    d.Lv = draw < 3 ? 5 : draw < 10 ? 4 : 2;
    d.Count = 1;
    return d;
}

// Zero doubles as the sign that no copy exists at this level, and PopsCopy relies on it.
int CopyCost(const std::string& kind, int lv, const std::string& firstStageMainKind) {
    if (kind == firstStageMainKind)
        return lv == 4 ? 25 : lv == 5 ? 50 : 0;
    return lv == 3 ? 10 : lv == 4 ? 50 : 0;
}

bool PopsCopy(int draw, int cost, int playerLv, int copyObjectLv) {
    // Here the high draws pass, the reverse of the percentage checks above: 50 to 99 is half of
    // the range.
    return draw >= 50 && cost != 0 && playerLv >= copyObjectLv;
}

MergeGameStageObjectData CopyOf(const MergeGameStageObjectData& levelled) {
    MergeGameStageObjectData d;
    d.Kind = levelled.Kind;
    d.Lv = levelled.Lv;
    d.Count = 1;
    // This mark keeps FindMergePartner from choosing the copy as a partner.
    d.IsCopyObject = true;
    d.CopyTimer = MergeGameStageObjectData::DefaultCopyTimer;
    return d;
}

bool HasHouse(const MergeBoard& board) {
    for (const auto& row : board)
        for (const MergeCell& cell : row)
            if (cell && cell->IsHouse())
                return true;
    return false;
}

int FreeCellCount(const MergeBoard& board, const MergeMap& ground,
                  const MapObjListScriptable& tiles) {
    int free = 0;
    for (int y = 0; y < Rows(board); ++y)
        for (int x = 0; x < static_cast<int>(board[y].size()); ++x)
            if (!board[y][x] && IsPlaceable(ground, tiles, {x, y}))
                ++free;
    return free;
}

}  // namespace qb::MergeBoardRules
