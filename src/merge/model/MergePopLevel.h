#pragma once

namespace qb {

struct ModelObjectData;

// The level of an object popped from a source or a box. The pop boost may lift it (the highest
// level whose boost held, 1 when none did) and the expert's extra level adds one more; the
// result never passes the house level (5) nor the kind's highest picture, so no pop makes an
// object that cannot be drawn.
struct MergePopLevel {
    static constexpr int Max = 5;

    // `boostedLevel`: 1, or the level a pop boost chose; `expertExtraLevel`: the expert check
    // held; `setting`: the kind's settings (nullptr when it has none: only the house cap holds).
    static int Resolve(int boostedLevel, bool expertExtraLevel, const ModelObjectData* setting);
    // `level` brought into 1 .. the cap.
    static int Cap(int level, const ModelObjectData* setting);
};

}  // namespace qb
