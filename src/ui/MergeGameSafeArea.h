#pragma once

#include "ui/SafeArea.h"

namespace qb {

// The merge screen's safe area: the same fitting, kept as its own type so the merge screen's
// layout can be told apart from the drawing screen's.
class MergeGameSafeArea : public SafeArea {
public:
    using SafeArea::SafeArea;
};

}  // namespace qb
