/*
 * Holds the player's merge state: level, experience, board, ground map, boxes, locks and the
 * setting of the current stage. Load reads the store, brings odd values into range, builds what is
 * absent and then fits board and map together; Save writes it back, in part while the tutorial is
 * unfinished. A stage's pop kinds and goal are pinned when it begins, so later content changes do
 * not alter a stage in play. StageLvUp stores what carries over, deletes the rest and loads again.
 * The signals and the row count belong to the run, not to the model object.
 */
#include "merge/model/ModelMergeGame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/util/ValueParsing.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb {
namespace {

using nlohmann::json;

// This run's notifications and board height.
struct MergeGameRun {
    engine::Signal<> lvValueChange;
    engine::Signal<> expValueChange;
    engine::Signal<> inExpLevelUp;
    engine::Signal<> stageReset;
    int stageHeight = 8;
};

MergeGameRun& Run() {
    return engine::RunContext::Current().Get<MergeGameRun>();
}

void LogProblems(const std::vector<std::string>& problems) {
    for (const std::string& p : problems)
        engine::Log::Error("ModelMergeGame: " + p);
}

}  // namespace

engine::Signal<>& ModelMergeGame::OnLvValueChange() {
    return Run().lvValueChange;
}
engine::Signal<>& ModelMergeGame::OnExpValueChange() {
    return Run().expValueChange;
}
engine::Signal<>& ModelMergeGame::OnInExpLevelUp() {
    return Run().inExpLevelUp;
}
engine::Signal<>& ModelMergeGame::OnStageReset() {
    return Run().stageReset;
}
// Hands out a reference, so the run's row count can be both read and replaced through it.
int& ModelMergeGame::StageHeight() {
    return Run().stageHeight;
}

ModelMergeGame::ModelMergeGame(MergeContent content)
    : _modelObjectDatas(std::move(content.objectDatas)),
      _modelOtherObjectData(std::move(content.otherObjectData)),
      _modelMergeLvSettings(std::move(content.lvSettings)),
      _modelMergeLvSettingsOld(std::move(content.lvSettingsOld)),
      objectListScriptable(std::move(content.mapObjects)),
      ObjectSetting(std::move(content.objectSetting)) {
    // Content loaded through MergeContent always has these; a hand-made one may not.
    if (!_modelObjectDatas)
        _modelObjectDatas = std::make_shared<ModelMergeObjectDatas>();
    if (!_modelOtherObjectData)
        _modelOtherObjectData = std::make_shared<ModelOtherObjectData>();
    if (!_modelMergeLvSettings || _modelMergeLvSettings->LvSettings.empty() ||
        !objectListScriptable || objectListScriptable->ObjList.empty()) {
        // Decoding an empty set of documents gives the fallback stage list and map objects. It is
        // done just when one of the two is absent or empty, and a list that was supplied is kept.
        MergeContent::Documents none;
        MergeContent fallback = MergeContent::FromDocuments(none);
        if (!_modelMergeLvSettings || _modelMergeLvSettings->LvSettings.empty())
            _modelMergeLvSettings = fallback.lvSettings;
        if (!objectListScriptable || objectListScriptable->ObjList.empty())
            objectListScriptable = fallback.mapObjects;
    }
    // Without a list of its own for older players, both pointers share one list, so the code that
    // picks between them needs no null check.
    if (!_modelMergeLvSettingsOld || _modelMergeLvSettingsOld->LvSettings.empty())
        _modelMergeLvSettingsOld = _modelMergeLvSettings;
    if (!ObjectSetting)
        ObjectSetting = std::make_shared<ModelMergeObjectSetting>();
}

ModelMergeGame::TimePoint ModelMergeGame::Now() {
    // The engine's clock wins while an engine exists, so close times and away times follow the
    // same clock as the game.
    if (engine::Engine::HasCurrent())
        return engine::Engine::Current().Clock().Now();
    return std::chrono::system_clock::now();
}

void ModelMergeGame::OnEnable() {
    ScriptableSavableModelBase::OnEnable();
    // Drops the cached setting; the next GetLvSetting works it out again from the store and the
    // pin.
    _nowStageSetting.reset();
}

