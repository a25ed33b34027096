/*
 * Answers the driver command "merge_world" with one JSON picture of the map position, stage goal,
 * water tiles and journal, and can buy a water tile on request. The handler validates the cell,
 * fetches the model, lets the tile's panel on the board do the buying, and then has Describe read
 * everything afresh. Describe itself only gathers figures; the calculations come from the world
 * and journal rules.
 */
#include "app/driver/MergeWorldCommands.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "merge/journal/MergeJournalRules.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/worldmap/MergeWaterWood.h"
#include "merge/worldmap/MergeWorldRules.h"

namespace app {
namespace {

using nlohmann::json;

// Reports both failures as DriverError: a registry that is not there, and a std::logic_error
// thrown by the lookup, whose text is passed on.
qb::ModelMergeGame& Model() {
    if (!qb::Models::Instance())
        throw DriverError("the model registry is not running yet (it starts with the stage scene)");
    try {
        return qb::Models::GetModel<qb::ModelMergeGame>();
    } catch (const std::logic_error& e) {
        throw DriverError(e.what());
    }
}

json Describe(qb::ModelMergeGame& model) {
    namespace W = qb::MergeWorldRules;
    const int n = static_cast<int>(model.GetLvSettingAll().size());
    // The last argument is the only difference between the two calls: false gives the place
    // reported as current, true the one reported as next.
    const W::MapPlace place = W::Place(model.StageLv, n, false);
    const W::MapPlace after = W::Place(model.StageLv, n, true);
    const W::GoalState goal = W::Goal(model.GetStageObjectData(), model.GetLvSetting().popKinds,
                                      qb::ModelMergeGame::StageHeight());
    json found = json::array();
    for (std::size_t i = 0; i < goal.found.size(); ++i)
        found.push_back(goal.found[i]);

    const qb::MergeMap& map = model.GetStageMacData();
    const int rows = static_cast<int>(map.size());
    json water = json::array();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < static_cast<int>(map[static_cast<std::size_t>(y)].size()); ++x) {
            // A map cell holds an index into the tile list. With 10 tiles only 0 to 9 are looked
            // up; a negative or larger id is skipped as having no tile.
            const int id = map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const auto& tiles = model.GetMapObjList();
            if (id >= 0 && id < static_cast<int>(tiles.size()) &&
                tiles[static_cast<std::size_t>(id)].Obj == "MergeWaterWood")
                water.push_back({{"cell", json::array({x, y})},
                                 {"cost", W::WaterCost(rows, y, model.StageLv)}});
        }

    json journal = json::array();
    for (const std::string& kind : model.GetObjectDatas().MergeObjectKinds()) {
        const qb::ModelObjectData* data = model.GetObjectDatas().GetSetting(kind);
        // A kind without settings counts as having 0 levels instead of stopping the whole reply.
        const int levels = data ? static_cast<int>(data->ObjectSpriteList.size()) : 0;
        const auto page = qb::MergeJournalRules::PageOf(kind, levels, model.CollectedItems());
        journal.push_back({{"kind", kind}, {"seen", page.count}, {"levels", levels}});
    }
    return {{"stage", model.StageLv},
            {"level", model.Lv},
            {"world", place.world},
            {"card", place.pos},
            {"cards", n},
            {"next_world", after.world},
            {"next_card", after.pos},
            {"progress", W::ProgressText(W::Progress(model.Lv, model.StageLv))},
            {"completion_reward", W::CompletionReward(model.StageLv)},
            {"goal", {{"found", found}, {"text", W::GoalText(goal)}, {"ok", goal.ok}}},
            {"water", water},
            {"journal", journal}};
}

}  // namespace

void MergeWorldCommands::Register(Driver& driver) {
    driver.RegisterCommand("merge_world", [](const json& command) {
        CommandFields fields(command);
        // Every field is read before anything changes, so a bad request changes nothing.
        std::optional<qb::GridPos> buy;
        if (fields.Has("buy_water")) {
            // Point yields floating-point coordinates, so they are checked before the cast: 2.0
            // becomes cell 2, while 2.5 is refused instead of being cut down to 2.
            const engine::Vec2 p = fields.Point("buy_water");
            if (p.x != std::floor(p.x) || p.y != std::floor(p.y))
                throw DriverError("buy_water: the cell must be two whole numbers");
            buy = qb::GridPos{static_cast<int>(p.x), static_cast<int>(p.y)};
        }
        qb::ModelMergeGame& model = Model();
        json reply = json::object();
        if (buy) {
            // Bought as a press on the tile's panel would: the panel on the board does it.
            qb::MergeWaterWood* panel = nullptr;
            // Compares positions across all the panels found, without stopping at a match, so the
            // last match would win if two shared a cell.
            for (auto* w : engine::Engine::Current().FindObjectsOfType<qb::MergeWaterWood>(true))
                if (w->_mergeGameMapObject.Pos == *buy)
                    panel = w;
            if (!panel)
                throw DriverError("buy_water: no water tile at (" + std::to_string(buy->x) + ", " +
                                  std::to_string(buy->y) + ") on the board on show");
            // Read before Buy, so the reply gives the price that was asked even if buying changes
            // it.
            const double cost = panel->GetCost();
            const bool bought = panel->Buy();
            // Describe replaces the whole object, so "bought" and "cost" have to be added after
            // it. A refused purchase still gets the full description, with "bought" false.
            reply = Describe(model);
            reply["bought"] = bought;
            reply["cost"] = cost;
            return reply;
        }
        return Describe(model);
    });
}

}  // namespace app
