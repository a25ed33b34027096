/*
 * Runs one board cell: it draws the record stored at its position in the board array and turns
 * taps and drags into pops, merges, moves and removals. Create builds the object tree, Init must
 * then bind the manager before a record can be read or written, and SetMap supplies the ground. A
 * change is written to the board first, mostly through SetData, and UpdateView then redraws the
 * cell from it. Outcomes and odds come from MergeBoardRules, other cells and the flying layer from
 * the manager, and its optional hooks carry the results further. Flights are for show: the board
 * already holds the result when they start.
 */
#include "merge/board/MergeGameStageGrid.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GameEvents.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/board/LongTapMergeButton.h"
#include "merge/board/MergeBoardRules.h"
#include "merge/board/MergeCopyObject.h"
#include "merge/board/MergeGameCastle.h"
#include "merge/board/MergeGameDragItem.h"
#include "merge/board/MergeGamePopButton.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/board/MergeGameStageMapGrid.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergeGameObjctKind.h"
#include "merge/model/MergePowers.h"
#include "merge/model/MergeTutorialGate.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/model/ModelMergeObjectDatas.h"
#include "ui/SoundManager.h"
#include "ui/TapticActiveManager.h"

namespace qb {
namespace {

using namespace MergeBoardLook;

// Parts of a cell, as fractions of its side.
constexpr float kPicture = 0.86f;
// Wider than the picture, so a rim of light shows around it: in a cell of 200 the glow is 184
// across and the picture 172.
constexpr float kGlow = 0.92f;

void Play(const char* sound) {
    if (SoundManager* manager = SoundManager::Instance())
        manager->Play(sound);
}

// One draw for the chance rules. Merge and OnTap hand over the function itself, so the rule
// decides how often to draw; PopCopyObject and PopCashChest pass a single value.
int Draw() {
    return engine::Engine::Current().Rng().Range(0, 100);
}

// A trigger for a missing or inactive object is dropped, so callers can fire "view" at the count
// bubble without asking whether it is showing.
void Trigger(engine::Animator* animator, const char* trigger) {
    if (animator && animator->Object().ActiveInHierarchy())
        animator->SetTrigger(trigger);
}

void Send(const char* name, std::shared_ptr<GameParams> params = nullptr) {
    GameEvents::Send(name, std::move(params));
}

}  // namespace

// The new cell has no manager yet, so it reads as empty and ignores writes until Init is called.
MergeGameStageGrid* MergeGameStageGrid::Create(engine::GameObject* parent, GridPos pos,
                                               float size) {
    const float s = size;
    engine::GameObject* cell =
        parent->CreateChild("cell_" + std::to_string(pos.x) + "_" + std::to_string(pos.y));
    // The cell starts at the origin and nothing in this class moves it; its place on the board is
    // up to the caller.
    cell->Transform().Place({0, 0}, {0, 0}, {s, s});
    // The tap target: the whole cell, drawn as nothing.
    auto* hit = cell->AddComponent<engine::Image>();
    hit->color = engine::Color::Clear();

    auto* grid = cell->AddComponent<MergeGameStageGrid>();
    grid->Pos = pos;

    // What a drag should carry hangs under this holder: picture, glow and count bubble. The effect
    // layers and the hint ring hang on the cell itself and stay behind.
    engine::GameObject* holder = cell->CreateChild("objAnimator");
    holder->Transform().Stretch();
    // Drawn with the board until a drag lifts it above everything.
    holder->AddComponent<engine::Canvas>();
    grid->LightImage = Shape(holder, "LightImage", kSky.WithAlpha(0.45f), {s / 2, s / 2},
                             {s * kGlow, s * kGlow}, s * kGlow / 2);
    // Only UpdateView switches the glow on, for a copy that is not in flight.
    grid->LightImage->Object().SetActive(false);
    grid->Image = Picture(holder, "Image", {}, {s / 2, s / 2}, {s * kPicture, s * kPicture});
    grid->_objAnimator = holder->AddComponent<engine::Animator>();
    AddObjectClips(*grid->_objAnimator);
    grid->_objAnimator->AddState("shake", engine::AnimationClip::Shake(s * 0.07f, 0.35f, 6));
    grid->_objAnimator->AddTrigger("shake", "shake");

    // The count bubble travels with the picture.
    engine::GameObject* bubble = holder->CreateChild("animator");
    const engine::Vec2 bubbleSize{s * 0.74f, s * 0.21f};
    bubble->Transform().Place({0, 0}, {s / 2, s * 0.87f}, bubbleSize);
    const float r = bubbleSize.y / 2;
    Shape(bubble, "bubbleEdge", kInk, bubbleSize * 0.5f, bubbleSize, r);
    // Leaves an edge of 3 on each side. In a cell of 200 the bubble is 148 by 42 with radius 21,
    // and the face 142 by 36 with radius 18.
    const engine::Vec2 inner{bubbleSize.x - 6, bubbleSize.y - 6};
    Shape(bubble, "bubbleFace", kCream, bubbleSize * 0.5f, inner, r - 3);
    grid->_fillParImage =
        Shape(bubble, "fillParImage", kGreen.WithAlpha(0.85f), bubbleSize * 0.5f, inner, r - 3);
    // Makes the fillAmount set in UpdateView the length of the bar: 3 of 4 fills three quarters of
    // it.
    grid->_fillParImage->fillMethod = engine::FillMethod::Horizontal;
    grid->_countText = Label(bubble, "countText", bubbleSize.y * 0.72f, kInk);
    grid->_animator = bubble->AddComponent<engine::Animator>();
    AddBubbleClips(*grid->_animator);
    bubble->SetActive(false);

    // Effects and placed components have separate layers because each is emptied as a whole: a
    // redraw clears otherParent, yet an effect already playing survives it.
    grid->_effectParent = cell->CreateChild("effectParent");
    grid->_effectParent->Transform().Stretch();
    grid->_otherParent = cell->CreateChild("otherParent");
    grid->_otherParent->Transform().Stretch();

    grid->_copyObject = MergeCopyObject::Create(cell, grid, s);

    // The tutorial's hint on a source: a soft golden ring that breathes.
    engine::Image* ring = Shape(cell, "tapImage", kSun.WithAlpha(0.4f), {s / 2, s / 2},
                                {s * 0.98f, s * 0.98f}, s * 0.49f);
    auto* ringAnim = ring->Object().AddComponent<engine::Animator>();
    ringAnim->AddState("pulse", engine::AnimationClip::Pulse(0.08f, 0.8f));
    ringAnim->SetDefaultState("pulse");
    grid->_tapImage = &ring->Object();
    grid->_tapImage->SetActive(false);

    grid->_button = cell->AddComponent<LongTapMergeButton>();
    grid->_button->onClick.AddListener(
        engine::WhileAlive(grid, [](MergeGameStageGrid& g) { g.OnTap(); }));
    grid->dragItem = cell->AddComponent<MergeGameDragItem>();
    // The drag gets the holder, not the cell, so the cell's own rectangle keeps its place;
    // OnEndDrag measures the move against it and flights aim at its centre.
    grid->dragItem->rectTransform = holder;
    grid->dragItem->_canvas = holder->GetComponent<engine::Canvas>();
    grid->dragItem->onDragStart.Connect(
        engine::WhileAlive(grid, [](MergeGameStageGrid& g) { g.OnDragStart(); }));
    grid->dragItem->onDragEnd.Connect(
        engine::WhileAlive(grid, [](MergeGameStageGrid& g, engine::Vec2 move,
                                    engine::Vec2 pointer) { g.OnEndDrag(move, pointer); }));
    // Off until a redraw finds an object that may be moved.
    grid->dragItem->SetEnabled(false);
    return grid;
}

void MergeGameStageGrid::Awake() {}

// Binds only: the picture waits for UpdateView and the ground for SetMap.
void MergeGameStageGrid::Init(MergeGameStageManager* mergeGameStageManager) {
    _mergeGameStageManager = mergeGameStageManager;
    if (_tapImage)
        _tapImage->SetActive(false);
    if (_button && _mergeGameStageManager) {
        MergeGameStageManager* board = _mergeGameStageManager;
        // Holds a handle instead of the raw pointer, since the button may ask after the board is
        // gone. The board's hook has precedence; without it the power comes from MergePowers.
        _button->automationPower = [handle = engine::HandleOf(board)] {
            MergeGameStageManager* b = handle.Get();
            if (b && b->hooks.automationPower)
                return b->hooks.automationPower();
            return MergePowers::Current().GetPower(MergeCityKind::Automation);
        };
    }
}

// Needs a bound manager. Callers check it first or hold a non-empty record, which implies one.
ModelMergeGame& MergeGameStageGrid::Model() const {
    return _mergeGameStageManager->Model();
}

// Returns a reference into the board array, not a copy: after SetData the same reference shows the
// new content. Code that needs the old record must copy it first, as OnEndDrag does for a swap.
const MergeCell& MergeGameStageGrid::Data() const {
    static const MergeCell kNone;  // an unbound cell holds nothing
    if (!_mergeGameStageManager)
        return kNone;
    const MergeBoard& board = _mergeGameStageManager->Board();
    if (!MergeBoardRules::IsValid(board, Pos))
        return kNone;
    // The board is stored row first, so y comes before x.
    return board[Pos.y][Pos.x];
}

// The pointer leads into the board's own record. Once the cell is freed it must not be used, so
// fetch it again after anything that may write the board.
MergeGameStageObjectData* MergeGameStageGrid::Record() {
    if (!_mergeGameStageManager)
        return nullptr;
    MergeBoard& board = _mergeGameStageManager->Board();
    if (!MergeBoardRules::IsValid(board, Pos))
        return nullptr;
    MergeCell& cell = board[Pos.y][Pos.x];
    return cell ? &*cell : nullptr;
}

// A non-empty record can only come from a bound manager, so the manager needs no check of its own
// here.
const ModelObjectData* MergeGameStageGrid::Setting() const {
    const MergeCell& data = Data();
    return data ? _mergeGameStageManager->ObjectDatas().GetSetting(data->Kind) : nullptr;
}

// Writes the board without drawing; the caller follows with UpdateView. Before Init, or for a
// position outside the board, the call does nothing.
void MergeGameStageGrid::SetData(MergeCell data) {
    if (!_mergeGameStageManager)
        return;
    MergeBoard& board = _mergeGameStageManager->Board();
    if (!MergeBoardRules::IsValid(board, Pos))
        return;
    // Noted before the move, because `data` should not be consulted once its content has been
    // handed over.
    const bool empty = !data;
    board[Pos.y][Pos.x] = std::move(data);
    // Freeing the cell also ends its running effects, so an effect meant to show the removal has
    // to be started after this call.
    if (empty)
        DestroyEffect();
    CheckNewItem();
}

// Locked objects are skipped here and looked at again by UnLock, so an object counts as found only
// when the player can see it.
void MergeGameStageGrid::CheckNewItem() {
    const MergeCell& data = Data();
    if (!data || data->IsLock || !data->IsMergeObject())
        return;
    ModelMergeGame& model = Model();
    // The collection is updated during the tutorial as well; only the announcement through the
    // hook depends on TutorialEnd.
    const bool fresh = model.SetCollectedItem(data->Name());
    if (fresh && model.TutorialEnd && _mergeGameStageManager->hooks.newDiscovery)
        _mergeGameStageManager->hooks.newDiscovery(*this);
}

void MergeGameStageGrid::ShowPicture(bool shown) {
    if (Image)
        Image->Object().SetActive(shown);
}

void MergeGameStageGrid::ClearOther() {
    for (engine::GameObject* child : _otherParent->Children())
        engine::Engine::Current().Destroy(child);
    // It pointed at a child of the layer just emptied.
    coinObject = nullptr;
}

// Redraws from scratch and leaves early for cells that are free, locked, without a setting, or
// hold a kind with its own component. It is more than drawing: it updates isDiscardable, level and
// needCount, and calls hooks, so those hooks must bear being called again for the same cell.
void MergeGameStageGrid::UpdateView() {
    ClearOther();
    // The tile's own object appears only while the cell is free. A locked cell has a record, so it
    // shows none.
    if (_map && !Data() && !_map->MergeMapObj.Obj.empty() && _mergeGameStageManager &&
        _mergeGameStageManager->hooks.placeMapObject)
        _mergeGameStageManager->hooks.placeMapObject(_map->MergeMapObj.Obj, *this, *_otherParent);
    engine::GameObject& bubble = _animator->Object();
    MergeGameStageObjectData* data = Record();
    // Undoes the look of a copy first, so a copy that has been kept returns to full colour without
    // a glow.
    LightImage->Object().SetActive(false);
    Image->color = engine::Color::White();
    if (!data || data->IsLock) {
        ShowPicture(false);
        bubble.SetActive(false);
        _copyObject->Object().SetActive(false);
        dragItem->SetEnabled(false);
        return;
    }
    // A kind without a setting is drawn like a free cell, but its record stays and the cell still
    // counts as occupied.
    const ModelObjectData* setting = Setting();
    if (!setting) {
        ShowPicture(false);
        bubble.SetActive(false);
        _copyObject->Object().SetActive(false);
        dragItem->SetEnabled(false);
        return;
    }
    _copyObject->Object().SetActive(data->IsCopyObject);
    // The default for the trash can; kinds with their own component take it back below.
    data->isDiscardable = true;
    const float s = _mergeGameStageManager->CellSize();

    if (setting->IsOther()) {
        ShowPicture(false);
        bubble.SetActive(false);
        dragItem->SetEnabled(false);
        // OnEndDrag reads this flag, so a worker or chest can be dragged to another cell but not
        // thrown away.
        data->isDiscardable = false;
        data->Lv = 0;
        if (data->IsCashChest()) {
            dragItem->SetEnabled(true);
            // An opened chest shows itself open.
            const std::string open = setting->SpriteOf(1);
            SetSprite(data->Count > 0 && !open.empty() ? open : setting->SpriteOf(0));
            ShowPicture(true);
            // An opened chest is done here. A closed one goes on, so that the hook can still place
            // a component for it.
            if (data->Count > 0)
                return;
        }
        const std::string& name = setting->otherObject;
        bool placed = false;
        // The two castle parts are built here. Any other name goes to the hook, whose result says
        // whether it placed something.
        if (name == "MergeGameCastle") {
            MergeGameCastle::Create(_otherParent, Pos, s);
            placed = true;
        } else if (name == "MergeGameCastleAround") {
            MergeGameCastleAround::Create(_otherParent, Pos, setting->SpriteOf(0), s);
            placed = true;
        } else if (_mergeGameStageManager->hooks.placeOtherObject) {
            placed = _mergeGameStageManager->hooks.placeOtherObject(name, *this, *_otherParent);
        }
        // The chest is left out because its picture is already showing.
        if (!placed && !data->IsCashChest()) {
            // No scene object for the kind: its picture stands in.
            SetSprite(setting->SpriteOf(0));
            ShowPicture(true);
        }
        if (data->Kind == MergeGameObjctKind::Worker) {
            dragItem->SetEnabled(true);
            if (_mergeGameStageManager->hooks.addWorker)
                _mergeGameStageManager->hooks.addWorker(*this);
        }
        return;
    }

    if (data->IsMaxObject() && !data->IsCopyObject) {
        if (_mergeGameStageManager->hooks.addWorker)
            _mergeGameStageManager->hooks.addWorker(*this);
        if (_mergeGameStageManager->hooks.placeCoinPanel) {
            // The hook does not return the panel, so it is found by counting: if the layer had 0
            // children before and 1 after, child 0 is the panel.
            const std::size_t before = _otherParent->ChildCount();
            _mergeGameStageManager->hooks.placeCoinPanel(*this, *_otherParent);
            if (_otherParent->ChildCount() > before)
                coinObject = _otherParent->Child(_otherParent->ChildCount() - 1);
        }
    }

    SetSprite(setting->SpriteOf(data->Lv));
    // While an object flies in, the flying copy stands for it; the redraw on landing shows the
    // real picture.
    ShowPicture(!IsAnimation);
    if (data->IsCopyObject) {
        // A copy glows and stands a little faded until it is kept.
        LightImage->Object().SetActive(!IsAnimation);
        Image->color = engine::Color::White().WithAlpha(0.82f);
    }
    dragItem->SetEnabled(data->IsMove());
    // A single object needs no bubble: with a need of 4, a count of 1 hides it and a count of 2
    // shows "2/4".
    const bool counted = data->Count >= 2 && data->Lv > 0;
    if (data->Lv >= 0 && data->Lv < static_cast<int>(setting->NeedCount.size()) &&
        data->Lv != MergeGameStageObjectData::SourceLv) {
        needCount = setting->NeedCount[data->Lv];
        // A need of zero gives a full bar and avoids dividing by it; the clamp keeps a count above
        // the need from overfilling.
        _fillParImage->fillAmount =
            needCount > 0 ? std::clamp(static_cast<float>(data->Count) / needCount, 0.0f, 1.0f)
                          : 1.0f;
        _countText->text = std::to_string(data->Count) + "/" + std::to_string(needCount);
        bubble.SetActive(counted);
    } else {
        // A source shows no count but still records its need. For a level outside the table
        // needCount keeps its former value, which Merge may fall back on.
        if (data->Lv >= 0 && data->Lv < static_cast<int>(setting->NeedCount.size()))
            needCount = setting->NeedCount[data->Lv];
        bubble.SetActive(false);
    }
}

void MergeGameStageGrid::SetMap(int mapID, MergeGameStageMapGrid* mergeGameStageMapGrid) {
    _map = mergeGameStageMapGrid;
    if (!_map || !_mergeGameStageManager)
        return;
    const std::vector<MergeMapObj>& tiles = Model().GetMapObjList();
    // An id outside the list gives a default tile, so the ground is still set up.
    const MergeMapObj tile = mapID >= 0 && mapID < static_cast<int>(tiles.size())
                                 ? tiles[static_cast<std::size_t>(mapID)]
                                 : MergeMapObj{};
    const ModelMergeLvSetting& setting = Model().GetLvSetting();
    // Makes the checkerboard: (2, 3) adds up to 5, which is odd, and takes gridColor2; (2, 2)
    // takes gridColor.
    _map->SetColor((Pos.x + Pos.y) % 2 == 1 ? setting.gridColor2 : setting.gridColor);
    _map->Pos = Pos;
    _map->SetTile(mapID, tile, _mergeGameStageManager->CellSize());
}

engine::Vec2 MergeGameStageGrid::ScreenCentre() const {
    return Object().Transform().ScreenRect().Center();
}

// Before Init there is no board to ask for the cell size, so the cell's own width serves.
void MergeGameStageGrid::PlayEffect(MergeBoardLook::Effect effect) {
    PlaceEffect(_effectParent, effect,
                _mergeGameStageManager ? _mergeGameStageManager->CellSize()
                                       : Object().Transform().Size().x);
}

void MergeGameStageGrid::Hop(bool big) {
    Trigger(_objAnimator, big ? "lvup" : "pop");
}

void MergeGameStageGrid::ShakeNoSpace() {
    Trigger(_objAnimator, "shake");
}

// Copies the sprite and tint the cell has at this moment, so the order against UpdateView matters.
// The caller has to see that the copy is destroyed.
engine::GameObject* MergeGameStageGrid::FlyingCopy(engine::Vec2 fromScreen) {
    engine::GameObject* layer = _mergeGameStageManager->FlyLayer();
    const float side = _mergeGameStageManager->CellSize() * kPicture;
    engine::Image* copy =
        Picture(layer, "flyObject", Image->sprite, ToLocal(*layer, fromScreen), {side, side});
    copy->color = Image->color;
    return &copy->Object();
}

// The record is written before the flight starts, so the cell is taken at once and a second pop
// cannot choose it. IsAnimation is set ahead of the redraw, which would otherwise show the picture
// too early.
void MergeGameStageGrid::Pop(const MergeGameStageObjectData& data, engine::Vec2 pos) {
    IsAnimation = true;
    SetData(data);
    UpdateView();
    engine::GameObject* layer = _mergeGameStageManager->FlyLayer();
    engine::GameObject* copy = FlyingCopy(pos);
    copy->Transform().localScale = {0, 0};
    // Hidden once more because some kinds, such as the cash chest, are shown by UpdateView even
    // during a flight.
    ShowPicture(false);
    LightImage->Object().SetActive(false);
    const engine::Vec2 target = ToLocal(*layer, ScreenCentre());
    const engine::ObjectHandle copyHandle = engine::HandleOf(copy);
    // Movement and growth run together for the same time, so the copy reaches full size as it
    // arrives.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::DoAnchorPos(copy, target, _popAnimTime).SetEase(_popAnim))
        .Join(engine::Tweens::DoScale(copy, 1.0f, _popAnimTime).SetEase(engine::Ease::OutBack))
        .SetTarget(copy)
        .OnComplete([cell = engine::HandleOf(this), copyHandle] {
            // The flag must fall before the redraw, or the picture would stay hidden. If the
            // record was removed during the flight, only the flag is reset.
            if (MergeGameStageGrid* grid = cell.Get()) {
                grid->IsAnimation = false;
                if (grid->Data()) {
                    grid->UpdateView();
                    grid->Hop(false);
                    grid->PlayEffect(Effect::Pop);
                }
            }
            if (engine::GameObject* c = copyHandle.Get())
                engine::Engine::Current().Destroy(c);
        });
    if (data.Lv > 1)
        PlayEffect(Effect::Lv2);
}

// Counts down only after the pop has found a place, so a failed pop costs the source nothing.
bool MergeGameStageGrid::PopObject(const MergeGameStageObjectData& data) {
    MergeGameStageObjectData* source = Record();
    if (!source)
        return false;
    Model().SetCollectedItem(source->Name());
    if (!_mergeGameStageManager->Pop(data, Pos, ScreenCentre()))
        return false;
    source = Record();  // the pop wrote the board
    if (!source)
        return true;
    source->Count -= 1;
    // With a count of 3 the source stays with 2; with a count of 1 it reaches 0 and the cell is
    // freed.
    if (source->Count <= 0) {
        _tapImage->SetActive(false);
        SetData(std::nullopt);
        UpdateView();
        PlayEffect(Effect::Destroy);
    }
    return true;
}

engine::GameObject* MergeGameStageGrid::MergeDelete() {
    // Must come first: the redraw below resets the tint and hides the picture.
    engine::GameObject* copy = FlyingCopy(ScreenCentre());
    SetData(std::nullopt);
    UpdateView();
    return copy;
}

void MergeGameStageGrid::Merge(MergeGameStageGrid& mergeGrid) {
    MergeGameStageObjectData* t = Record();
    const MergeGameStageObjectData* p = mergeGrid.Record();
    if (!t || !p)
        return;
    const ModelObjectData* setting = Setting();
    // If the setting is missing or gives no positive need, the need last drawn is used.
    const int need = setting ? setting->NeedCountOf(t->Lv) : needCount;
    // Worked out before MergeDelete, which frees the partner's record that `p` points to.
    const MergeBoardRules::MergeOutcome outcome =
        MergeBoardRules::Merge(*t, *p, need > 0 ? need : needCount, MergePowers::Current(), Draw);

    // The partner flies into this cell and lands with a tap of the finger.
    engine::GameObject* copy = mergeGrid.MergeDelete();
    if (auto* animator = copy->AddComponent<engine::Animator>()) {
        AddObjectClips(*animator);
        animator->SetTrigger("merge");
    }
    _mergeGameStageManager->PlayMergeSound();
    engine::GameObject* layer = _mergeGameStageManager->FlyLayer();
    const engine::ObjectHandle copyHandle = engine::HandleOf(copy);
    const bool levelUp = outcome.levelUp;
    // Landing only brings the finger tap, the hop and the removal of the copy. The cell may have
    // been emptied by then, so the hop asks for a record first.
    engine::Tweens::DoAnchorPos(copy, ToLocal(*layer, ScreenCentre()), _mergeAnimTime)
        .SetEase(_mergeAnim)
        .OnComplete([cell = engine::HandleOf(this), copyHandle, levelUp] {
            TapticActiveManager::Impact();
            if (MergeGameStageGrid* grid = cell.Get())
                if (grid->Data())
                    grid->Hop(levelUp);
            if (engine::GameObject* c = copyHandle.Get())
                engine::Engine::Current().Destroy(c);
        });

    // Stored at once, not on landing, so taps made during the flight already work with the merged
    // record.
    SetData(outcome.target);
    if (outcome.levelUp) {
        PlayEffect(Effect::LevelUp);
        ModelMergeGame& model = Model();
        model.AddInExp(outcome.exp);
        // With the hook wired, AddExp is not called here; passing on the experience is then left
        // to the hook.
        if (_mergeGameStageManager->hooks.effectXP)
            _mergeGameStageManager->hooks.effectXP(outcome.exp, *this);
        else
            model.AddExp(outcome.exp);
        Play("merge_xp");
        if (outcome.bankCoin > 0)
            Models::GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::MergeCoin,
                                                      outcome.bankCoin);
        if (outcome.bankCash > 0)
            Models::GetModel<ModelWallet>().Add(CurrencyKind::MergeCash, outcome.bankCash);
        // Comes after the partner's cell was freed and the result stored, so the rules see the
        // board as it now stands. The search is given the partner's position, while the pieces fly
        // out of this cell.
        const MergeBoardRules::LeftoverPlacement leftovers = MergeBoardRules::PlaceLeftovers(
            _mergeGameStageManager->Board(), _mergeGameStageManager->Ground(),
            _mergeGameStageManager->Tiles(), mergeGrid.Pos, outcome.remainder, outcome.duplicate);
        for (const auto& [pos, record] : leftovers.pops)
            if (MergeGameStageGrid* grid = _mergeGameStageManager->GetGrid(pos))
                grid->Pop(record, ScreenCentre());
        if (leftovers.outOfSpace)
            _mergeGameStageManager->EffectOutOfSpace(mergeGrid.Pos);
        // Runs after the leftovers have taken their cells, so a bonus copy cannot take a place
        // from them. It is based on the new level just stored.
        PopCopyObject();
        Send(MergeGameEventKind::OBJECT_LVUP);
    }
    UpdateView();
    // Follows the redraw because the trigger is dropped while the bubble is hidden. OBJECT_MERGE
    // goes out for merges with and without a new level, after OBJECT_LVUP if there was one.
    Trigger(_animator, "view");
    Send(MergeGameEventKind::OBJECT_MERGE);
}