void ModelMergeGame::Load() {
    // A second call must not replace live progress with the stored state. StageLvUp clears the
    // flag first when it wants a real reload.
    if (IsLoaded())
        return;
    platform::SaveStore& store = GameStores::Save();
    // Repairs are gathered here and logged together at the end; none of them stops the load.
    std::vector<std::string> problems;

    TutorialEnd = store.Load<bool>(SAVE_KEY_TUTORIAL, false);
    Lv = store.Load<int>(SAVE_KEY_LV, 1);
    Exp = store.Load<int>(SAVE_KEY_EXP, 0);
    // The second counter starts level with the real experience; AddInExp then moves it on its own.
    _inExp = Exp;
    StageLv = store.Load<int>(SAVE_KEY_STAGE_LV, 1);
    // Settled before anything else that depends on the stage: the level range, the settings lookup
    // and the board all use StageLv.
    if (StageLv < 1 || StageLv > MaxStageLv) {
        const int stage = std::clamp(StageLv, 1, MaxStageLv);
        problems.push_back("stage level " + std::to_string(StageLv) + " read as " +
                           std::to_string(stage));
        StageLv = stage;
    }
    // Older saves counted the level within the stage: lift it onto the global count.
    if (Lv < StageMinLv())
        Lv += StageMinLv();
    // A level outside the stage's own (below its first, beyond its top) reads as the nearest
    // one of the stage.
    const int top = std::max<int>(LastLockCurrentLv,
                                  static_cast<int>(MergeGameConstant::MergeLvupCount().size()));
    // For instance, with StageMinLv() at 10 and top at 9 the accepted levels are 11 to 19, so a
    // stored 25 becomes 19.
    const int level = std::clamp(Lv, StageMinLv() + 1, StageMinLv() + top);
    if (level != Lv) {
        problems.push_back("level " + std::to_string(Lv) + " lies outside stage " +
                           std::to_string(StageLv) + "; read as " + std::to_string(level));
        Lv = level;
    }
    if (Exp < 0) {
        problems.push_back("experience " + std::to_string(Exp) + " read as 0");
        Exp = _inExp = 0;
    }

    // An absent key is passed on as a null value, which the decoder can tell from a stored empty
    // list.
    _mergeGameBoxList = MergeBoardData::DecodeBoxes(
        store.KeyExists(SAVE_KEY_BOX) ? store.Load<json>(SAVE_KEY_BOX, json::array()) : json(),
        SAVE_KEY_BOX, problems);

    // Stays false both when no board was stored and when the stored one could not be decoded, so
    // either case leads to a fresh board.
    bool boardStored = false;
    _stageObjects.clear();
    _stageMaps.clear();
    if (store.KeyExists(SAVE_KEY_STAGE)) {
        if (auto board = MergeBoardData::DecodeBoard(store.Load<json>(SAVE_KEY_STAGE, json()),
                                                     SAVE_KEY_STAGE, problems)) {
            _stageObjects = std::move(*board);
            boardStored = true;
        }
    }
    if (store.KeyExists(SAVE_KEY_MAP)) {
        if (auto map = MergeBoardData::DecodeMap(store.Load<json>(SAVE_KEY_MAP, json()),
                                                 SAVE_KEY_MAP, problems))
            _stageMaps = std::move(*map);
    }
    // Must run before BuildBoard, BuildMap and Repair, which read the cached setting without
    // checking that it is there.
    UpdateStageSetting();
    if (!boardStored) {
        // A board built anew has the rows its stage is authored with.
        StageHeight() = AuthoredSetting().Height;
        BuildBoard();
    }
    // Comes after the board so that, for a board built anew, the map gets the same number of rows.
    if (_stageMaps.empty())
        BuildMap();

    LockState = store.Load<std::vector<bool>>(SAVE_KEY_LOCK, {});
    // A short list does not say which spaces are missing, so everything is locked again. An empty
    // one is the normal case on a new stage and is not reported.
    if (LockState.size() < static_cast<std::size_t>(lockNum)) {
        if (!LockState.empty())
            problems.push_back(std::string(SAVE_KEY_LOCK) + ": " +
                               std::to_string(LockState.size()) +
                               " lock spaces stored; all nine locked");
        LockState.assign(lockNum, true);
    } else if (LockState.size() > static_cast<std::size_t>(lockNum)) {
        problems.push_back(std::string(SAVE_KEY_LOCK) + ": " + std::to_string(LockState.size()) +
                           " lock spaces stored; the first nine kept");
        LockState.resize(lockNum);
    }

    // Needs LockState at exactly lockNum entries, because Repair indexes it without a size check.
    Repair(problems, boardStored);
    // Repair may have changed the row count. A pinned setting copies that count, so the cached one
    // is thrown away and rebuilt on the next request.
    _nowStageSetting.reset();

    _collectedItems = store.Load<std::set<std::string>>(SAVE_KEY_COLLECTED_ITEMS, {});
    // An absent close time reads as unset, which the offline bonus takes as no time away.
    lastCloseTime = store.Load<TimePoint>(SAVE_KEY_LAST_CLOSE_TIME, UnsetTime());
    NonOpenCunt = store.Load<int>(SAVE_KEY_NON_OPEN_CNT, 0);
    GiftTicketLvupCount = store.Load<int>(SAVE_KEY_GIFT_TICKET_FREE_CNT, 0);
    IsTryWorker = store.Load<bool>(SAVE_KEY_TRY_WORKER, true);
    // Set once the state is complete, since Save trusts this flag before it writes.
    SetIsLoaded(true);
    LogProblems(problems);
}

