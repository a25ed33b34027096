#include "merge/board/MergeGameLockSpace.h"

#include <algorithm>
#include <climits>
#include <cstddef>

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
    object->Transform().anchorMin = object->Transform().anchorMax = {0, 0};
    object->Transform().pivot = {0, 0};
    return object->AddComponent<MergeGameLockSpace>();
}

void MergeGameLockSpace::Awake() {
    engine::GameObject& o = Object();
    tiles_ = o.CreateChild("tiles");
    tiles_->Transform().Stretch();
    _button = o.AddComponent<engine::Button>();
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
    for (engine::GameObject* child : tiles_->Children())
        engine::Engine::Current().Destroy(child);
    cellSize_ = cellSize;
    engine::RectTransform& t = Object().Transform();
    t.anchoredPosition = anchorTopLeft;
    t.sizeDelta = size_ = {0, 0};
    if (LockRelativePos.empty())
        return;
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

void MergeGameLockSpace::Layout() {
    const engine::Vec2 size = size_;
    const float cellSize = cellSize_;
    if (size.x <= 0 || size.y <= 0)
        return;
    const float side = std::min(cellSize * 0.78f, std::min(size.x, size.y) * 0.9f);
    const engine::Vec2 centre = PadlockCentre();
    const bool castle = !_castleImage->sprite.empty();
    if (castle) {
        const float castleSide = std::min(size.x, size.y) * 0.82f;
        _castleImage->Object().Transform().Place({0, 0}, centre, {castleSide, castleSide});
    }
    // Beside a castle the badge sits at its foot, smaller.
    const float badgeSide = castle ? side * 0.62f : side;
    const engine::Vec2 badgeAt =
        castle ? engine::Vec2{size.x - badgeSide * 0.6f, size.y - badgeSide * 0.6f} : centre;
    badge_->Transform().Place({0, 0}, badgeAt, {badgeSide, badgeSide});
    _unlockObj->Transform().Place({0, 0}, badgeAt, {badgeSide * 1.05f, badgeSide * 1.05f});
    _lvText->fontSize = badgeSide * 0.3f;
}

engine::Vec2 MergeGameLockSpace::PadlockCentre() const {
    // The middle of the covered cells, when it lies on one of them. A space that does not fill
    // its bounding box (an L of three cells) has its middle on a corner it does not own, under
    // a neighbouring space's fog: there the padlock goes to the middle of its own cell nearest
    // it, so a tap on the padlock reaches this space.
    const engine::Vec2 middle = size_ * 0.5f;
    if (cellSize_ <= 0 || LockRelativePos.empty())
        return middle;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const GridPos& p : LockRelativePos) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const std::size_t boxCells = static_cast<std::size_t>(maxX - minX + 1) * (maxY - minY + 1);
    if (LockRelativePos.size() >= boxCells)
        return middle;
    engine::Vec2 best = middle;
    float bestDistance = -1.0f;
    for (const GridPos& p : LockRelativePos) {
        const engine::Vec2 at{(static_cast<float>(p.x - minX) + 0.5f) * cellSize_,
                              (static_cast<float>(p.y - minY) + 0.5f) * cellSize_};
        const float dx = at.x - middle.x, dy = at.y - middle.y;
        const float distance = dx * dx + dy * dy;
        if (bestDistance < 0 || distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

void MergeGameLockSpace::Reset() {
    _unlockObj->SetActive(false);
    badge_->SetActive(true);
}

void MergeGameLockSpace::ChangeButton() {
    _unlockObj->SetActive(true);
    badge_->SetActive(false);
}

bool MergeGameLockSpace::IsOpenable() const {
    return _unlockObj && _unlockObj->ActiveSelf() && Object().ActiveInHierarchy();
}

void MergeGameLockSpace::SetLevel(int level) {
    NeedLv = level;
    _lvText->text = std::to_string(level);
}

void MergeGameLockSpace::SetCastle(const std::string& sprite) {
    _castleImage->sprite = sprite;
    _castleImage->Object().SetActive(!sprite.empty());
    Layout();
}

void MergeGameLockSpace::Clicked() {
    if (!IsOpenable())
        return;
    if (OnClick)
        OnClick();
}

}  // namespace qb