int MergeGameStageGrid::GetCopyCost() const {
    const MergeCell& data = Data();
    if (!data || !_mergeGameStageManager)
        return 0;
    const auto& stages = Model().GetLvSettingAll();
    // The first pop kind of the first stage serves as the reference kind; it is empty if the
    // settings have none.
    const std::string firstMain =
        !stages.empty() && !stages[0].popKinds.empty() ? stages[0].popKinds[0] : std::string();
    return MergeBoardRules::CopyCost(data->Kind, data->Lv, firstMain);
}

void MergeGameStageGrid::PopCopyObject() {
    const MergeCell& data = Data();
    if (!data)
        return;
    const int draw = Draw();
    if (!MergeBoardRules::PopsCopy(draw, GetCopyCost(), Model().Lv,
                                   MergeGameConstant::CopyObjectLv()))
        return;
    // The result is not used: without a free cell there is no copy, and the merge stands.
    _mergeGameStageManager->Pop(MergeBoardRules::CopyOf(*data), Pos, ScreenCentre());
}

// A free cell gets a cover record so that it counts as occupied; an object already there keeps its
// record and only gains the flag.
void MergeGameStageGrid::Lock() {
    if (!Data()) {
        MergeGameStageObjectData cover;
        cover.Kind = MergeGameObjctKind::Lock;
        SetData(cover);
    }
    if (MergeGameStageObjectData* data = Record())
        data->IsLock = true;
    _tapImage->SetActive(false);
    UpdateView();
}