// Fits board and map to the rows the stage needs and to its locked cells. A stored board may be
// too short or too tall and has its row count clamped; one just built keeps the count it was
// given.
void ModelMergeGame::Repair(std::vector<std::string>& problems, bool boardStored) {
    const ModelMergeLvSetting& setting = *_nowStageSetting;
    // Enough rows for every lock space of the stage, within what a board may have.
    int needed = ModelMergeLvSetting::kMinHeight;
    for (std::size_t i = 0; i < static_cast<std::size_t>(lockNum); ++i)
        for (const GridPos& cell : setting.MergeLockPos->CoveredCells(i))
            needed = std::max(needed, cell.y + 1);
    // A lock cell at y = 9 asks for 10 rows, since rows count from 0. A stored board of 8 rows is
    // then raised to at least 10.
    int rows = static_cast<int>(_stageObjects.size());
    if (boardStored)
        rows = std::clamp(rows, needed, ModelMergeLvSetting::kMaxHeight);
    // A set, so a cell covered by two locked spaces is listed once.
    std::set<GridPos> locked;
    for (int i = 0; i < lockNum; ++i)
        if (LockState[i])
            for (const GridPos& cell : setting.MergeLockPos->CoveredCells(i))
                locked.insert(cell);
    MergeBoardData::FitBoard(_stageObjects, _stageMaps, rows, *objectListScriptable, locked,
                             problems);
    // Read back from the board itself, so the run's row count matches what FitBoard left.
    StageHeight() = static_cast<int>(_stageObjects.size());
}

