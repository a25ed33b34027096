#pragma once

#include <map>

#include "core/SavableModel.h"
#include "core/prefs/PrefsCounter.h"
#include "drawing/LevelSaveData.h"

namespace qb {

// Per-level play counters of the drawing mode, with a totals record, saved as one dictionary.
class ModelLevelPlayData : public SavableModel {
public:
    static constexpr const char* SAVE_KEY = "LEVEL_PLAY_DATA";
    static constexpr int TOTAL_COUNT_ID = -9999;

    ModelLevelPlayData();

    // The record of a level, made (and kept) when missing.
    LevelSaveData& Find(int levelID);
    LevelSaveData& Total() { return Find(TOTAL_COUNT_ID); }

    void AddClearCount(int levelId);
    void AddGameOverCount(int levelId);
    void AddRetireCount(int levelId);
    void AddCorrectAreaCount(int levelId);
    int ClearedCount(int levelId) { return Find(levelId).ClearedCount; }
    int GameOverCount(int levelId) { return Find(levelId).GameOverCount; }
    int RetireCount(int levelId) { return Find(levelId).RetireCount; }
    int CorrectAreaCount(int levelId) { return Find(levelId).CorrectAreaCount; }

    const std::map<int, LevelSaveData>& LevelDatas() const { return _levelDatas; }

private:
    template <typename Field>
    void AddTo(int levelId, Field field) {
        Total().*field = PrefsCounter::Sum(Total().*field, 1);
        Find(levelId).*field = PrefsCounter::Sum(Find(levelId).*field, 1);
    }
    std::map<int, LevelSaveData> _levelDatas;
};

}  // namespace qb
