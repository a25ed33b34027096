#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "merge/model/GridPos.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

// One lock space (`lock_<i>`): the fog over the cells it covers, a padlock badge with the
// level it opens at, and, once that level is reached, the open padlock a tap opens it with.
class MergeGameLockSpace : public engine::Component {
public:
    engine::Button* _button = nullptr;
    engine::Text* _lvText = nullptr;
    engine::GameObject* _unlockObj = nullptr;
    engine::Image* _castleImage = nullptr;
    GridPos LockPos;
    // The covered cells relative to LockPos.
    std::vector<GridPos> LockRelativePos;
    int NeedLv = 0;
    std::function<void()> OnClick;

    // An empty lock space named `lock_<index>` under `parent`; Cover lays it over its cells.
    static MergeGameLockSpace* Create(engine::GameObject* parent, int index);

    // Lays the fog over the covered cells, `cellSize` square each, with the anchor cell's
    // top-left at `anchorTopLeft` in the parent's frame; the badge sits in the middle of them
    // (on the nearest of its own cells when the middle is not one).
    void Cover(engine::Vec2 anchorTopLeft, float cellSize);
    // Hides / shows the open padlock (the tap works only while it shows).
    void Reset();
    void ChangeButton();
    bool IsOpenable() const;
    void SetLevel(int level);
    void SetCastle(const std::string& sprite);

protected:
    void Awake() override;

private:
    void Clicked();
    void Layout();
    // Whether the square of `side` centred at `centre` (in the space's frame) lies on the
    // space's own cells only.
    bool CoversSquare(engine::Vec2 centre, float side) const;
    engine::Vec2 BadgeCentre(engine::Vec2 centre, float side) const;

    engine::GameObject* tiles_ = nullptr;
    engine::GameObject* badge_ = nullptr;
    engine::Animator* unlockAnim_ = nullptr;
    engine::Vec2 size_{0, 0};
    // The covered cells, from the space's top-left cell.
    std::vector<GridPos> ownCells_;
    float cellSize_ = 0.0f;
};

}  // namespace qb