// Lays the stage's initial objects on an empty board of StageHeight() rows. Needs the cached stage
// setting, the run's row count and StageLv to be in place.
void ModelMergeGame::BuildBoard() {
    const ModelMergeLvSetting& setting = *_nowStageSetting;
    _stageObjects.assign(std::max(StageHeight(), 1), std::vector<MergeCell>(StageWidth));
    std::string houseKind;
    // The first pop kind of the stage before decides the family of the house carried over; stage 1
    // has no stage before it.
    if (StageLv != 1) {
        const ModelMergeLvSetting* previous = _modelMergeLvSettings->ForStage(StageLv - 1);
        if (previous && !previous->popKinds.empty())
            houseKind = previous->popKinds[0];
    }
    for (const auto& entry : setting.InitObjectSetting->DataList) {
        const std::string k = entry.Kind();
        // Starts as a level 1 object with Count 1, which is what an entry of kind Other keeps
        // unless a later step changes it.
        MergeGameStageObjectData d;
        if (k.find("House") != std::string::npos) {
            // The finished house of the previous stage stands on the new board.
            if (StageLv == 1)
                continue;
            d.Kind = houseKind;
            d.Lv = MergeGameStageObjectData::HouseLv;
        } else {
            d.Kind = k;
            // A kind that parses as a number is an index into the stage's pop kinds: "2" becomes
            // popKinds[2]. An index outside the list skips the entry and is logged.
            if (auto n = ValueParsing::ParseInt(k)) {
                if (*n < 0 || *n >= static_cast<int>(setting.popKinds.size())) {
                    engine::Log::Error("ModelMergeGame: initial object '" + k +
                                       "' names no pop kind of stage " + std::to_string(StageLv) +
                                       "; left out");
                    continue;
                }
                d.Kind = setting.popKinds[*n];
            }
            // Entries that name a pop kind by index become sources at level 0; those given in text
            // stay at level 1.
            if (!entry.IsOther())
                d.Lv = MergeGameStageObjectData::SourceLv;
            // The first need count becomes the starting Count, which for a source is its pops
            // left. Without settings or counts it stays 1.
            if (const ModelObjectData* s = _modelObjectDatas->GetSetting(d.Kind))
                if (!s->NeedCount.empty())
                    d.Count = s->NeedCount[0];
        }
        const GridPos p = entry.Pos;
        // An entry outside the board is skipped without a log line. Two entries on one cell leave
        // the later one standing.
        if (p.y < 0 || p.y >= static_cast<int>(_stageObjects.size()) || p.x < 0 ||
            p.x >= StageWidth)
            continue;
        _stageObjects[p.y][p.x] = std::move(d);
    }
}

// Fills the map with tile 0, the plain ground, and then writes the authored tiles over it. Uses
// the same row count as BuildBoard, and skips tiles outside it.
void ModelMergeGame::BuildMap() {
    const ModelMergeLvSetting& setting = *_nowStageSetting;
    _stageMaps.assign(std::max(StageHeight(), 1), std::vector<int>(StageWidth, 0));
    for (const auto& entry : setting.InitMapSetting->DataList) {
        const GridPos p = entry.Pos;
        if (p.y >= 0 && p.y < static_cast<int>(_stageMaps.size()) && p.x >= 0 && p.x < StageWidth)
            _stageMaps[p.y][p.x] = entry.Kind;
    }
}

bool ModelMergeGame::HasPinnedSetting() const {
    // A pin counts from the moment it is made, even before it reaches the store; the key alone
    // tells about one from an earlier session.
    return pinPending_ || GameStores::Save().KeyExists(SAVE_KEY_LV_SETTING_POP_KINDS);
}

const ModelMergeLvSetting& ModelMergeGame::AuthoredSetting() const {
    // The old list serves a player who finished the tutorial and has no pin. Everyone else gets
    // the current list. The lookup result is used unchecked, so StageLv must be a stage the list
    // can answer for.
    const ModelMergeLvSettings& list =
        !HasPinnedSetting() && TutorialEnd ? *_modelMergeLvSettingsOld : *_modelMergeLvSettings;
    return *list.ForStage(StageLv);
}

// Builds the setting on first use. The reference ends when the cache is reset or replaced, so do
// not hold it across Load, StageLvUp or OnEnable.
const ModelMergeLvSetting& ModelMergeGame::GetLvSetting() {
    if (!_nowStageSetting)
        UpdateStageSetting();
    return *_nowStageSetting;
}

