/*
 * Draws the ground square under one board cell and, where its tile has a picture, a decoration on
 * top. Create makes the square once, while SetTile can be called again to swap the tile, since it
 * clears the previous decoration first.
 */
#include "merge/board/MergeGameStageMapGrid.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/board/MergeGameObjectBase.h"

namespace qb {

MergeGameStageMapGrid* MergeGameStageMapGrid::Create(engine::GameObject* parent, GridPos pos,
                                                     float size) {
    engine::GameObject* object =
        parent->CreateChild("map_" + std::to_string(pos.x) + "_" + std::to_string(pos.y));
    object->Transform().Place({0, 0}, {0, 0}, {size, size});
    auto* map = object->AddComponent<MergeGameStageMapGrid>();
    map->Pos = pos;
    // Plain, square and opaque: the cheapest fill the renderer has, and the squares meet
    // without seams.
    map->GridImage = object->AddComponent<engine::Image>();
    // The ground takes no pointer hits, so it cannot catch taps meant for the board.
    map->GridImage->raycastTarget = false;
    return map;
}

void MergeGameStageMapGrid::SetColor(engine::Color color) {
    if (GridImage)
        GridImage->color = color;
}

// The type is written with its namespace because the member MergeMapObj hides it inside the class.
void MergeGameStageMapGrid::SetTile(int id, const qb::MergeMapObj& tile, float size) {
    Kind = id;
    // Stored before the early return below, so IsPlaceable answers for the new tile even when it
    // has no picture.
    MergeMapObj = tile;
    for (engine::GameObject* child : Object().Children())
        engine::Engine::Current().Destroy(child);
    if (id == 0 || tile.Sprite.empty())
        return;
    engine::Image* decoration = MergeBoardLook::Picture(&Object(), "mapObject", tile.Sprite,
                                                        {size / 2, size / 2}, {size, size});
    // Lets the picture fill the whole square even when its own sides are unequal.
    decoration->preserveAspect = false;
    decoration->Object().AddComponent<MergeGameMapObject>()->Pos = Pos;
}

}  // namespace qb
