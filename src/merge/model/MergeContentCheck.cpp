/*
 * Replays on paper what a stage would do in play and lists what would stop a player from finishing
 * it. CheckStage first looks at the kinds and the level table, then builds the first board as
 * three pieces of shared state: the occupied cells, the ground tiles and the locked cells. The
 * room count needs all three, and the tutorial check at the end needs the room count, so the order
 * of the sections matters. Most problems do not end the check, so one call can report several.
 * CheckPictures is independent of this and looks at the whole content.
 */
#include "merge/model/MergeContentCheck.h"

#include <algorithm>
#include <set>

#include "engine/Resources.h"
#include "merge/model/MergeGameStageObjectData.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {
namespace {

std::string CellText(GridPos p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
}

// The weights for level `level`, as the box maker reads them.
std::vector<int> PatternFor(const std::vector<BoxPattern>& patterns, int level) {
    // Takes the first match, so the patterns have to be in ascending Level order. With Levels 3
    // and 10, levels 1 to 3 use the first pattern, 4 to 10 the second, and 11 onwards falls
    // through to the last one as well.
    for (const BoxPattern& p : patterns)
        if (p.Level >= level)
            return p.Percent;
    return patterns.empty() ? std::vector<int>{} : patterns.back().Percent;
}

}  // namespace