// Chooses the stage setting in three ways: a pinned stage takes the current content with its
// pinned kinds and goal; a player past the tutorial without a pin takes the old list; anyone else
// gets a new pin.
void ModelMergeGame::UpdateStageSetting() {
    platform::SaveStore& store = GameStores::Save();
    const ModelMergeLvSetting& authored = *_modelMergeLvSettings->ForStage(StageLv);
    if (HasPinnedSetting()) {
        // The pinned values go into a separate object, so the shared authored settings stay as
        // loaded.
        ModelMergeLvSetting s = authored.CopyError();
        // A pin still in memory is newer than the store and goes first. Without a stored value the
        // stage's own kinds are the default.
        const std::vector<std::string> kinds =
            pinPending_
                ? pinnedPopKinds_
                : store.Load<std::vector<std::string>>(SAVE_KEY_LV_SETTING_POP_KINDS, s.popKinds);
        // Kept only when every kind is a family with settings and a box size each.
        const bool kindsUsable = kinds.size() == s.boxPopCount.size() &&
                                 std::all_of(kinds.begin(), kinds.end(), [&](const std::string& k) {
                                     const ModelObjectData* d = _modelObjectDatas->GetSetting(k);
                                     return d && d->IsMergeObject;
                                 });
        // Kinds are taken or refused as a whole: with four box sizes, a saved list of three kinds
        // is dropped, since kinds and box sizes pair up by index.
        if (kindsUsable)
            s.popKinds = kinds;
        else
            engine::Log::Error(std::string("ModelMergeGame: ") + SAVE_KEY_LV_SETTING_POP_KINDS +
                               " does not fit stage " + std::to_string(StageLv) +
                               "; the stage's own kinds are used");
        const int goal = pinPending_
                             ? pinnedGoalIndex_
                             : store.Load<int>(SAVE_KEY_LV_SETTING_GOAL_INDEX, s.GoalObjectIndex);
        // With five goal pictures the indexes 0 to 4 are accepted; another index keeps the
        // authored goal and is logged.
        if (goal >= 0 &&
            goal <
                static_cast<int>(_modelMergeLvSettings->GoalObjectSprites.GoalObjectSprite.size()))
            s.GoalObjectIndex = goal;
        else
            engine::Log::Error(std::string("ModelMergeGame: ") + SAVE_KEY_LV_SETTING_GOAL_INDEX +
                               " " + std::to_string(goal) +
                               " is no goal picture; the stage's own goal is used");
        // The rows come from the run and not from the content, because the player's board may have
        // a different height from the authored one.
        s.Height = StageHeight();
        _nowStageSetting = std::move(s);
    } else if (TutorialEnd) {
        _nowStageSetting = _modelMergeLvSettingsOld->ForStage(StageLv)->CopyError();
    } else {
        CreateNewSetting();
    }
    // The picture is looked up after the index is final, and from the current list even when the
    // setting came from the old one.
    _nowStageSetting->GoalObjectSprite =
        _modelMergeLvSettings->GoalSprite(_nowStageSetting->GoalObjectIndex);
}

// Takes the authored setting of StageLv as it is and pins its kinds and goal in memory. It also
// sets the run's row count, so set StageLv before calling it; writing the pin is left to
// WritePinnedSetting.
void ModelMergeGame::CreateNewSetting() {
    const ModelMergeLvSetting& authored = *_modelMergeLvSettings->ForStage(StageLv);
    _nowStageSetting = authored;
    _nowStageSetting->GoalObjectSprite =
        _modelMergeLvSettings->GoalSprite(authored.GoalObjectIndex);
    StageHeight() = authored.Height;
    pinnedPopKinds_ = authored.popKinds;
    pinnedGoalIndex_ = authored.GoalObjectIndex;
    pinPending_ = true;
}

void ModelMergeGame::WritePinnedSetting() {
    // With nothing pending the store already holds the pin, or there is none, and the keys are
    // left alone.
    if (!pinPending_)
        return;
    platform::SaveStore& store = GameStores::Save();
    store.Save(SAVE_KEY_LV_SETTING_POP_KINDS, pinnedPopKinds_);
    store.Save(SAVE_KEY_LV_SETTING_GOAL_INDEX, pinnedGoalIndex_);
    // Cleared after both writes. From here on HasPinnedSetting finds the pin by its key in the
    // store.
    pinPending_ = false;
}

