#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSavableModelBase.h"
#include "engine/Signal.h"
#include "merge/model/MergeBoardData.h"
#include "merge/model/MergeContent.h"

namespace qb {

// The state of the merge mode: the board of the current world-map stage, its ground, the box
// slots, the lock spaces, the player's merge level and experience, and the counters other parts
// keep here. Builds the first board of each stage from the stage's authored setting, loads from
// and saves to the save store under the keys below.
//
// The board, ground and box arrays are the live ones: the board and box views write into them
// and the registry's save pass stores them (once the tutorial has ended).
class ModelMergeGame : public ScriptableSavableModelBase {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* SAVE_KEY_LV = "MERGE_GAME_LV";
    static constexpr const char* SAVE_KEY_EXP = "MERGE_GAME_EXP";
    static constexpr const char* SAVE_KEY_STAGE_LV = "MERGE_GAME_STAGE_LV";
    static constexpr const char* SAVE_KEY_BOX = "MERGE_GAME_BOX";
    static constexpr const char* SAVE_KEY_STAGE = "MERGE_GAME_STAGE";
    static constexpr const char* SAVE_KEY_MAP = "MERGE_GAME_MAP";
    static constexpr const char* SAVE_KEY_LOCK = "MERGE_LOCK";
    static constexpr const char* SAVE_KEY_COLLECTED_ITEMS = "MERGE_COLLECTED_ITEMS";
    static constexpr const char* SAVE_KEY_TUTORIAL = "MERGE_TUTORIAL";
    static constexpr const char* SAVE_KEY_LAST_CLOSE_TIME = "MERGE_GAME_LAST_CLOSE_TIME";
    static constexpr const char* SAVE_KEY_NON_OPEN_CNT = "MERGE_GAME_NON_OPEN_CNT";
    static constexpr const char* SAVE_KEY_GIFT_TICKET_FREE_CNT = "MERGE_GIFT_TICKET_FREE_CNT";
    static constexpr const char* SAVE_KEY_TRY_WORKER = "MERGE_TRY_WORKER";
    static constexpr const char* SAVE_KEY_LV_SETTING_POP_KINDS = "MERGE_GAME_LV_SETTING_POP_KINDS";
    static constexpr const char* SAVE_KEY_LV_SETTING_GOAL_INDEX =
        "MERGE_GAME_LV_SETTING_GOAL_INDEX";

    static constexpr int StageWidth = 6;
    static constexpr int lockNum = 9;
    // Merge levels per stage; Lv counts on across stages.
    static constexpr int LvPerStage = 9;
    // The level within a stage that opens its last lock space (and at which the next stage
    // begins).
    static constexpr int LastLockCurrentLv = 11;
    // Stage levels beyond this are read as this one: prices and rewards grow as 100^stage, and
    // past about 150 stages they no longer fit a double. Far beyond any real play.
    static constexpr int MaxStageLv = 150;

    // "Unset": the player has not left the mode since it was last opened.
    static constexpr TimePoint UnsetTime() { return TimePoint::min(); }

    // This run's notifications and board height (the views follow them).
    static engine::Signal<>& OnLvValueChange();
    static engine::Signal<>& OnExpValueChange();
    // Raised when experience still in flight will raise the level on landing: the gauge plays
    // its level-up effect and the sound "clear".
    static engine::Signal<>& OnInExpLevelUp();
    // Raised by StageLvUp before the next stage is loaded: parts that keep per-stage state of
    // their own (the boosts) reset it.
    static engine::Signal<>& OnStageReset();
    static int& StageHeight();

    explicit ModelMergeGame(MergeContent content);

    bool LoadFirst() const override { return true; }
    void Load() override;
    // Level and experience always; the rest only once the tutorial has ended.
    void Save() override;
    void OnEnable() override;
    // The values a save pass would write now, by save key.
    nlohmann::json SavedState() const override;

    MergeBoard& GetStageObjectData() { return _stageObjects; }
    void SetStageObjectData(MergeBoard datas) { _stageObjects = std::move(datas); }
    MergeMap& GetStageMacData() { return _stageMaps; }
    MergeBoxList& GetBoxList() { return _mergeGameBoxList; }

