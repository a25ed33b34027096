#pragma once

#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace qb {

class PenInkChanger;

// Builds the pen-ink selector: a pill of round ink swatches, each a short sample stroke in its
// ink; the chosen one wears a ring, locked ones an ad badge. The first ink is free.
class InkSelectorPanel {
public:
    struct Ink {
        const char* key;
        unsigned colour;  // 0xRRGGBB
        float width;
    };
    static constexpr Ink kInks[] = {{"InkCocoa", 0x4A3426, 14.0f},
                                    {"InkBerry", 0xE0577A, 16.0f},
                                    {"InkSea", 0x3E8ED0, 16.0f},
                                    {"InkLeaf", 0x4CAF6A, 20.0f}};

    // The selector fills `slot`.
    static PenInkChanger* Build(engine::GameObject* slot);
};

}  // namespace qb