void ModelMergeGame::Save() {
    // An unloaded model holds defaults; writing them would overwrite the player's state.
    if (!IsLoaded())
        return;
    platform::SaveStore& store = GameStores::Save();
    store.Save(SAVE_KEY_LV, Lv);
    store.Save(SAVE_KEY_EXP, Exp);
    // Written even during the tutorial, so the next start meets the same kinds and goal.
    WritePinnedSetting();
    // Until the tutorial ends, the board, boxes and locks are not stored, so a player who quits
    // midway starts again on a freshly built board.
    if (!TutorialEnd)
        return;
    store.Save(SAVE_KEY_BOX, MergeBoardData::BoxesJson(_mergeGameBoxList));
    store.Save(SAVE_KEY_STAGE, MergeBoardData::BoardJson(_stageObjects));
    store.Save(SAVE_KEY_MAP, _stageMaps);
    store.Save(SAVE_KEY_LOCK, LockState);
    store.Save(SAVE_KEY_COLLECTED_ITEMS, _collectedItems);
    store.Save(SAVE_KEY_TUTORIAL, TutorialEnd);
    store.Save(SAVE_KEY_STAGE_LV, StageLv);
    store.Save(SAVE_KEY_NON_OPEN_CNT, NonOpenCunt);
    store.Save(SAVE_KEY_GIFT_TICKET_FREE_CNT, GiftTicketLvupCount);
    store.Save(SAVE_KEY_TRY_WORKER, IsTryWorker);
    // Stamps the close time if it is unset, and must come before the line that stores it.
    SaveCloseTime();
    store.Save(SAVE_KEY_LAST_CLOSE_TIME, lastCloseTime);
}

// Builds the same keys as Save in a JSON object without writing to the store. It does not stamp a
// close time: lastCloseTime goes out as it is, even when unset.
json ModelMergeGame::SavedState() const {
    json out = json::object();
    out[SAVE_KEY_LV] = Lv;
    out[SAVE_KEY_EXP] = Exp;
    if (pinPending_) {
        out[SAVE_KEY_LV_SETTING_POP_KINDS] = pinnedPopKinds_;
        out[SAVE_KEY_LV_SETTING_GOAL_INDEX] = pinnedGoalIndex_;
    } else {
        // A pin already written is no longer held in memory as pending, so its raw stored values
        // are copied over.
        const platform::SaveStore& store = GameStores::Save();
        for (const char* key : {SAVE_KEY_LV_SETTING_POP_KINDS, SAVE_KEY_LV_SETTING_GOAL_INDEX})
            if (store.KeyExists(key))
                out[key] = store.Load<json>(key, json());
    }
    if (!TutorialEnd)
        return out;
    out[SAVE_KEY_BOX] = MergeBoardData::BoxesJson(_mergeGameBoxList);
    out[SAVE_KEY_STAGE] = MergeBoardData::BoardJson(_stageObjects);
    out[SAVE_KEY_MAP] = _stageMaps;
    out[SAVE_KEY_LOCK] = LockState;
    out[SAVE_KEY_COLLECTED_ITEMS] = _collectedItems;
    out[SAVE_KEY_TUTORIAL] = TutorialEnd;
    out[SAVE_KEY_STAGE_LV] = StageLv;
    out[SAVE_KEY_NON_OPEN_CNT] = NonOpenCunt;
    out[SAVE_KEY_GIFT_TICKET_FREE_CNT] = GiftTicketLvupCount;
    out[SAVE_KEY_TRY_WORKER] = IsTryWorker;
    out[SAVE_KEY_LAST_CLOSE_TIME] = lastCloseTime;
    return out;
}

