/*
 * Builds a pill-shaped banner once, hidden, and replays it on demand. Create assembles the shapes,
 * the label, the optional confetti and an animator with a single clip; Play activates the object
 * and starts that clip, whose end deactivates it again. The object is therefore reused, not
 * destroyed, between showings.
 */
#include "merge/houses/MergeGameEffectBanner.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CardParts.h"

namespace qb {
namespace {

// The clip lasts 1.45 s: the scale overshoots to 1.08 at 0.18 s and settles at 1 by 0.3 s, the
// banner rests until 1.15 s, then fades over the last 0.3 s while its vertical offset goes from 0
// to -30.
engine::AnimationClip View() {
    using engine::AnimChannel;
    using engine::Ease;
    engine::AnimationClip clip;
    clip.Key(AnimChannel::Scale, 0.0f, 0.4f)
        .Key(AnimChannel::Scale, 0.18f, 1.08f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.3f, 1.0f, Ease::InOutQuad)
        .Key(AnimChannel::Alpha, 0.0f, 0.0f)
        .Key(AnimChannel::Alpha, 0.12f, 1.0f)
        .Key(AnimChannel::Alpha, 1.15f, 1.0f)
        .Key(AnimChannel::Alpha, 1.45f, 0.0f, Ease::InQuad)
        .Key(AnimChannel::OffsetY, 0.0f, 24.0f)
        .Key(AnimChannel::OffsetY, 0.3f, 0.0f, Ease::OutQuad)
        .Key(AnimChannel::OffsetY, 1.15f, 0.0f)
        .Key(AnimChannel::OffsetY, 1.45f, -30.0f, Ease::InQuad);
    return clip;
}

}  // namespace

MergeGameEffectBanner* MergeGameEffectBanner::Create(engine::GameObject* parent,
                                                     const std::string& name,
                                                     const std::string& icon, engine::Color face,
                                                     bool sparkles) {
    using engine::Vec2;
    engine::GameObject* root = parent->CreateChild(name);
    root->Transform().sizeDelta = {kWidth, kHeight};
    auto* banner = root->AddComponent<MergeGameEffectBanner>();
    banner->group_ = root->AddComponent<engine::CanvasGroup>();
    // Presses pass through the banner to whatever lies beneath it, so play is not blocked while it
    // shows.
    banner->group_->blocksRaycasts = false;

    const Vec2 size{kWidth, kHeight};
    card::Shape(root, "shadow", card::kInk.WithAlpha(0.18f), {0.5f, 0.5f}, {0, 10}, size,
                kHeight / 2);
    card::Shape(root, "edge", card::kCardEdge, {0.5f, 0.5f}, {0, 0}, size, kHeight / 2);
    // The face is 16 smaller both ways, 644 by 134 with a radius of 67, which leaves an 8-wide rim
    // of the edge shape all round.
    card::Shape(root, "face", face, {0.5f, 0.5f}, {0, 0}, size - Vec2{16, 16}, (kHeight - 16) / 2);
    engine::Image* picture =
        card::Shape(root, "icon", engine::Color::White(), {0, 0.5f}, {96, 0}, {116, 116}, 0);
    picture->sprite = icon;
    picture->preserveAspect = true;
    engine::Text* label = card::Label(root, "text", 66, card::kInk);
    label->Object().Transform().Stretch(170, 14, 40, 14);
    banner->_text = label;

    if (sparkles) {
        engine::GameObject* burst = root->CreateChild("sparkles");
        burst->Transform().Place({0.5f, 0.5f}, {0, 0}, {10, 10});
        auto* particles = burst->AddComponent<engine::ParticleBurst>();
        particles->shapes = {engine::ParticleShape::Confetti};
        particles->palette = {engine::Color::Hex(0xF5B841), engine::Color::Hex(0xE86F9A),
                              engine::Color::Hex(0x6FA8DC), engine::Color::Hex(0x4FA37F)};
        particles->speedMin = 500;
        particles->speedMax = 1100;
        particles->gravity = 1400;
        particles->drag = 0.8f;
        particles->lifetimeMin = 0.7f;
        // With at most 1.2 s to live, confetti emitted as the clip starts is gone before the
        // banner hides at 1.45 s.
        particles->lifetimeMax = 1.2f;
        particles->sizeMin = 14;
        particles->sizeMax = 24;
        particles->emitCount = 36;
        banner->sparkles_ = burst;
    }

    engine::Animator* anim = root->AddComponent<engine::Animator>();
    engine::CanvasGroup* group = banner->group_;
    // The clip's alpha goes to the canvas group, so the shapes and the label fade together as one.
    anim->SetAlphaSetter([group](float a) { group->alpha = a; });
    // Hides the banner when the clip ends; the guard on the root covers a banner destroyed in the
    // meantime.
    anim->AddState(kViewState, View().OnFinished(engine::WhileAlive(
                                   root, [](engine::GameObject& o) { o.SetActive(false); })));
    banner->_anim = anim;
    root->SetActive(false);
    return banner;
}

// Coming last among its siblings puts this banner over one that is still playing. It is activated
// before the animator and the burst start, because the end of the previous run left it inactive. A
// banner made without sparkles skips the burst.
void MergeGameEffectBanner::Play() {
    Object().SetAsLastSibling();
    Object().SetActive(true);
    if (_anim)
        _anim->Play(kViewState);
    if (sparkles_)
        if (auto* burst = sparkles_->GetComponent<engine::ParticleBurst>())
            burst->Emit(burst->emitCount);
}

// A banner under an inactive parent counts as not playing, even if its own clip has not finished.
bool MergeGameEffectBanner::IsPlaying() const {
    return Object().ActiveInHierarchy() && _anim && _anim->IsPlaying();
}

}  // namespace qb
