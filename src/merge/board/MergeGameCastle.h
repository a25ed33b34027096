#pragma once

#include <string>

#include "merge/board/MergeGameObjectBase.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace qb {

// The castle in its cell: it shows the stage's goal picture (GoalObjectSprite) when it starts.
class MergeGameCastle : public MergeGameObjectBase {
public:
    // A castle filling `parent`, its picture named "castleImage".
    static MergeGameCastle* Create(engine::GameObject* parent, GridPos pos, float cellSize);

    engine::Image* Image = nullptr;

protected:
    void Start() override;
};

// The castle's grounds: the cobbles and hedges around it, filling the cell.
class MergeGameCastleAround : public MergeGameObjectBase {
public:
    static MergeGameCastleAround* Create(engine::GameObject* parent, GridPos pos,
                                         const std::string& sprite, float cellSize);
};

}  // namespace qb