// Moves on to the next stage in three steps: write the new stage to the store, announce the reset,
// then load the model again from what was written.
void ModelMergeGame::StageLvUp() {
    platform::SaveStore& store = GameStores::Save();
    {
        // One transaction: a stage is either begun whole or not at all.
        auto batch = GameStores::Get().Batch();
        // What stays across stages goes to the store first, so the reload below keeps what was
        // gathered since the last save.
        if (TutorialEnd) {
            store.Save(SAVE_KEY_COLLECTED_ITEMS, _collectedItems);
            store.Save(SAVE_KEY_TUTORIAL, TutorialEnd);
            store.Save(SAVE_KEY_NON_OPEN_CNT, NonOpenCunt);
            store.Save(SAVE_KEY_LAST_CLOSE_TIME, lastCloseTime);
        }
        // At the last stage the number stays the same, and that stage starts over with a fresh
        // board.
        StageLv = std::min(StageLv + 1, MaxStageLv);
        CreateNewSetting();
        Lv = StageLv * LvPerStage - 7;  // the new stage starts at its second level
        store.Save(SAVE_KEY_STAGE_LV, StageLv);
        store.Save(SAVE_KEY_LV, Lv);
        WritePinnedSetting();
        // With these keys gone, Load falls back to a new stage: experience 0, a newly built board
        // and map, and every lock space closed.
        for (const char* key : {SAVE_KEY_EXP, SAVE_KEY_BOX, SAVE_KEY_STAGE, SAVE_KEY_MAP,
                                SAVE_KEY_LOCK, SAVE_KEY_GIFT_TICKET_FREE_CNT, SAVE_KEY_TRY_WORKER})
            store.DeleteKey(key);
    }
    // Sent after the stage is stored but before the reload, so listeners already see the new stage
    // and level while the old board is still in memory.
    OnStageReset().Emit();
    // Load returns at once on a model marked as loaded, so the flag is cleared first.
    SetIsLoaded(false);
    Load();
    OnExpValueChange().Emit();
}

// The experience needed to leave the current level. Past the end of the table there is no value,
// and the two adding methods then raise no level.
std::optional<int> ModelMergeGame::NeedExp() const {
    const auto& counts = MergeGameConstant::MergeLvupCount();
    const int c = CurrentLv();
    if (c < 0 || c >= static_cast<int>(counts.size()))
        return std::nullopt;
    return counts[c];
}

void ModelMergeGame::AddExp(int v) {
    // Added in a wider type and clamped, so a huge gain stops at the int limit and a negative one
    // at 0.
    Exp = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(Exp) + v, 0, std::numeric_limits<int>::max()));
    // One call raises the level once at most. With 90 experience, a need of 100 and a gain of 30,
    // the level rises and 20 remain; a remainder that covers the next level too waits for the next
    // call.
    if (const auto need = NeedExp(); need && Exp >= *need) {
        Exp -= *need;
        // Brings the second counter back in line with the real experience after a level-up.
        _inExp = Exp;
        // Raised before the event and the signal go out, so listeners read the new level.
        Lv += 1;
        GameEvents::Send(
            MergeGameEventKind::LVUP,
            std::make_shared<GameParams>(GameParams{{MergeGameEventKind::PARAM_MERGE_LEVEL, Lv}}));
        OnLvValueChange().Emit();
    }
    OnExpValueChange().Emit();
}

// Advances the second counter without touching Exp or Lv, and signals when it reaches the need of
// the current level.
void ModelMergeGame::AddInExp(int exp) {
    _inExp = static_cast<int>(std::clamp<long long>(static_cast<long long>(_inExp) + exp, 0,
                                                    std::numeric_limits<int>::max()));
    // The last test makes the signal fire on the crossing alone. With a need of 100, going from 90
    // to 110 fires; a further 5 does not, since 110 was already past it.
    if (const auto need = NeedExp(); need && _inExp >= *need && _inExp - exp < *need)
        OnInExpLevelUp().Emit();
}

// Stores the flag and the pin at once instead of waiting for the next Save. Board, boxes and locks
// follow with that Save, which no longer stops early.
void ModelMergeGame::EndTutorial() {
    TutorialEnd = true;
    platform::SaveStore& store = GameStores::Save();
    store.Save(SAVE_KEY_TUTORIAL, true);
    WritePinnedSetting();
    GameEvents::Send(MergeGameEventKind::TUTORIAL_END);
}

bool ModelMergeGame::SetCollectedItem(const std::string& str) {
    // True the first time a name is added and false for a repeat, so the caller can tell a new
    // find.
    return _collectedItems.insert(str).second;
}

bool ModelMergeGame::GetCollectedItem(const std::string& str) const {
    return _collectedItems.count(str) > 0;
}

bool ModelMergeGame::EnableDelete() const {
    // Deleting is held back on stage 1 until the configured level; later stages allow it at any
    // level.
    return StageLv != 1 || Lv >= MergeGameConstant::DeleteManualLv();
}

bool ModelMergeGame::IsGiftTicketPopView() const {
    return MergeGameConstant::MergeEnableGiftTicket() &&
           GiftTicketLvupCount >= MergeGameConstant::GiftTicketGuidanceCount();
}