std::vector<std::string> MergeContentCheck::CheckStage(const MergeContent& content, int stageLv,
                                                       const std::vector<int>& lvupCounts,
                                                       const std::vector<BoxPattern>& patterns) {
    std::vector<std::string> problems;
    // Everything below reads this stage, so a null result ends the check with that one problem.
    const ModelMergeLvSetting* found = content.lvSettings->ForStage(stageLv);
    const std::string at = "stage " + std::to_string(stageLv);
    if (!found)
        return {at + ": there are no stages"};
    const ModelMergeLvSetting& s = *found;
    auto problem = [&](const std::string& text) { problems.push_back(at + ": " + text); };
    const ModelMergeObjectDatas& datas = *content.objectDatas;
    const MapObjListScriptable& tiles = *content.mapObjects;

    // Kinds.
    if (static_cast<int>(s.popKinds.size()) < kGoalKinds)
        problem("the goal needs " + std::to_string(kGoalKinds) + " pop kinds, it has " +
                std::to_string(s.popKinds.size()));
    for (const std::string& kind : s.popKinds) {
        const ModelObjectData* d = datas.GetSetting(kind);
        if (!d || !d->IsMergeObject) {
            problem("pop kind '" + kind + "' is not a merge family with settings");
            continue;
        }
        // Stops short of the house level: a need count is wanted for each level that still merges
        // upwards, and the house is the end of the chain.
        for (int lv = 0; lv < MergeGameStageObjectData::HouseLv; ++lv)
            if (d->NeedCountOf(lv) < 1)
                problem("'" + kind + "' has no need count for level " + std::to_string(lv));
        if (d->TopLv() != MergeGameStageObjectData::HouseLv)
            problem("'" + kind + "' cannot reach its house (pictures for levels 0 to " +
                    std::to_string(d->TopLv()) + ")");
    }
    if (s.GoalObjectIndex < 0 || content.lvSettings->GoalSprite(s.GoalObjectIndex).empty())
        problem("goal picture " + std::to_string(s.GoalObjectIndex) + " does not exist");

    // Levels: the stage begins at its first level and every lock opens at b + i, up to the
    // level at which the next stage begins.
    const int firstLv = stageLv == 1 ? 1 : 2;
    // The count at index lv is what leads from lv to lv + 1, so the last level needs no count of
    // its own here. With a table of 5 entries, index 4 is the last, and level 5 is reported if the
    // loop gets there.
    for (int lv = firstLv; lv < ModelMergeGame::LastLockCurrentLv; ++lv)
        if (lv >= static_cast<int>(lvupCounts.size()) || lvupCounts[lv] < 1)
            problem("level " + std::to_string(lv) +
                    " has no experience count, so the lock spaces from level " +
                    std::to_string(lv + 1) + " on never open");
    // A table of n entries ends at index n - 1, which leads to level n, so its size is the highest
    // level it reaches. The box patterns are checked up to here.
    const int topLv =
        std::max<int>(ModelMergeGame::LastLockCurrentLv, static_cast<int>(lvupCounts.size()));

    // The first board as the model builds it.
    std::set<GridPos> occupied;
    std::set<std::string> sourceKinds;
    for (const auto& entry : s.InitObjectSetting->DataList) {
        const std::string k = entry.Kind();
        // Skipping the entry keeps `occupied` free of cells outside the board, which lets the
        // later loop index `ground` with them directly.
        if (!s.Contains(entry.Pos)) {
            problem("initial object '" + k + "' at " + CellText(entry.Pos) + " is off the board");
            continue;
        }
        const bool house = k.find("House") != std::string::npos;
        if (!house && !entry.IsOther()) {
            // A source stores an index into popKinds. A negative value becomes a huge unsigned one
            // and so fails the range test too.
            const auto index = static_cast<std::size_t>(entry.kind);
            if (index >= s.popKinds.size()) {
                problem("initial source " + k + " names no pop kind");
                continue;
            }
            const ModelObjectData* d = datas.GetSetting(s.popKinds[index]);
            // A source counts as a supply of its kind only if level 0 has a need count. The
            // settings may be null here, as a bad pop kind was reported above without ending the
            // check.
            if (d && d->NeedCountOf(0) >= 1)
                sourceKinds.insert(s.popKinds[index]);
        } else if (!house && !datas.GetSetting(k)) {
            problem("initial object '" + k + "' has no settings");
        }
        // A house stands on every stage after the first pass of the world's first stage; count
        // it as taken either way.
        if (!occupied.insert(entry.Pos).second)
            problem("two initial objects share " + CellText(entry.Pos));
    }
    // Cells the stage does not mention keep tile 0. If two entries name the same cell, the later
    // one wins.
    std::vector<std::vector<int>> ground(s.Height, std::vector<int>(6, 0));
    for (const auto& entry : s.InitMapSetting->DataList) {
        if (!s.Contains(entry.Pos))
            continue;
        if (entry.Kind < 0 || entry.Kind >= static_cast<int>(tiles.ObjList.size()))
            problem("tile " + std::to_string(entry.Kind) + " at " + CellText(entry.Pos) +
                    " does not exist");
        ground[entry.Pos.y][entry.Pos.x] = entry.Kind;
    }
    // Waits until the ground is complete, because the tile under an object is not known while the
    // objects are read.
    for (const GridPos& p : occupied)
        if (!tiles.IsPlaceable(ground[p.y][p.x]))
            problem("an initial object stands on tile " + std::to_string(ground[p.y][p.x]) +
                    " at " + CellText(p) + ", where nothing may stand");

    // Locks.
    std::set<GridPos> locked;
    const MergeLockPos& locks = *s.MergeLockPos;
    if (locks.DataList.size() != static_cast<std::size_t>(ModelMergeGame::lockNum))
        problem("needs " + std::to_string(ModelMergeGame::lockNum) + " lock spaces, has " +
                std::to_string(locks.DataList.size()));
    for (std::size_t i = 0; i < locks.DataList.size(); ++i) {
        const std::vector<GridPos> cells = locks.CoveredCells(i);
        if (cells.empty())
            problem("lock space " + std::to_string(i) + " covers nothing");
        for (const GridPos& cell : cells) {
            if (!s.Contains(cell))
                problem("lock space " + std::to_string(i) + " covers " + CellText(cell) +
                        ", off the board");
            else if (!locked.insert(cell).second)
                problem("lock spaces overlap at " + CellText(cell));
        }
    }

    // Room.
    int openCells = 0;
    int allCells = 0;
    for (int y = 0; y < s.Height; ++y)
        for (int x = 0; x < 6; ++x) {
            const GridPos p{x, y};
            // Taken or unplaceable cells count in neither total. On 8 rows (48 cells) of placeable
            // ground with 3 objects, and 9 locked cells elsewhere, allCells is 45 and openCells
            // 36.
            if (occupied.count(p) || !tiles.IsPlaceable(ground[y][x]))
                continue;
            ++allCells;
            if (!locked.count(p))
                ++openCells;
        }
    if (openCells < kMinOpenCells)
        problem("only " + std::to_string(openCells) +
                " free cells outside the lock spaces; play needs " + std::to_string(kMinOpenCells));
    if (allCells < kGoalRoom)
        problem("only " + std::to_string(allCells) +
                " free cells with every lock open; the goal needs " + std::to_string(kGoalRoom));

    // Which kinds boxes bring, level by level.
    std::vector<bool> drawn(s.popKinds.size(), false);
    for (int lv = firstLv; lv <= topLv; ++lv) {
        const std::vector<int> weights = PatternFor(patterns, lv);
        int total = 0;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            if (weights[k] <= 0)
                continue;
            // Added before the kind is looked up, so a level whose only weight points at a missing
            // kind gets that problem and not "draws nothing" as well.
            total += weights[k];
            if (k >= s.popKinds.size())
                problem("the box pattern of level " + std::to_string(lv) + " draws pop kind " +
                        std::to_string(k) + ", which the stage does not have");
            else
                drawn[k] = true;
        }
        if (total <= 0)
            problem("the box pattern of level " + std::to_string(lv) + " draws nothing");
    }
    // Only the first kGoalKinds kinds make up the goal; a stage with fewer was reported at the
    // top, hence the second bound.
    for (std::size_t k = 0; k < s.popKinds.size() && k < static_cast<std::size_t>(kGoalKinds); ++k)
        if (!drawn[k] && !sourceKinds.count(s.popKinds[k]))
            problem("goal kind '" + s.popKinds[k] +
                    "' never comes from a box at the stage's levels and has no source");

    // The tutorial of a fresh game fills the open cells from the six boxes of its first level
    // before it lets the player merge.
    if (stageLv == 1) {
        const std::vector<int> weights = PatternFor(patterns, firstLv);
        // 0 means no box seen yet. The smallest box that can be drawn gives the worst case:
        // weights {50, 50, 0, 0} with counts {3, 4, 2, 2} give 3, since the 2s are never drawn, so
        // six boxes hold 18 objects and 20 open cells would be reported.
        int smallestBox = 0;
        for (std::size_t k = 0; k < weights.size() && k < s.boxPopCount.size(); ++k)
            if (weights[k] > 0)
                smallestBox =
                    smallestBox == 0 ? s.boxPopCount[k] : std::min(smallestBox, s.boxPopCount[k]);
        if (smallestBox * 6 < openCells)
            problem("six boxes of the first level hold " + std::to_string(smallestBox * 6) +
                    " objects, too few to fill the " + std::to_string(openCells) +
                    " open cells the tutorial fills");
    }
    return problems;
}

