#pragma once

namespace qb {

// An authored int asset; components share one by pointer, so its identity names something
// (which timer ticked) and its value can be read by all.
struct IntValueScriptable {
    int Value = 0;
};

}  // namespace qb