void MergeGameStageGrid::UnLock() {
    if (MergeGameStageObjectData* data = Record()) {
        data->IsLock = false;
        // The cover goes away with the lock. A real object was passed over by the discovery check
        // while locked, so it is checked now.
        if (data->Kind == MergeGameObjctKind::Lock)
            SetData(std::nullopt);
        else
            CheckNewItem();
    }
    UpdateView();
    Hop(false);
}

void MergeGameStageGrid::Delete() {
    _tapImage->SetActive(false);
    SetData(std::nullopt);
    UpdateView();
    // Has to follow SetData, which empties the effect layer when it frees the cell.
    PlayEffect(Effect::Destroy);
}

void MergeGameStageGrid::DestroyEffect() {
    for (engine::GameObject* child : _effectParent->Children())
        engine::Engine::Current().Destroy(child);
}

// A worker has no count bubble to animate, so it reports a touch instead.
void MergeGameStageGrid::ViewAnim() {
    const MergeCell& data = Data();
    if (data && data->Kind == MergeGameObjctKind::Worker) {
        OnGridTouch();
        return;
    }
    Trigger(_animator, "view");
}

void MergeGameStageGrid::CashChestOpen() {
    MergeGameStageObjectData* data = Record();
    if (!data || !data->IsCashChest())
        return;
    PlayEffect(Effect::LevelUp);
    PlayEffect(Effect::Lv2);
    // The count is what marks a chest as open: from here UpdateView draws it open and taps pop
    // from it.
    data->Count = MergeBoardRules::CashChestPops;
    UpdateView();
    Hop(true);
}