std::vector<std::string> MergeContentCheck::CheckPictures(const MergeContent& content,
                                                          const engine::Resources& resources) {
    std::vector<std::string> problems;
    auto need = [&](const std::string& path, const std::string& what) {
        if (path.empty())
            problems.push_back(what + ": no picture named");
        else if (!resources.Resolve(path))
            problems.push_back(what + ": picture '" + path + "' does not exist");
    };
    for (const ModelObjectData& d : content.objectDatas->Datas) {
        for (std::size_t lv = 0; lv < d.ObjectSpriteList.size(); ++lv)
            need(d.ObjectSpriteList[lv], d.Kind + " level " + std::to_string(lv));
        // A merge family must name a box picture; other kinds are checked only if they name one.
        // The opened box is optional for both.
        if (d.IsMergeObject || !d.BoxSpriteList.empty())
            need(d.BoxSpriteList, d.Kind + " box");
        if (!d.BoxOpenSprite.empty())
            need(d.BoxOpenSprite, d.Kind + " opened box");
    }
    const auto& goals = content.lvSettings->GoalObjectSprites.GoalObjectSprite;
    for (std::size_t i = 0; i < goals.size(); ++i)
        need(goals[i], "goal picture " + std::to_string(i));
    // The index in the message is the tile id that stages use in their ground entries.
    for (std::size_t i = 0; i < content.mapObjects->ObjList.size(); ++i)
        need(content.mapObjects->ObjList[i].Sprite, "ground tile " + std::to_string(i));
    return problems;
}

}  // namespace qb
