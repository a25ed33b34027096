#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/tween/Ease.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/model/GridPos.h"
#include "merge/model/MergeBoardData.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class LongTapMergeButton;
class MergeCopyObject;
class MergeGameDragItem;
class MergeGameStageManager;
class MergeGameStageMapGrid;
class ModelMergeGame;
class ModelMergeObjectDatas;
struct ModelObjectData;

// One cell of the board (`cell_<x>_<y>`): the object it holds, drawn over its ground, with the
// count bubble, the copy panel and the layers for effects and placed components. Its record
// lives in the model's board array; SetData is the one way to change it.
//
// A tap (a press shorter than the repeat wait) pops from a source or merges; holding repeats
// that; a drag moves, swaps or throws the object away.
class MergeGameStageGrid : public engine::Component {
public:
    GridPos Pos;
    // An object is flying into this cell: it counts as occupied but takes no taps and is no
    // merge partner until it lands.
    bool IsAnimation = false;
    float _popAnimTime = 0.3f;
    engine::Ease _popAnim = engine::Ease::OutQuad;
    float _mergeAnimTime = 0.6f;
    engine::Ease _mergeAnim = engine::Ease::InBack;
    // The need count of the level last drawn (999 before the first redraw).
    int needCount = 999;

    // The object fields (built with the cell; see the names in the .cpp).
    engine::Image* Image = nullptr;
    engine::Image* LightImage = nullptr;
    engine::Animator* _animator = nullptr;  // the count bubble
    engine::Text* _countText = nullptr;
    engine::Image* _fillParImage = nullptr;
    LongTapMergeButton* _button = nullptr;
    MergeGameDragItem* dragItem = nullptr;
    engine::GameObject* _effectParent = nullptr;
    engine::GameObject* _otherParent = nullptr;
    engine::GameObject* _tapImage = nullptr;
    engine::Animator* _objAnimator = nullptr;
    MergeCopyObject* _copyObject = nullptr;
    // The coin panel placed on a house by the last redraw, or nullptr.
    engine::GameObject* coinObject = nullptr;

    // Builds a cell object `cell_<x>_<y>` with all its parts under `parent`.
    static MergeGameStageGrid* Create(engine::GameObject* parent, GridPos pos, float size);

    // Points the cell at its record in the model's board and colours its ground.
    void Init(MergeGameStageManager* mergeGameStageManager);
    // The record, or nothing for a free cell (read from the model's board).
    const MergeCell& Data() const;
    // The record itself, for the parts that keep progress in it (a house's level and payout
    // timer, a copy's countdown); nullptr for a free cell.
    MergeGameStageObjectData* Record();
    // Writes the record into the model's board (nothing: the cell is freed).
    void SetData(MergeCell data);
    void UpdateView();
    void SetMap(int mapID, MergeGameStageMapGrid* mergeGameStageMapGrid);

    // Merges `mergeGrid` (the partner) into this cell.
    void Merge(MergeGameStageGrid& mergeGrid);
    // Places `data` here, flying in from the screen point `pos`.
    void Pop(const MergeGameStageObjectData& data, engine::Vec2 pos);
    // Pops `data` from this source (or opened cash chest) to the nearest free cell; the source
    // counts down and goes once used up. False when there was no space.
    bool PopObject(const MergeGameStageObjectData& data);
    // Lifts the picture into the flying layer, frees the cell; the copy flying to the partner.
    engine::GameObject* MergeDelete();
    void CheckNewItem();
    void Lock();
    void UnLock();
    // Removes the object with the destroy effect.
    void Delete();
    void DestroyEffect();
    void PopCopyObject();
    int GetCopyCost() const;
    void ViewAnim();
    void CashChestOpen();
    void PopCashChest();
    void SetSprite(const std::string& value);
    void OnGridTouch();
    void SetTutorialTap();
    // A drag released `movePos` (reference pixels, y down) away from where it began, the
    // pointer then at `pointer`.
    void OnEndDrag(engine::Vec2 movePos, engine::Vec2 pointer);
    void OnDragStart();

    bool IsEmpty() const;
    // A source that workers can pop from: a touchable object at level 0, not locked.
    bool IsObjects() const;
    bool IsDraging() const;
    MergeGameStageMapGrid* MapImage() const { return _map; }
    MergeGameStageManager* Manager() const { return _mergeGameStageManager; }
    // Centre of the cell on the reference canvas.
    engine::Vec2 ScreenCentre() const;

    // The tap of the cell's button.
    void OnTap();
    // Places one of the board's effects in the cell's effect layer.
    void PlayEffect(MergeBoardLook::Effect effect);
    // The object's hop ("lvup" when big, else "pop") and the shake of a pop with no room.
    void Hop(bool big);
    void ShakeNoSpace();

protected:
    void Awake() override;

private:
    const ModelObjectData* Setting() const;
    ModelMergeGame& Model() const;
    void ShowPicture(bool shown);
    // A copy of the picture in the flying layer, centred on a screen point.
    engine::GameObject* FlyingCopy(engine::Vec2 fromScreen);
    void Throw();
    void ClearOther();

    MergeGameStageManager* _mergeGameStageManager = nullptr;
    MergeGameStageMapGrid* _map = nullptr;
};

}  // namespace qb