    // The current stage's setting, taken (UpdateStageSetting) when not yet cached.
    const ModelMergeLvSetting& GetLvSetting();
    const ModelMergeLvSettings& GetLvSettingData() const { return *_modelMergeLvSettings; }
    const std::vector<ModelMergeLvSetting>& GetLvSettingAll() const {
        return _modelMergeLvSettings->LvSettings;
    }
    const ModelMergeObjectDatas& GetObjectDatas() const { return *_modelObjectDatas; }
    const ModelOtherObjectData& GetOtherObjectData() const { return *_modelOtherObjectData; }
    const ModelMergeObjectSetting& GetObjectSetting() const { return *ObjectSetting; }
    const std::vector<MergeMapObj>& GetMapObjList() const { return objectListScriptable->ObjList; }

    void UpdateStageSetting();
    void CreateNewSetting();

    // Finishes the stage: the next one begins at its second level with a fresh board.
    void StageLvUp();
    // Experience reaching the gauge: at most one level per call.
    void AddExp(int v);
    // Experience granted while its token is still flying to the gauge.
    void AddInExp(int exp);
    void EndTutorial();

    // Adds to the collected items; true when it was new.
    bool SetCollectedItem(const std::string& str);
    bool GetCollectedItem(const std::string& str) const;
    const std::set<std::string>& CollectedItems() const { return _collectedItems; }
    bool EnableDelete() const;
    bool IsGiftTicketPopView() const;

    void ResetSaveCloseTime();
    // Records now as the close time unless one is recorded already.
    void SaveCloseTime();
    // Whole minutes since the close time; 0 when unset.
    int GetLastOpenSpanTime() const;
    int OfflineBonusTime() const;
    bool EnableOfflineBonus() const;
    double OfflineBonusCoin() const;

    void ResetNonOpenCunt() { NonOpenCunt = 0; }
    void AddNonOpenCunt() { ++NonOpenCunt; }

    int StageMinLv() const { return StageLv * LvPerStage - LvPerStage; }
    int StageMaxLv() const { return StageLv * LvPerStage; }
    int CurrentLv() const { return Lv - StageLv * LvPerStage + LvPerStage; }
    int InExp() const { return _inExp; }

    // The covered cells of lock space `index` on the current stage.
    std::vector<GridPos> LockCells(int index);
    // Cells under lock spaces still locked.
    std::set<GridPos> LockedCells();

    int StageLv = 1;
    bool TutorialEnd = false;
    std::vector<bool> LockState = std::vector<bool>(lockNum, true);
    TimePoint lastCloseTime = UnsetTime();
    int Lv = 1;
    int Exp = 0;
    int NonOpenCunt = 0;
    int GiftTicketLvupCount = 0;
    bool IsTryWorker = true;

private:
    static TimePoint Now();
    // The experience needed to leave the current level, or nothing at the top of the stage.
    std::optional<int> NeedExp() const;
    // Records the stage's kinds and goal for the stage in progress. Written with the next save
    // (or at once by the operations that write at once), so a fresh start writes nothing until
    // the game saves.
    void WritePinnedSetting();
    // Whether the stage in progress has its kinds and goal recorded (stored or to be written).
    bool HasPinnedSetting() const;
    // The authored entry the current stage's setting comes from.
    const ModelMergeLvSetting& AuthoredSetting() const;
    void BuildBoard();
    void BuildMap();
    void Repair(std::vector<std::string>& problems, bool boardStored);

    std::shared_ptr<ModelMergeObjectDatas> _modelObjectDatas;
    std::shared_ptr<const ModelOtherObjectData> _modelOtherObjectData;
    std::shared_ptr<const ModelMergeLvSettings> _modelMergeLvSettings;
    std::shared_ptr<const ModelMergeLvSettings> _modelMergeLvSettingsOld;
    std::shared_ptr<const MapObjListScriptable> objectListScriptable;
    std::shared_ptr<const ModelMergeObjectSetting> ObjectSetting;

    MergeBoard _stageObjects;
    MergeMap _stageMaps;
    std::set<std::string> _collectedItems;
    MergeBoxList _mergeGameBoxList;
    std::optional<ModelMergeLvSetting> _nowStageSetting;
    int _inExp = 0;
    // Kinds and goal taken for a new stage, not yet in the store.
    bool pinPending_ = false;
    std::vector<std::string> pinnedPopKinds_;
    int pinnedGoalIndex_ = 0;
};

}  // namespace qb