// Clears the stamp so that the next SaveCloseTime takes a new one.
void ModelMergeGame::ResetSaveCloseTime() {
    lastCloseTime = UnsetTime();
}

void ModelMergeGame::SaveCloseTime() {
    // The first stamp is kept until it is reset, so saving several times while away does not
    // shorten the time counted.
    if (lastCloseTime == UnsetTime())
        lastCloseTime = Now();
}

// Whole minutes since the close time, 0 when none is set. It turns negative if the clock was put
// back by a minute or more.
int ModelMergeGame::GetLastOpenSpanTime() const {
    if (lastCloseTime == UnsetTime())
        return 0;
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    // In milliseconds from each end: no stored time, however far off, overflows the difference.
    const long long ms = duration_cast<milliseconds>(Now().time_since_epoch()).count() -
                         duration_cast<milliseconds>(lastCloseTime.time_since_epoch()).count();
    // 150000 ms give 2 minutes; 59 seconds give 0.
    const long long minutes = ms / 60000;  // the fraction is dropped
    return static_cast<int>(std::clamp<long long>(minutes, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// The minutes the bonus pays for: 0 below the minimum, and cut at the maximum above it.
int ModelMergeGame::OfflineBonusTime() const {
    if (!MergeGameConstant::MergeOfflineBonusEnable() || lastCloseTime == UnsetTime())
        return 0;
    const int m = GetLastOpenSpanTime();
    // The test for a negative span stands on its own, so a clock put back earns nothing whatever
    // minimum is configured.
    if (m < 0 || m < MergeGameConstant::MergeOfflineBonusMinTime())
        return 0;
    return std::min(m, MergeGameConstant::MergeOfflineBonusMaxTime());
}

bool ModelMergeGame::EnableOfflineBonus() const {
    return MergeGameConstant::MergeOfflineBonusEnable() &&
           OfflineBonusTime() >= MergeGameConstant::MergeOfflineBonusMinTime();
}

// Adds up a rate per minute from the finished objects on the board, scales it by the stage and the
// minutes away, and limits the result.
double ModelMergeGame::OfflineBonusCoin() const {
    const int minutes = OfflineBonusTime();
    if (minutes == 0)
        return 0;
    const double base = MergeGameConstant::MergeOfflineBonusBaseCoin();
    const double add = MergeGameConstant::MergeOfflineBonusAddCoin();
    // A house counts base plus add for each house level above the first: with base 10, add 5 and
    // Count 3 it brings 10 + 2 * 5 = 20 a minute.
    double a = 0;
    for (const auto& row : _stageObjects)
        for (const MergeCell& cell : row)
            if (cell && cell->CanTouchMergeObject() && cell->IsMaxObject())
                a += base + (cell->Count - 1) * add;
    // With nothing finished on the board the player is paid as if one house of the configured
    // level stood there.
    if (a == 0)
        a = base + add * (MergeGameConstant::MergeOfflineBonusNonHouseLv() - 1);
    // The rate grows a hundredfold per stage, and so does the limit: 2000 coins on stage 1, 200000
    // on stage 2.
    return std::min(a * std::pow(100.0, StageLv - 1) * minutes, std::pow(100.0, StageLv) * 20);
}

std::vector<GridPos> ModelMergeGame::LockCells(int index) {
    // A negative index is caught before the cast, which would turn it into a huge unsigned number.
    // One that is too high gives an empty list from CoveredCells.
    return index < 0 ? std::vector<GridPos>{}
                     : GetLvSetting().MergeLockPos->CoveredCells(static_cast<std::size_t>(index));
}

std::set<GridPos> ModelMergeGame::LockedCells() {
    std::set<GridPos> cells;
    // Bounded by the list's real size as well, so a model whose LockState is still empty answers
    // with no locked cells.
    for (int i = 0; i < lockNum && i < static_cast<int>(LockState.size()); ++i)
        if (LockState[i])
            for (const GridPos& cell : LockCells(i))
                cells.insert(cell);
    return cells;
}

}  // namespace qb