void MergeGameStageGrid::PopCashChest() {
    const MergeCell& data = Data();
    if (!data || !data->IsCashChest() || data->Count <= 0)
        return;
    // The rule gets the pops still left, the stage's pop kinds and one draw. If it returns nothing
    // the count stays; otherwise PopObject lowers it and removes the chest after the last pop.
    const auto record =
        MergeBoardRules::CashChestPop(data->Count, Model().GetLvSetting().popKinds, Draw());
    if (record)
        PopObject(*record);
}

void MergeGameStageGrid::SetSprite(const std::string& value) {
    if (Image)
        Image->sprite = value;
}

void MergeGameStageGrid::OnGridTouch() {
    auto params = std::make_shared<GameParams>();
    (*params)[MergeGameEventKind::PARAM_POSITION] = Pos;
    Send(MergeGameEventKind::GRID_TOUCH, params);
}

// Also switches the ring off when the cell is no longer an unlocked source. Chests are excluded by
// name because UpdateView keeps them at level 0 too.
void MergeGameStageGrid::SetTutorialTap() {
    const MergeCell& data = Data();
    const bool hint = data && data->CanTouchMergeObject() &&
                      data->Lv == MergeGameStageObjectData::SourceLv && !data->IsCashChest() &&
                      !data->IsLock;
    _tapImage->SetActive(hint);
}

