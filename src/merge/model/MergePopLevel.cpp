#include "merge/model/MergePopLevel.h"

#include <algorithm>

#include "merge/model/ModelMergeObjectDatas.h"

namespace qb {

int MergePopLevel::Cap(int level, const ModelObjectData* setting) {
    int top = Max;
    if (setting && setting->TopLv() >= 1)
        top = std::min(top, setting->TopLv());
    return std::clamp(level, 1, top);
}

int MergePopLevel::Resolve(int boostedLevel, bool expertExtraLevel,
                           const ModelObjectData* setting) {
    // Added before capping, so 5 + 1 ends at 5 rather than at a level with no picture.
    const long long level = static_cast<long long>(boostedLevel) + (expertExtraLevel ? 1 : 0);
    return Cap(static_cast<int>(std::clamp<long long>(level, 1, Max)), setting);
}

}  // namespace qb
