#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "merge/model/GridPos.h"
#include "merge/model/MapObjListScriptable.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace qb {

// The ground under one cell (`map_<x>_<y>`): a square of the checkerboard and, for any tile
// but plain ground, the tile's decoration.
class MergeGameStageMapGrid : public engine::Component {
public:
    qb::MergeMapObj MergeMapObj;
    engine::Image* GridImage = nullptr;
    GridPos Pos;
    int Kind = 0;

    static MergeGameStageMapGrid* Create(engine::GameObject* parent, GridPos pos, float size);

    // Takes the tile `id` of the tile list: replaces the decoration (none for plain ground).
    void SetTile(int id, const qb::MergeMapObj& tile, float size);
    void SetColor(engine::Color color);
    bool IsPlaceable() const { return MergeMapObj.IsPlaceable; }
};

}  // namespace qb
