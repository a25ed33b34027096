#pragma once

#include "engine/Component.h"
#include "merge/model/GridPos.h"

namespace qb {

// Base of the components a cell places for its object (the castle, the castle grounds, the
// worker): they know the cell they stand on.
class MergeGameObjectBase : public engine::Component {
public:
    GridPos Pos;
};

// The decoration of a ground tile (a tree, a boulder, water), on the tile's own cell.
class MergeGameMapObject : public engine::Component {
public:
    GridPos Pos;
};

}  // namespace qb