// The touch is reported first, even for an empty cell or one in flight. After the checks the tap
// takes one of four ways: pop from an open chest, open the copy panel, merge, or pop from a
// source.
void MergeGameStageGrid::OnTap() {
    OnGridTouch();
    const MergeCell& data = Data();
    if (!data || IsAnimation || !_mergeGameStageManager)
        return;
    if (MergeTutorialGate::TutoriaCheck({3}))
        return;
    if (data->IsCashChest() && data->Count > 0) {
        Play("se2");
        Hop(false);
        PopCashChest();
        return;
    }
    if (!data->CanTouchMergeObject() || data->IsLock)
        return;
    if (data->Lv != MergeGameStageObjectData::SourceLv) {
        if (data->IsCopyObject) {
            // A copy takes no part in merges until it is kept: the tap offers it.
            _copyObject->Open();
            return;
        }
        _mergeGameStageManager->Merge(*this);
        Trigger(_animator, "view");
        return;
    }
    // Holds back only the pop from a source; the merge above is not affected.
    if (MergeTutorialGate::TutoriaCheck({MergeTutorialGate::kNotStarted}))
        return;
    Hop(false);
    MergeGameStageObjectData record;
    record.Kind = data->Kind;
    record.Lv = 1;
    record.Count = 1;
    Play("se2");
    // Replaces the starting level of 1: the kind, its setting, the powers and the draws decide
    // what the source gives.
    record.Lv =
        MergeBoardRules::SourcePopLevel(record.Kind, Setting(), MergePowers::Current(), Draw);
    PopObject(record);
}

