/*
 * Draws the board's box button, which can swap its box for a trash can, and hands presses to the
 * addBox callback. Awake builds both faces under one pressed child and gives it the clips;
 * AnimTrast and ResetAnim switch between them, with isTrash_ remembering which one shows. A press
 * first passes the tutorial gate, then gives its feedback and calls addBox. Contains lets a caller
 * test whether a screen point lies on the button.
 */
#include "merge/board/MergeGamePopButton.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "merge/board/LongTapButton.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/model/MergeTutorialGate.h"
#include "ui/SoundManager.h"
#include "ui/TapticActiveManager.h"

namespace qb {
namespace {

using namespace MergeBoardLook;

constexpr engine::Color kTrashFace = engine::Color::Hex(0xF6C9D6);

// A trash can drawn in the game's flat style: a lid with its handle over a body with slits.
void DrawTrashCan(engine::GameObject* parent, float s) {
    // Shapes are laid from back to front, and each outline is a dark shape under a smaller light
    // one. At a size of 200 the body's edge is 88 wide and the body 74, which leaves a line of 7
    // on each side.
    const float cx = s / 2;
    Shape(parent, "shadow", kInk.WithAlpha(0.16f), {cx, s * 0.82f}, {s * 0.44f, s * 0.06f},
          s * 0.03f);
    Shape(parent, "bodyEdge", kInk, {cx, s * 0.6f}, {s * 0.44f, s * 0.44f}, s * 0.07f);
    Shape(parent, "body", engine::Color::Hex(0xFFFFFF), {cx, s * 0.6f}, {s * 0.37f, s * 0.38f},
          s * 0.05f);
    // Three slits stand a tenth of the size apart around the middle; adding 1 names them slit_0 to
    // slit_2.
    for (int i = -1; i <= 1; ++i)
        Shape(parent, "slit_" + std::to_string(i + 1), kPinkLip,
              {cx + static_cast<float>(i) * s * 0.1f, s * 0.6f}, {s * 0.04f, s * 0.26f}, s * 0.02f);
    Shape(parent, "handleEdge", kInk, {cx, s * 0.29f}, {s * 0.18f, s * 0.09f}, s * 0.035f);
    Shape(parent, "lidEdge", kInk, {cx, s * 0.36f}, {s * 0.56f, s * 0.1f}, s * 0.045f);
    Shape(parent, "lid", kPink, {cx, s * 0.36f}, {s * 0.5f, s * 0.05f}, s * 0.025f);
}

}  // namespace

MergeGamePopButton* MergeGamePopButton::Create(engine::GameObject* parent, float size) {
    engine::GameObject* object = parent->CreateChild("mergeGamePopButton");
    // The size has to be set before the component is added, because Awake derives the whole
    // drawing from it.
    object->Transform().Place({0.5f, 0.5f}, {0, 0}, {size, size});
    return object->AddComponent<MergeGamePopButton>();
}

void MergeGamePopButton::Awake() {
    engine::GameObject& o = Object();
    // Falls back to DefaultSize when the object has no width yet, so the shapes don't collapse to
    // nothing.
    const float s = o.Transform().sizeDelta.x > 0 ? o.Transform().sizeDelta.x : DefaultSize;
    engine::GameObject* press = o.CreateChild("popButton");
    press->Transform().Stretch();
    // Lip and face have equal height, shifted half the depth down and up. At a size of 200 the
    // depth is 12: the face spans 0 to 188 and the lip 12 to 200, so 12 of the lip shows below.
    const float depth = s * 0.06f;
    Shape(press, "lip", kSoftInk, {s / 2, s / 2 + depth / 2}, {s, s - depth}, s * 0.24f);
    engine::Image* face =
        Shape(press, "face", kCream, {s / 2, s / 2 - depth / 2}, {s, s - depth}, s * 0.24f);
    face->raycastTarget = true;
    engine::Image* rim = Shape(press, "rim", kCardEdge, {s / 2, s / 2 - depth / 2},
                               {s * 0.86f, s * 0.86f - depth}, s * 0.2f);
    (void)rim;
    box_ = press->CreateChild("box");
    box_->Transform().Stretch();
    Picture(box_, "boxImage", "sprites/merge/Box/plain", {s / 2, s * 0.46f},
            {s * 0.72f, s * 0.72f});
    trash_ = press->CreateChild("trash");
    trash_->Transform().Stretch();
    Shape(trash_, "trashFace", kTrashFace, {s / 2, s / 2 - depth / 2},
          {s * 0.86f, s * 0.86f - depth}, s * 0.2f);
    DrawTrashCan(trash_, s);
    trash_->SetActive(false);

    _popButton = press->AddComponent<LongTapButton>();
    _popButton->onClick.AddListener(
        engine::WhileAlive(this, [](MergeGamePopButton& b) { b.OnClick(); }));
    // The animator sits on the child, so the clips scale the drawing while the root's rectangle,
    // which Contains tests, keeps its size.
    _anim = press->AddComponent<engine::Animator>();
    using engine::AnimChannel;
    engine::AnimationClip push;
    // Each clip ends at scale 1, so the button is left at its normal size after playing.
    push.Key(AnimChannel::Scale, 0.0f, 1.0f)
        .Key(AnimChannel::Scale, 0.06f, 0.9f, engine::Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.2f, 1.05f, engine::Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.3f, 1.0f, engine::Ease::InOutQuad);
    engine::AnimationClip swap;
    swap.Key(AnimChannel::Scale, 0.0f, 0.8f)
        .Key(AnimChannel::Scale, 0.12f, 1.12f, engine::Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.24f, 1.0f, engine::Ease::InOutQuad);
    // The copy must be taken before swap is moved into the "trash" state below; "init" plays the
    // same motion from its own clip.
    engine::AnimationClip swapBack = swap;
    _anim->AddState("push", std::move(push));
    _anim->AddState("trash", std::move(swap));
    _anim->AddState("init", std::move(swapBack));
    for (const char* name : {"push", "trash", "init"})
        _anim->AddTrigger(name, name);
}

void MergeGamePopButton::AnimTrast() {
    isTrash_ = true;
    box_->SetActive(false);
    trash_->SetActive(true);
    _anim->SetTrigger("trash");
}

void MergeGamePopButton::ResetAnim() {
    // The old state is read before it is cleared, so the clip plays only on a real change back and
    // repeated calls stay still.
    const bool wasTrash = isTrash_;
    isTrash_ = false;
    box_->SetActive(true);
    trash_->SetActive(false);
    if (wasTrash)
        _anim->SetTrigger("init");
}

// A hidden button contains no point, even though its rectangle still exists.
bool MergeGamePopButton::Contains(engine::Vec2 screenPoint) const {
    return Object().ActiveInHierarchy() && Object().Transform().ScreenRect().Contains(screenPoint);
}

void MergeGamePopButton::OnClick() {
    // When the gate's check returns true the press ends here, before the impact, sound, animation
    // and callback.
    if (MergeTutorialGate::TutoriaCheck({0}))
        return;
    TapticActiveManager::Impact();
    if (SoundManager* sound = SoundManager::Instance())
        sound->Play("merge_pop");
    _anim->SetTrigger("push");
    // The callback is optional; without one the press still gives its feedback.
    if (addBox)
        addBox();
}

}  // namespace qb
