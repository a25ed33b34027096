/*
 * A count event raises the same field in two records, first the totals and then the level's own,
 * both kept in the one map that the constructor hands to SaveField.
 */
#include "drawing/ModelLevelPlayData.h"

namespace qb {

ModelLevelPlayData::ModelLevelPlayData() {
    SaveField(SAVE_KEY, _levelDatas);
}

LevelSaveData& ModelLevelPlayData::Find(int levelID) {
    auto it = _levelDatas.find(levelID);
    if (it == _levelDatas.end()) {
        LevelSaveData fresh;
        // References returned from here stay valid while other levels are added, because std::map
        // never moves its nodes.
        fresh.LevelID = levelID;
        it = _levelDatas.emplace(levelID, fresh).first;
    }
    return it->second;
}

void ModelLevelPlayData::AddClearCount(int levelId) {
    AddTo(levelId, &LevelSaveData::ClearedCount);
}
void ModelLevelPlayData::AddGameOverCount(int levelId) {
    AddTo(levelId, &LevelSaveData::GameOverCount);
}
void ModelLevelPlayData::AddRetireCount(int levelId) {
    AddTo(levelId, &LevelSaveData::RetireCount);
}
void ModelLevelPlayData::AddCorrectAreaCount(int levelId) {
    AddTo(levelId, &LevelSaveData::CorrectAreaCount);
}

}  // namespace qb