// The trash can appears only for an object that OnEndDrag would let go there.
void MergeGameStageGrid::OnDragStart() {
    const MergeCell& data = Data();
    if (data && data->isDiscardable && Model().EnableDelete())
        _mergeGameStageManager->AnimTrast();
}

void MergeGameStageGrid::Throw() {
    // Called while the record is still in place, so the hook can read what is being removed.
    if (_mergeGameStageManager->hooks.deleteWorker)
        _mergeGameStageManager->hooks.deleteWorker(*this);
    SetData(std::nullopt);
    UpdateView();
    PlayEffect(Effect::Destroy);
    Send(MergeGameEventKind::DELETE_OBJECT);
}

void MergeGameStageGrid::OnEndDrag(engine::Vec2 movePos, engine::Vec2 pointer) {
    if (!_mergeGameStageManager)
        return;
    ModelMergeGame& model = Model();
    const bool trashAllowed = model.EnableDelete();
    // Comes before the early exits, so the button turns back into the box however the drag ends.
    if (trashAllowed)
        _mergeGameStageManager->ResetPopButtonAnim();
    const MergeCell& data = Data();
    if (!data || IsAnimation)
        return;
    MergeGamePopButton* trash = _mergeGameStageManager->GetPopButton();
    if (data->isDiscardable && trashAllowed && trash && trash->Contains(pointer)) {
        // The answer may come later, when the cell could already be empty, so the record is
        // checked again.
        auto confirm = engine::WhileAlive(this, [](MergeGameStageGrid& g) {
            if (g.Data())
                g.Throw();
        });
        if (_mergeGameStageManager->hooks.confirmDelete)
            _mergeGameStageManager->hooks.confirmDelete(Image->sprite, confirm);
        else
            confirm();
        return;
    }
    // The cell's size on screen (the board may be scaled).
    const engine::Rect rect = Object().Transform().ScreenRect();
    const GridPos steps = MergeBoardRules::DragSteps(movePos.x, movePos.y, rect.w, rect.h);
    if (steps == GridPos{0, 0})
        return;
    // From (2, 3), steps of (1, 0) lead to (3, 3). Zero steps were dealt with above and leave the
    // object where it was.
    const GridPos target = Pos + steps;
    MergeGameStageGrid* other = _mergeGameStageManager->GetGrid(target);
    // A cell with an object still flying in, or one being dragged itself, cannot be swapped with.
    if (!other || other->IsAnimation || other->IsDraging())
        return;
    if (!MergeBoardRules::CanDropOn(_mergeGameStageManager->Board(),
                                    _mergeGameStageManager->Ground(),
                                    _mergeGameStageManager->Tiles(), Pos, target))
        return;
    // A real copy, since the reference from Data would show this cell's object as soon as the
    // other cell is written.
    const MergeCell theirs = other->Data();
    // Called before either record moves, so the hook still finds both objects in their old cells.
    if ((theirs && theirs->IsMaxObject()) || data->IsMaxObject())
        if (_mergeGameStageManager->hooks.moveWorker)
            _mergeGameStageManager->hooks.moveWorker(*other, *this);
    const MergeCell mine = data;
    other->SetData(mine);
    SetData(theirs);
    // SetData clears effects only when a cell is freed; in a swap both stay filled, and the old
    // effects would play on the wrong object.
    other->DestroyEffect();
    DestroyEffect();
    other->UpdateView();
    UpdateView();
    other->Hop(false);
    // Only a swap brings an object here; after a plain move this cell is free.
    if (theirs)
        Hop(false);
}

// A locked cell is not empty, and neither is one an object is flying to, since both hold a record.
bool MergeGameStageGrid::IsEmpty() const {
    return !Data();
}

bool MergeGameStageGrid::IsObjects() const {
    const MergeCell& data = Data();
    return data && data->CanTouchMergeObject() && data->Lv == MergeGameStageObjectData::SourceLv &&
           !data->IsLock;
}

bool MergeGameStageGrid::IsDraging() const {
    return dragItem && dragItem->isDragging;
}

}  // namespace qb
