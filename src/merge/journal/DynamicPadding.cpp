/*
 * Gives the strip equal left and right padding in whole units: a width of 1000 with 220-unit items
 * yields 390 each.
 */
#include "merge/journal/DynamicPadding.h"

#include "engine/ui/LayoutGroup.h"
#include "merge/journal/MergeJournalRules.h"

namespace qb {

void DynamicPadding::ChangePadding(float width) {
    if (!layoutGroup)
        return;
    const auto side = static_cast<float>(MergeJournalRules::Padding(width, itemWidth));
    layoutGroup->padding.left = side;
    layoutGroup->padding.right = side;
}

}  // namespace qb
