/*
 * Builds the picture of the goal castle and those of the grounds around it. Both factories add a
 * child stretched over the parent and note its grid position. The grounds get their sprite at
 * once, while the castle's stays empty until Start reads it from the level setting.
 */
#include "merge/board/MergeGameCastle.h"

#include "core/Models.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

MergeGameCastle* MergeGameCastle::Create(engine::GameObject* parent, GridPos pos, float cellSize) {
    engine::GameObject* object = parent->CreateChild("MergeGameCastle");
    object->Transform().Stretch();
    auto* castle = object->AddComponent<MergeGameCastle>();
    castle->Pos = pos;
    // Leaves a margin of 2 % on each side: a cell of 100 gets a picture of 96.
    const float side = cellSize * 0.96f;
    castle->Image = MergeBoardLook::Picture(object, "castleImage", {}, {cellSize / 2, cellSize / 2},
                                            {side, side});
    return castle;
}

void MergeGameCastle::Start() {
    if (Image)
        Image->sprite = Models::GetModel<ModelMergeGame>().GetLvSetting().GoalObjectSprite;
}

MergeGameCastleAround* MergeGameCastleAround::Create(engine::GameObject* parent, GridPos pos,
                                                     const std::string& sprite, float cellSize) {
    engine::GameObject* object = parent->CreateChild("MergeGameCastleAround");
    object->Transform().Stretch();
    auto* around = object->AddComponent<MergeGameCastleAround>();
    around->Pos = pos;
    engine::Image* image = MergeBoardLook::Picture(
        object, "image", sprite, {cellSize / 2, cellSize / 2}, {cellSize, cellSize});
    // Lets the sprite fill the whole square even when its own proportions differ.
    image->preserveAspect = false;
    return around;
}

}  // namespace qb
