#pragma once

#include <vector>

#include "drawing/extras/SkinImageSet.h"

namespace qb {

// The pen skins of the game, in unlock order. Each skin's pictures are one drawing,
// assets/sprites/pens/pen_NN.svg, drawn with its tip at the lower left so it can follow the
// finger.
class PenSkinCatalog {
public:
    static constexpr int kSkinCount = 12;
    static std::vector<SkinImageSet> Skins();
    static std::string SpriteOf(int id);
};

}  // namespace qb
