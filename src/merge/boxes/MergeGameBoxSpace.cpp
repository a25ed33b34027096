/*
 * Builds one box slot out of shapes and labels, then keeps its look in step with one entry of the
 * model's box list. The slot keeps no box of its own: BoxData reads the entry, SetData writes it
 * and UpdateBox redraws from it, so a write needs a redraw after it. A tap runs from the button to
 * OpenBox, where MergeBoxRules decides between popping an object and asking for an ad. Update only
 * runs the countdown of a locked ad box and empties the slot when it ends. Init has to come before
 * a tap can pop anything, because popping goes through the manager.
 */
#include "merge/boxes/MergeGameBoxSpace.h"

#include <algorithm>
#include <string>

#include "ads/AdInitBase.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/board/LongTapButton.h"
#include "merge/boxes/MergeBoxRules.h"
#include "merge/boxes/MergeGameBoxManager.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergePowers.h"
#include "merge/model/MergeTutorialGate.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/model/ModelMergeObjectDatas.h"
#include "ui/CardParts.h"

namespace qb {
namespace {

using engine::Color;
using engine::Vec2;

constexpr const char* kPlainBox = "sprites/merge/Box/plain";
constexpr Color kSlot = Color::Hex(0xF4E7D5);
constexpr Color kSlotEdge = Color::Hex(0xE6D3B8);
constexpr Color kGlow = Color::Hex(0xFFF1C9);
constexpr Color kAdRing = Color::Hex(0xB07CD8);
constexpr Color kAdRingTrack = Color::Hex(0xE7DAF2);
constexpr Color kAdBadge = Color::Hex(0x8E5BC2);
// The hole is painted in the colour of the slot's face, so the disc in the middle reads as a gap
// and only a ring stays visible.
constexpr Color kSlotHole = kSlot;

// BoxData returns a reference, so its empty answer needs an object that outlives the call.
const std::optional<MergeGameBoxData> kNoBox;

// Down to 0.86, over to 1.08 and back to 1.0 within 0.28 seconds. It starts and ends at full
// scale, so the box is left as it was.
engine::AnimationClip Squash() {
    using engine::AnimChannel;
    using engine::Ease;
    engine::AnimationClip clip;
    clip.Key(AnimChannel::Scale, 0.0f, 1.0f)
        .Key(AnimChannel::Scale, 0.07f, 0.86f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.17f, 1.08f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.28f, 1.0f, Ease::InOutQuad);
    return clip;
}

// The box starts 40 units above its place and lands at 0.18 seconds, the moment its scale peaks at
// 1.12. The last keys are scale 1 and offset 0, so nothing stays displaced.
engine::AnimationClip DropIn() {
    using engine::AnimChannel;
    using engine::Ease;
    engine::AnimationClip clip;
    clip.Key(AnimChannel::Scale, 0.0f, 0.3f)
        .Key(AnimChannel::Scale, 0.18f, 1.12f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.3f, 1.0f, Ease::InOutQuad)
        .Key(AnimChannel::OffsetY, 0.0f, -40.0f)
        .Key(AnimChannel::OffsetY, 0.18f, 0.0f, Ease::InQuad);
    return clip;
}

constexpr const char* kDisc = "sprites/ui/circle";

// No corner radius is asked for, because the circle sprite gives the outline and a radial fill of
// it stays round.
engine::Image* Disc(engine::GameObject* parent, const char* name, Color color, Vec2 size) {
    engine::Image* disc = card::Shape(parent, name, color, {0.5f, 0.5f}, {0, 0}, size, 0);
    disc->sprite = kDisc;
    return disc;
}

// The count is stored in emitCount, which the two effect methods read back when they emit. Speeds
// spread from half of `speed` up to it, so 700 gives 350 to 700.
engine::ParticleBurst* Burst(engine::GameObject* parent, const char* name,
                             std::vector<Color> palette, engine::ParticleShape shape, int count,
                             float speed) {
    engine::GameObject* o = parent->CreateChild(name);
    o->Transform().Place({0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* burst = o->AddComponent<engine::ParticleBurst>();
    burst->shapes = {shape};
    burst->palette = std::move(palette);
    burst->speedMin = speed * 0.5f;
    burst->speedMax = speed;
    burst->gravity = 600;
    burst->drag = 1.5f;
    burst->lifetimeMin = 0.45f;
    burst->lifetimeMax = 0.8f;
    burst->sizeMin = 10;
    burst->sizeMax = 20;
    burst->emitCount = count;
    return burst;
}

}  // namespace

// Some children are looked up later by the names given here ("adRing", "lv2Effect",
// "destroyEffect"), so renaming one silently switches off that part of the slot.
MergeGameBoxSpace* MergeGameBoxSpace::Create(engine::GameObject* parent, int popPosX, float size) {
    engine::GameObject* root = parent->CreateChild("box_" + std::to_string(popPosX));
    root->Transform().sizeDelta = {size, size};
    const Vec2 full{size, size};
    engine::Image* base =
        card::Shape(root, "base", kSlotEdge, {0.5f, 0.5f}, {0, 0}, full, size * 0.24f);
    base->raycastTarget = true;  // the press of the whole slot
    card::Shape(root, "baseFace", kSlot, {0.5f, 0.5f}, {0, -3}, full - Vec2{10, 12}, size * 0.21f);

    // The ad box's countdown: a ring round the box, behind it (discs, so the fill is round).
    engine::GameObject* ring = root->CreateChild("adRing");
    ring->Transform().Stretch();
    const Vec2 ringSize = full * 0.92f;
    Disc(ring, "track", kAdRingTrack, ringSize);
    engine::Image* bar = Disc(ring, "adTimerBar", kAdRing, ringSize);
    bar->fillMethod = engine::FillMethod::Radial360;
    // Track and bar are 0.92 of the slot and the hole is 0.78, which leaves a band of 0.07 on each
    // side: 7 units for a slot of 100.
    Disc(ring, "hole", kSlotHole, full * 0.78f);
    ring->SetActive(false);

    engine::Image* glow =
        card::Shape(root, "boxImageLight", kGlow, {0.5f, 0.5f}, {0, 2}, full * 0.74f, size * 0.37f);
    glow->Object().SetActive(false);

    // The animator sits on this child and not on the root, so squash and drop-in move the picture
    // alone while the ring, count badge and ad tags hold still.
    engine::GameObject* box = root->CreateChild("box");
    box->Transform().Place({0.5f, 0.5f}, {0, 0}, full * 0.8f);
    engine::Image* picture =
        card::Shape(box, "boxImage", Color::White(), {0.5f, 0.5f}, {0, 0}, full * 0.8f, 0);
    picture->preserveAspect = true;
    picture->Object().SetActive(false);
    auto* animator = box->AddComponent<engine::Animator>();
    animator->AddState("pop", Squash());
    animator->AddState("add", DropIn());
    animator->AddTrigger(kPopTrigger, "pop");
    animator->AddTrigger(kAddTrigger, "add");

    // Objects left, on a small badge at the lower right.
    const float badge = std::max(30.0f, size * 0.26f);
    // The badge does not shrink below 30 units: a slot of 100 would give 26 and gets 30, a slot of
    // 200 gets 52.
    engine::Image* countBadge =
        Disc(root, "countBadge", card::kInk.WithAlpha(0.82f), {badge, badge});
    countBadge->Object().Transform().Place({1, 1}, {-badge * 0.55f, -badge * 0.55f},
                                           {badge, badge});
    engine::Text* count =
        card::Label(&countBadge->Object(), "countText", badge * 0.62f, Color::White());
    count->Object().Transform().Stretch(2, 0, 2, 2);
    countBadge->Object().SetActive(false);

    // The ad box's marker: the "watch" tag over its top edge and the seconds left over its
    // bottom edge.
    engine::GameObject* ad = root->CreateChild("adObject");
    ad->Transform().Stretch();
    // The same floor keeps the tag readable: 30 units for slots up to 125, and 0.24 of the slot
    // above that.
    const float tagH = std::max(30.0f, size * 0.24f);
    engine::Image* watch = card::Shape(ad, "watchBadge", kAdBadge, {0.5f, 0}, {0, tagH * 0.15f},
                                       {size * 0.86f, tagH}, tagH / 2);
    engine::Text* play = card::Label(&watch->Object(), "play", tagH * 0.5f, Color::White());
    play->Object().Transform().Place({0, 0.5f}, {tagH * 0.55f, 1}, {tagH * 0.6f, tagH});
    play->text = "\u25B6";
    card::KeyedLabel(&watch->Object(), "Label", "merge_watch", tagH * 0.62f, Color::White())
        ->Object()
        .Transform()
        .Stretch(tagH * 0.9f, 0, tagH * 0.3f, 0);
    engine::Image* timePill = card::Shape(ad, "timePill", Color::White(), {0.5f, 1},
                                          {0, -tagH * 0.2f}, {size * 0.5f, tagH}, tagH / 2);
    engine::Text* timer = card::Label(&timePill->Object(), "adTimerText", tagH * 0.7f, kAdBadge);
    timer->Object().Transform().Stretch(4, 0, 4, 0);
    // The ad marker, ring, glow, picture and count badge all start hidden; UpdateBox, first called
    // from Init, turns on what the box needs.
    ad->SetActive(false);

    engine::GameObject* effects = root->CreateChild("effectParent");
    effects->Transform().Stretch();
    Burst(effects, "lv2Effect",
          {Color::Hex(0xF5B841), Color::Hex(0xFFF1C9), Color::Hex(0xE86F9A), Color::White()},
          engine::ParticleShape::Confetti, 30, 700);
    Burst(effects, "destroyEffect", {Color::Hex(0xCFC4B8), Color::Hex(0xE9E1D8)},
          engine::ParticleShape::Circle, 18, 360);

    auto* button = root->AddComponent<LongTapButton>();
    auto* space = root->AddComponent<MergeGameBoxSpace>();
    // Start wires the tap through _longTapButton and _popPosX selects the list entry, so both must
    // be set before the component first runs.
    space->_popPosX = popPosX;
    space->_longTapButton = button;
    space->_boxImage = picture;
    space->_boxImageLight = glow;
    space->_boxAnimator = animator;
    space->_adTimerText = timer;
    space->_adObject = ad;
    space->_adTimerBar = bar;
    space->_effectParent = effects;
    space->_countText = count;
    return space;
}

// Emptiness is tested at tap time, so this one listener serves whatever box the slot holds later,
// and an empty slot does not even squash.
void MergeGameBoxSpace::Start() {
    if (_longTapButton)
        _longTapButton->onClick.AddListener(engine::WhileAlive(this, [](MergeGameBoxSpace& s) {
            if (!s.IsEmpty())
                s.OpenBox();
        }));
}

ModelMergeGame& MergeGameBoxSpace::Model() const {
    return Models::GetModel<ModelMergeGame>();
}

// The reference points into the model's list, which SetData may resize, so OpenBox and
// OnAdRewarded copy the box before they change it. A missing model, a negative column and a list
// too short for the column all read as an empty slot.
const std::optional<MergeGameBoxData>& MergeGameBoxSpace::BoxData() const {
    if (!Models::HasModel<ModelMergeGame>())
        return kNoBox;
    const MergeBoxList& boxes = Model().GetBoxList();
    if (_popPosX < 0 || _popPosX >= static_cast<int>(boxes.size()))
        return kNoBox;
    return boxes[static_cast<std::size_t>(_popPosX)];
}

void MergeGameBoxSpace::Init(MergeGameBoxManager* boxManager) {
    _boxManager = boxManager;
    UpdateBox();
}

void MergeGameBoxSpace::SetData(std::optional<MergeGameBoxData> boxData) {
    MergeBoxList& boxes = Model().GetBoxList();
    if (_popPosX < 0) {
        engine::Log::Error("MergeGameBoxSpace: slot with column " + std::to_string(_popPosX) +
                           " cannot hold a box");
        return;
    }
    // The list grows only when a column past its end is written: with 2 entries and column 4 it
    // becomes 5 long, and columns 2 and 3 are empty.
    if (_popPosX >= static_cast<int>(boxes.size()))
        boxes.resize(static_cast<std::size_t>(_popPosX) + 1);
    boxes[static_cast<std::size_t>(_popPosX)] = std::move(boxData);
}

void MergeGameBoxSpace::SetBox(std::optional<MergeGameBoxData> boxData) {
    SetData(std::move(boxData));
    UpdateBox();
}

// Clears the entry but leaves it in the list, because erasing it would shift the boxes of the
// higher columns.
void MergeGameBoxSpace::Delete() {
    SetBox(std::nullopt);
}

void MergeGameBoxSpace::PlayAdded() {
    if (_boxAnimator)
        _boxAnimator->SetTrigger(kAddTrigger);
}

GridPos MergeGameBoxSpace::GetPopPos() const {
    return MergeBoxRules::PopPos(_popPosX, ModelMergeGame::StageHeight());
}

void MergeGameBoxSpace::UpdateBox() {
    const std::optional<MergeGameBoxData>& box = BoxData();
    // Locked means an ad box whose ad has not been watched. Ring and tag show for a locked box,
    // glow and count for any other box, and an empty slot shows none of the four.
    const bool locked = box && box->IsAd && !box->IsRewarded;
    if (_adObject)
        _adObject->SetActive(locked);
    if (engine::GameObject* ring = Object().Find("adRing"))
        ring->SetActive(locked);
    if (_boxImageLight)
        _boxImageLight->Object().SetActive(box && !locked);
    if (_countText) {
        // The disc is the text's parent, so hiding the parent takes away the disc together with
        // the number.
        _countText->Object().Parent()->SetActive(box && !locked);
        if (box)
            _countText->text = std::to_string(box->Count);
    }
    // ShowTimer clamps its seconds at 0, so -1 matches none of them and the text is written afresh
    // even if the new box has the same seconds as the last one.
    shownSeconds_ = -1;
    if (!_boxImage)
        return;
    if (!box) {
        _boxImage->sprite.clear();
        _boxImage->Object().SetActive(false);
        return;
    }
    // A kind with no setting, or one with an empty BoxSpriteList, falls back to the plain box.
    const ModelObjectData* setting = Model().GetObjectDatas().GetSetting(box->Kind);
    std::string sprite = setting && !setting->BoxSpriteList.empty() ? setting->BoxSpriteList
                                                                    : std::string(kPlainBox);
    // A watched ad box takes the open picture if its kind has one and otherwise keeps the picture
    // chosen above.
    if (box->IsAd && box->IsRewarded && setting && !setting->BoxOpenSprite.empty())
        sprite = setting->BoxOpenSprite;
    _boxImage->sprite = sprite;
    _boxImage->Object().SetActive(true);
    if (locked)
        ShowTimer(*box);
}

// Runs each frame of the countdown. The text is rebuilt only when the whole second changes, as
// from 12.0 to 11.9, while the ring's fill moves every time.
void MergeGameBoxSpace::ShowTimer(const MergeGameBoxData& box) {
    const int seconds = static_cast<int>(std::max(0.0f, box.AdTimer));
    if (_adTimerText && seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        _adTimerText->text = MergeBoxRules::TimerText(box.AdTimer);
    }
    if (_adTimerBar)
        _adTimerBar->fillAmount =
            MergeBoxRules::TimerFill(box.AdTimer, MergeGameConstant::AdBoxTime());
}

bool MergeGameBoxSpace::CheckCashChest() {
    ModelMergeGame& model = Model();
    const int draw = engine::Engine::Current().Rng().Range(0, 1000);
    return MergeBoxRules::IsCashChest(draw, model.Lv,
                                      MergeBoxRules::BoardHasCashChest(model.GetStageObjectData()));
}

void MergeGameBoxSpace::OpenBox() {
    if (MergeTutorialGate::TutoriaCheck({1, 2}))
        return;
    // Played before the outcome is known, so a tap on a locked ad box or over a full board still
    // gets a visible answer.
    if (_boxAnimator)
        _boxAnimator->SetTrigger(kPopTrigger);
    // A copy, so the plan and AfterPop work from the same box whatever happens to the list entry
    // in between.
    const std::optional<MergeGameBoxData> box = BoxData();
    if (!box)
        return;
    ModelMergeGame& model = Model();
    // The context mostly holds pointers into the model, so it is filled anew for each tap and not
    // kept.
    MergeBoxRules::OpenContext ctx;
    ctx.setting = &model.GetLvSetting();
    ctx.collected = &model.CollectedItems();
    ctx.board = &model.GetStageObjectData();
    ctx.kindSetting = model.GetObjectDatas().GetSetting(box->Kind);
    ctx.playerLv = model.Lv;
    const MergeBoxRules::OpenPlan plan =
        MergeBoxRules::PlanOpen(box, ctx, MergePowers::Current(), engine::Engine::Current().Rng());
    if (plan.kind == MergeBoxRules::OpenKind::RequestAd) {
        RequestAd();
        return;
    }
    // Any other outcome ends the tap with the box unchanged, as does a slot that Init has not yet
    // given a manager.
    if (plan.kind != MergeBoxRules::OpenKind::Pop || !_boxManager)
        return;
    if (!_boxManager->AddObject(plan.record, *this))
        return;  // no room: the box keeps its objects
    // The box gives up an object only after the manager has accepted it. If AfterPop returns
    // nothing, the entry is cleared and the redraw shows an empty slot.
    const std::optional<MergeGameBoxData> left = MergeBoxRules::AfterPop(*box);
    SetData(left);
    UpdateBox();
}

// Leaves the box as it is: it unlocks only in OnAdRewarded, once the service reports the reward.
void MergeGameBoxSpace::RequestAd() {
    std::shared_ptr<AdInitBase> ads = Locator::Resolve<AdInitBase>();
    if (!ads) {
        engine::Log::Error("MergeGameBoxSpace: no ad service; the ad box stays locked");
        return;
    }
    ads->ShowRewarded(MergeBoxRules::kAdRewardName, 1,
                      engine::WhileAlive(this, [](MergeGameBoxSpace& s, const std::string& name,
                                                  int) { s.OnAdRewarded(name); }),
                      {}, {}, {});
}

void MergeGameBoxSpace::OnAdRewarded(const std::string& rewardName) {
    if (rewardName != MergeBoxRules::kAdRewardName)
        return;
    std::optional<MergeGameBoxData> box = BoxData();
    // The slot may have been emptied or refilled since the ad was asked for. A second reward for
    // the same box also stops here, because IsRewarded is already set.
    if (!box || !box->IsAd || box->IsRewarded)
        return;
    PlaceLv2Effect();
    // The flag also ends the countdown, as Update passes over rewarded boxes.
    box->IsRewarded = true;
    SetBox(box);
    // Triggered after SetBox, so it is the unlocked box that drops in.
    if (_boxAnimator)
        _boxAnimator->SetTrigger(kAddTrigger);
}

// A missing child or burst component means no effect and no error, so opening the box never
// depends on it.
void MergeGameBoxSpace::PlaceLv2Effect() {
    if (engine::GameObject* o = _effectParent ? _effectParent->Find("lv2Effect") : nullptr)
        if (auto* burst = o->GetComponent<engine::ParticleBurst>())
            burst->Emit(burst->emitCount);
}

// This burst hangs under effectParent and not under the box, so it stays visible after Delete has
// hidden the picture.
void MergeGameBoxSpace::PlaceDestroyEffect() {
    if (engine::GameObject* o = _effectParent ? _effectParent->Find("destroyEffect") : nullptr)
        if (auto* burst = o->GetComponent<engine::ParticleBurst>())
            burst->Emit(burst->emitCount);
}

void MergeGameBoxSpace::Update() {
    if (!Models::HasModel<ModelMergeGame>())
        return;
    // Goes to the list itself because BoxData gives only a const view, while Tick writes the
    // remaining time into the stored entry.
    MergeBoxList& boxes = Model().GetBoxList();
    if (_popPosX < 0 || _popPosX >= static_cast<int>(boxes.size()) || !boxes[_popPosX])
        return;
    MergeGameBoxData& box = *boxes[static_cast<std::size_t>(_popPosX)];
    if (!box.IsAd || box.IsRewarded)
        return;
    std::shared_ptr<AdInitBase> ads = Locator::Resolve<AdInitBase>();
    // With no ad service the rules are told that no full-screen ad is running. When they answer
    // no, the timer keeps its value for this frame.
    if (!MergeBoxRules::CountsDown(box, ads && ads->IsFullScreenAdRunning()))
        return;
    // A true result means the time is up. The return matters: Delete has emptied the optional that
    // `box` refers to, so ShowTimer must not read it.
    if (MergeBoxRules::Tick(box, engine::Engine::Current().Time().deltaTime)) {
        PlaceDestroyEffect();
        Delete();
        return;
    }
    ShowTimer(box);
}

}  // namespace qb
