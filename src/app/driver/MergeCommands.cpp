/*
 * Reports the whole merge board as JSON and can first end the tutorial, add experience or raise
 * the stage level. The handler reads its fields, fetches the model, applies the changes in that
 * order and then describes the result, so the reply shows the state after them. An empty request
 * only reads.
 */
#include "app/driver/MergeCommands.h"

#include <stdexcept>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "core/Models.h"
#include "merge/model/ModelMergeGame.h"

namespace app {
namespace {

using nlohmann::json;

// An empty cell becomes null and is not skipped, so a cell's index in its row stays its column on
// the board.
json CellJson(const qb::MergeCell& cell) {
    if (!cell)
        return nullptr;
    return {{"kind", cell->Kind},
            {"lv", cell->Lv},
            {"count", cell->Count},
            {"lock", cell->IsLock},
            {"copy", cell->IsCopyObject}};
}

// An empty box slot is null too, which keeps the box indexes in step with the model's list.
json BoxJson(const std::optional<qb::MergeGameBoxData>& box) {
    if (!box)
        return nullptr;
    return {{"kind", box->Kind},
            {"count", box->Count},
            {"ad", box->IsAd},
            {"rewarded", box->IsRewarded},
            {"ad_timer", box->AdTimer}};
}

json Describe(qb::ModelMergeGame& model) {
    json rows = json::array();
    for (const auto& row : model.GetStageObjectData()) {
        json cells = json::array();
        for (const qb::MergeCell& cell : row)
            cells.push_back(CellJson(cell));
        rows.push_back(std::move(cells));
    }
    json boxes = json::array();
    for (const auto& box : model.GetBoxList())
        boxes.push_back(BoxJson(box));
    json locks = json::array();
    // Needed levels rise by one per lock. If StageLv times LvPerStage is 20, lock 0 reports 14 and
    // lock 1 reports 15. "locked" comes from the model's own LockState, not from comparing levels
    // here.
    const int firstNeed = model.StageLv * qb::ModelMergeGame::LvPerStage - 6;
    for (int i = 0; i < qb::ModelMergeGame::lockNum; ++i) {
        json cells = json::array();
        for (const qb::GridPos& p : model.LockCells(i))
            cells.push_back(json::array({p.x, p.y}));
        locks.push_back({{"index", i},
                         {"need_lv", firstNeed + i},
                         {"locked", model.LockState[i]},
                         {"cells", cells}});
    }
    const qb::ModelMergeLvSetting& setting = model.GetLvSetting();
    // "width" is the model's constant, while "height" is counted from the rows actually held.
    return {{"stage", model.StageLv},
            {"level", model.Lv},
            {"current_level", model.CurrentLv()},
            {"exp", model.Exp},
            {"in_exp", model.InExp()},
            {"tutorial_end", model.TutorialEnd},
            {"width", qb::ModelMergeGame::StageWidth},
            {"height", model.GetStageObjectData().size()},
            {"rows", rows},
            {"ground", model.GetStageMacData()},
            {"boxes", boxes},
            {"locks", locks},
            {"pop_kinds", setting.popKinds},
            {"goal", setting.GoalObjectSprite}};
}

qb::ModelMergeGame& Model() {
    if (!qb::Models::Instance())
        throw DriverError("the model registry is not running yet (it starts with the stage scene)");
    // A std::logic_error from the lookup is passed on as a DriverError with the same text, so the
    // caller gets a refused command with its reason.
    try {
        return qb::Models::GetModel<qb::ModelMergeGame>();
    } catch (const std::logic_error& e) {
        throw DriverError(e.what());
    }
}

}  // namespace

void MergeCommands::Register(Driver& driver) {
    driver.RegisterCommand("merge", [](const json& command) {
        CommandFields fields(command);
        // Every field is read before anything changes, so a bad request changes nothing.
        const bool endTutorial = fields.OptionalBool("end_tutorial").value_or(false);
        const auto addExp = fields.OptionalInteger("add_exp", 0, 1000000);
        const bool stageLvUp = fields.OptionalBool("stage_lv_up").value_or(false);
        // Fetched after the fields, so a malformed field is reported even when the registry is not
        // running.
        qb::ModelMergeGame& model = Model();
        // Asking again once the tutorial has ended does nothing.
        if (endTutorial && !model.TutorialEnd)
            model.EndTutorial();
        if (addExp) {
            // As a level-up grants it: first in flight, then on reaching the gauge.
            model.AddInExp(static_cast<int>(*addExp));
            model.AddExp(static_cast<int>(*addExp));
        }
        // Runs after the experience is added, so "add_exp" in the same request goes to the stage
        // before the rise. No level condition is checked here.
        if (stageLvUp)
            model.StageLvUp();
        return Describe(model);
    });
}

}  // namespace app
