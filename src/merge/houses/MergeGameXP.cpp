/*
 * Carries one experience token from its pop to its payout. Create builds a root with an inner
 * child holding the star and number, and Init places the root and starts one of two hop clips on
 * the child. Update times the hop, then Fly hands the motion to a position tween on the root,
 * whose completion calls Land. The phase_ field drives this path and also guards the payout: Land
 * and OnDestroy both set it to Landed, so the experience is added once whichever comes first.
 */
#include "merge/houses/MergeGameXP.h"

#include <string>

#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/model/ModelMergeGame.h"
#include "ui/CardParts.h"

namespace qb {
namespace {

constexpr const char* kSprite = "sprites/merge/Icons/exp";
constexpr const char* kAnimState = "anim";
constexpr const char* kAnimStateMinus = "anim_minus";
constexpr float kHopX = 70.0f;
constexpr float kHopY = -90.0f;

// A `side` of 1 or -1 mirrors only the sideways offset. With -1 the child ends at (-70, -63): X
// reaches its end at 0.34 s, while Y peaks at -90 at 0.22 s and settles to 0.7 of that. The last
// key is at 0.34 s, so a longer `length` holds the end pose.
engine::AnimationClip Hop(float side, float length) {
    using engine::AnimChannel;
    using engine::Ease;
    engine::AnimationClip clip;
    clip.Key(AnimChannel::Scale, 0.0f, 0.2f)
        .Key(AnimChannel::Scale, 0.16f, 1.2f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.3f, 1.0f, Ease::InOutQuad)
        .Key(AnimChannel::OffsetX, 0.0f, 0.0f)
        .Key(AnimChannel::OffsetX, 0.34f, side * kHopX, Ease::OutQuad)
        .Key(AnimChannel::OffsetY, 0.0f, 0.0f)
        .Key(AnimChannel::OffsetY, 0.22f, kHopY, Ease::OutQuad)
        .Key(AnimChannel::OffsetY, 0.34f, kHopY * 0.7f, Ease::InQuad)
        .SetLength(length);
    return clip;
}

}  // namespace

MergeGameXP* MergeGameXP::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->CreateChild("MergeGameXP");
    root->Transform().SetAnchors({0, 0}, {0, 0});
    root->Transform().sizeDelta = {kSize, kSize};
    auto* xp = root->AddComponent<MergeGameXP>();

    // The clips move this child while the root keeps the token's place, so the hop and the later
    // flight never drive the same transform.
    engine::GameObject* child = root->CreateChild("imageChild");
    child->Transform().Stretch();
    engine::Image* star =
        engine::UiFactory::CreateImage(child, "image", engine::Color::White(), kSprite);
    star->Object().Transform().Stretch();
    star->raycastTarget = false;
    engine::Text* text = card::Label(child, "expText", 38, card::kInk);
    text->Object().Transform().Stretch(18, 24, 18, 16);
    text->outlineColor = engine::Color::White();
    text->outlineWidth = 3;

    xp->_image = star;
    xp->_imageChild = child;
    xp->_expText = text;
    xp->_anim = child->AddComponent<engine::Animator>();
    // Both clips take their length from _animTime here; a later change to the field alters the
    // wait in Update but not the clips.
    xp->_anim->AddState(kAnimState, Hop(1.0f, xp->_animTime));
    xp->_anim->AddState(kAnimStateMinus, Hop(-1.0f, xp->_animTime));
    xp->_anim->AddTrigger(kAnimState, kAnimState);
    return xp;
}

void MergeGameXP::Init(int num, engine::Vec2 position, engine::Vec2 targetPosition) {
    num_ = num;
    target_ = targetPosition;
    isMinus = engine::Engine::Current().Rng().Range(0, 100) < 50;
    if (_expText)
        _expText->text = std::to_string(num);
    engine::ScreenPlacement::MoveTo(Object(), position);
    phase_ = Phase::Hopping;
    animTimer_ = 0.0f;
    if (_anim) {
        // The mirrored hop is its own clip: the engine draws no negative scales.
        if (isMinus)
            _anim->Play(kAnimStateMinus);
        else
            _anim->SetTrigger(kAnimState);
    }
}

void MergeGameXP::Update() {
    if (phase_ != Phase::Hopping)
        return;
    // The end of the hop is judged by this timer, not by the animator, so a token without an
    // animator still flies and pays.
    animTimer_ += engine::Engine::Current().Time().deltaTime;
    if (animTimer_ >= _animTime)
        Fly();
}

void MergeGameXP::Fly() {
    // The hop ends where the star stands: the token takes that place and the star goes back
    // to its rest, so the flight starts without a jump.
    if (_imageChild) {
        engine::RectTransform& inner = _imageChild->Transform();
        Object().Transform().anchoredPosition += inner.anchoredPosition;
        // The animator has to stop before the child is reset, or the clip could write its offset
        // and scale back during the flight.
        if (_anim)
            _anim->SetEnabled(false);
        inner.anchoredPosition = {0, 0};
        inner.localScale = {1, 1};
    } else if (_anim) {
        _anim->SetEnabled(false);
    }
    phase_ = Phase::Flying;
    const engine::Vec2 end = engine::ScreenPlacement::AnchoredFor(Object(), target_);
    // The tween belongs to the root and may finish after the token is gone; WhileAlive drops the
    // callback in that case.
    flight_ = engine::Tweens::DoAnchorPos(&Object(), end, moveSpeed)
                  .SetEase(moveEase)
                  .OnComplete(engine::WhileAlive(this, [](MergeGameXP& xp) { xp.Land(); }));
}

void MergeGameXP::Land() {
    if (phase_ == Phase::Landed || phase_ == Phase::Idle)
        return;
    // Marked before Destroy, because OnDestroy pays for a token that is still Hopping or Flying
    // and would add the experience a second time.
    phase_ = Phase::Landed;
    flight_.Kill();
    Models::GetModel<ModelMergeGame>().AddExp(num_);
    engine::Engine::Current().Destroy(&Object());
}

void MergeGameXP::OnDestroy() {
    // A token taken away on its way (the screen went) still brings its experience: the model
    // counted it as in flight.
    if (phase_ == Phase::Hopping || phase_ == Phase::Flying) {
        phase_ = Phase::Landed;
        // The models can already be gone when the whole game shuts down, and then there is nothing
        // to pay into.
        if (Models::Instance())
            Models::GetModel<ModelMergeGame>().AddExp(num_);
    }
}

}  // namespace qb
