/*
 * Classifies a board object from its kind, level, count and lock flag, and writes its stored
 * fields as JSON. The questions build on one another: the family check feeds the touch check,
 * which in turn feeds the house check.
 */
#include "merge/model/MergeGameStageObjectData.h"

#include "merge/model/MergeGameObjctKind.h"

namespace qb {

std::string MergeGameStageObjectData::Name() const {
    return Kind + "_" + std::to_string(Lv);
}

bool MergeGameStageObjectData::IsMergeKind(const std::string& kind) {
    for (const char* k : MergeGameObjctKind::MergeKinds)
        if (kind == k)
            return true;
    return false;
}

bool MergeGameStageObjectData::IsMergeObject() const {
    return IsMergeKind(Kind);
}

bool MergeGameStageObjectData::IsCashChest() const {
    return Kind == MergeGameObjctKind::CashChest;
}

// A shut chest has Count 0 and is refused here; once opened with, say, 3 pops left it passes until
// the count is back at 0.
bool MergeGameStageObjectData::CanTouchMergeObject() const {
    return IsMergeObject() || (IsCashChest() && Count > 0);
}

bool MergeGameStageObjectData::IsMaxObject() const {
    return Kind == MergeGameObjctKind::Worker || Lv == HouseLv;
}

bool MergeGameStageObjectData::IsHouse() const {
    return CanTouchMergeObject() && Lv == HouseLv;
}

// A source, or a merge object under a lock, stays where it is. Chests and workers pass whatever
// their level and lock flag.
bool MergeGameStageObjectData::IsMove() const {
    return (Lv != SourceLv && !IsLock) || Kind == MergeGameObjctKind::CashChest ||
           Kind == MergeGameObjctKind::Worker;
}

void to_json(nlohmann::json& j, const MergeGameStageObjectData& d) {
    j = nlohmann::json{{"Kind", d.Kind},
                       {"Lv", d.Lv},
                       {"Count", d.Count},
                       {"IsLock", d.IsLock},
                       {"isDiscardable", d.isDiscardable},
                       {"IsCopyObject", d.IsCopyObject},
                       {"coinTimer", d.coinTimer},
                       {"CopyTimer", d.CopyTimer}};
}

}  // namespace qb
