/*
 * Covers a group of cells with fog and shows either a level badge or an open padlock on it.
 * LockRelativePos must be filled before Cover, which sizes the space to the cells' bounding box,
 * lays a tile on each cell and calls Layout to place the badge. SetCastle calls Layout too, so it
 * may come before or after Cover. ChangeButton shows the padlock, and that visibility is itself
 * the state that lets a tap through to OnClick.
 */
#include "merge/board/MergeGameLockSpace.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/board/MergeBoardLook.h"

namespace qb {
namespace {

constexpr const char* kFog = "sprites/merge/Lock/0";
constexpr const char* kBadge = "sprites/merge/Lock/badge";
constexpr const char* kOpen = "sprites/merge/Lock/open";

}  // namespace

MergeGameLockSpace* MergeGameLockSpace::Create(engine::GameObject* parent, int index) {
    engine::GameObject* object = parent->CreateChild("lock_" + std::to_string(index));
    // Anchors and pivot at {0, 0} make anchoredPosition the offset of the space's own corner, as
    // Cover needs.
    object->Transform().anchorMin = object->Transform().anchorMax = {0, 0};
    object->Transform().pivot = {0, 0};
    return object->AddComponent<MergeGameLockSpace>();
}

void MergeGameLockSpace::Awake() {
    engine::GameObject& o = Object();
    // The fog's holder is created first, so the castle picture, badge and padlock created after it
    // draw over the fog.
    tiles_ = o.CreateChild("tiles");
    tiles_->Transform().Stretch();
    _button = o.AddComponent<engine::Button>();
    // Capturing this directly works because the button sits on the same object as this component
    // and goes away with it.
    _button->onClick.AddListener([this] { Clicked(); });

    _castleImage = MergeBoardLook::Picture(&o, "castleImage", {}, {0, 0}, {1, 1});
    _castleImage->Object().SetActive(false);

    badge_ = o.CreateChild("badge");
    MergeBoardLook::Picture(badge_, "lvBadge", kBadge, {0, 0}, {1, 1})
        ->Object()
        .Transform()
        .Stretch();
    engine::GameObject* plate = badge_->CreateChild("plate");
    // The padlock's round plate: centred at 65.6 % of its height, about a third of it wide.
    plate->Transform().SetAnchors({0.33f, 0.5f}, {0.67f, 0.81f});
    plate->Transform().sizeDelta = {0, 0};
    _lvText = MergeBoardLook::Label(plate, "lvText", 40, MergeBoardLook::kInk);

    _unlockObj = o.CreateChild("unlockObj");
    MergeBoardLook::Picture(_unlockObj, "openLock", kOpen, {0, 0}, {1, 1})
        ->Object()
        .Transform()
        .Stretch();
    unlockAnim_ = _unlockObj->AddComponent<engine::Animator>();
    unlockAnim_->AddState("pulse", engine::AnimationClip::Pulse(0.09f, 0.9f));
    unlockAnim_->SetDefaultState("pulse");
    _unlockObj->SetActive(false);
}

void MergeGameLockSpace::Cover(engine::Vec2 anchorTopLeft, float cellSize) {
    // Old tiles go first, so Cover can be called again after the cells or their size change.
    for (engine::GameObject* child : tiles_->Children())
        engine::Engine::Current().Destroy(child);
    cellSize_ = cellSize;
    engine::RectTransform& t = Object().Transform();
    t.anchoredPosition = anchorTopLeft;
    t.sizeDelta = size_ = {0, 0};
    if (LockRelativePos.empty())
        return;
    // The extremes start reversed so that the first cell sets all four. Offsets may be negative:
    // cells {-1, 0} and {0, 0} at a size of 100 move the space 100 to the left and make it 200
    // wide and 100 high.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const GridPos& p : LockRelativePos) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    t.anchoredPosition.x += static_cast<float>(minX) * cellSize;
    t.anchoredPosition.y += static_cast<float>(minY) * cellSize;
    const engine::Vec2 size{static_cast<float>(maxX - minX + 1) * cellSize,
                            static_cast<float>(maxY - minY + 1) * cellSize};
    t.sizeDelta = size_ = size;
    // Rebased on the box's corner, those two cells become {0, 0} and {1, 0}, the frame in which
    // CoversSquare and BadgeCentre work.
    ownCells_.clear();
    for (const GridPos& p : LockRelativePos)
        ownCells_.push_back({p.x - minX, p.y - minY});
    int n = 0;
    for (const GridPos& p : LockRelativePos) {
        // A pixel of overlap, so the fog has no seams between its tiles.
        const engine::Vec2 at{(static_cast<float>(p.x - minX) + 0.5f) * cellSize,
                              (static_cast<float>(p.y - minY) + 0.5f) * cellSize};
        engine::Image* tile = MergeBoardLook::Picture(tiles_, "cover_" + std::to_string(n++), kFog,
                                                      at, {cellSize + 1, cellSize + 1});
        tile->preserveAspect = false;
        tile->raycastTarget = true;  // the whole fog takes the tap
    }
    Layout();
}

// Finds the range of cells the square touches and wants each of them in ownCells_. The 0.01 keeps
// a square that ends exactly on a cell border from claiming the next cell: side 100 at {50, 50}
// with cells of 100 touches only {0, 0}. The cell size must not be zero; Layout ensures that by
// returning early on an empty size.
bool MergeGameLockSpace::CoversSquare(engine::Vec2 centre, float side) const {
    const float c = cellSize_;
    const int x0 = static_cast<int>(std::floor((centre.x - side / 2) / c));
    const int x1 = static_cast<int>(std::floor((centre.x + side / 2 - 0.01f) / c));
    const int y0 = static_cast<int>(std::floor((centre.y - side / 2) / c));
    const int y1 = static_cast<int>(std::floor((centre.y + side / 2 - 0.01f) / c));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (std::find(ownCells_.begin(), ownCells_.end(), GridPos{x, y}) == ownCells_.end())
                return false;
    return true;
}

engine::Vec2 MergeGameLockSpace::BadgeCentre(engine::Vec2 centre, float side) const {
    // The middle of the space, unless the space's shape leaves it over another space's fog,
    // which would cover part of the badge: then the middle of its own cell nearest there.
    if (ownCells_.empty() || CoversSquare(centre, side))
        return centre;
    engine::Vec2 best{0, 0};
    float bestDistance = INFINITY;
    // Squared distances are enough for comparing. Take cells {0, 0}, {0, 1} and {1, 1} of 100 and
    // a badge of 78: at the middle {100, 100} it would touch the absent {1, 0}. All three cell
    // centres are equally far away, and the strict comparison keeps the first listed, {50, 50}.
    for (const GridPos& p : ownCells_) {
        const engine::Vec2 at{(static_cast<float>(p.x) + 0.5f) * cellSize_,
                              (static_cast<float>(p.y) + 0.5f) * cellSize_};
        const float d =
            (at.x - centre.x) * (at.x - centre.x) + (at.y - centre.y) * (at.y - centre.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = at;
        }
    }
    return best;
}

void MergeGameLockSpace::Layout() {
    const engine::Vec2 size = size_;
    const float cellSize = cellSize_;
    // Until Cover has given the space a size there is nothing to place. A castle sprite set
    // earlier is kept and picked up when Cover calls Layout.
    if (size.x <= 0 || size.y <= 0)
        return;
    const float side = std::min(cellSize * 0.78f, std::min(size.x, size.y) * 0.9f);
    const engine::Vec2 centre = size * 0.5f;
    const bool castle = !_castleImage->sprite.empty();
    if (castle) {
        const float castleSide = std::min(size.x, size.y) * 0.82f;
        _castleImage->Object().Transform().Place({0, 0}, centre, {castleSide, castleSide});
    }
    // Beside a castle the badge sits at its foot, smaller.
    const float badgeSide = castle ? side * 0.62f : side;
    // The foot position leaves a tenth of the badge's side free at the right and bottom. In a 200
    // by 200 space with cells of 100 the badge is about 48 wide, centred near {171, 171}.
    const engine::Vec2 badgeAt =
        castle ? engine::Vec2{size.x - badgeSide * 0.6f, size.y - badgeSide * 0.6f}
               : BadgeCentre(centre, badgeSide);
    badge_->Transform().Place({0, 0}, badgeAt, {badgeSide, badgeSide});
    // The open padlock shares the badge's centre and is 5 % larger, so swapping the two doesn't
    // shift the mark.
    _unlockObj->Transform().Place({0, 0}, badgeAt, {badgeSide * 1.05f, badgeSide * 1.05f});
    _lvText->fontSize = badgeSide * 0.3f;
}

// Reset and ChangeButton are opposites: each shows one of badge and padlock and hides the other.
void MergeGameLockSpace::Reset() {
    _unlockObj->SetActive(false);
    badge_->SetActive(true);
}

void MergeGameLockSpace::ChangeButton() {
    _unlockObj->SetActive(true);
    badge_->SetActive(false);
}

// No separate flag is kept, so hiding the padlock, or the whole space, is enough to refuse taps.
bool MergeGameLockSpace::IsOpenable() const {
    return _unlockObj && _unlockObj->ActiveSelf() && Object().ActiveInHierarchy();
}

// Only stores and prints the level; reaching it changes nothing here until ChangeButton is called.
void MergeGameLockSpace::SetLevel(int level) {
    NeedLv = level;
    _lvText->text = std::to_string(level);
}

void MergeGameLockSpace::SetCastle(const std::string& sprite) {
    _castleImage->sprite = sprite;
    // An empty sprite hides the picture, and Layout, which reads the same sprite, then moves the
    // badge back towards the middle at full size.
    _castleImage->Object().SetActive(!sprite.empty());
    Layout();
}

void MergeGameLockSpace::Clicked() {
    // The button exists from Awake on and the fog takes taps while still locked, so the refusal
    // has to happen here.
    if (!IsOpenable())
        return;
    if (OnClick)
        OnClick();
}

}  // namespace qb
