/*
 * Builds and refreshes the merge level gauge from the merge model. Create assembles the widgets in
 * code and hands them to the component, and ViewUpdate copies the model's level and experience
 * into them. Enabling the component redraws it and subscribes to experience changes, each of which
 * redraws again and fires the bounce trigger; disabling it ends the subscription. The widget
 * pointers may be null, and the drawing code skips those that are.
 */
#include "merge/houses/MergeGameBatchGage.h"

#include <string>

#include "core/Models.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "merge/houses/MergeGaugeRules.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/ModelMergeGame.h"
#include "ui/CardParts.h"

namespace qb {
namespace {

constexpr engine::Color kTrack = engine::Color::Hex(0xE9DCC8);
constexpr engine::Color kBar = engine::Color::Hex(0x6FA8DC);
constexpr engine::Color kBarFull = engine::Color::Hex(0xF5B841);

engine::AnimationClip Bounce() {
    using engine::AnimChannel;
    using engine::Ease;
    engine::AnimationClip clip;
    clip.Key(AnimChannel::Scale, 0.0f, 1.0f)
        .Key(AnimChannel::Scale, 0.1f, 1.18f, Ease::OutQuad)
        .Key(AnimChannel::Scale, 0.28f, 1.0f, Ease::OutBack);
    return clip;
}

}  // namespace

MergeGameBatchGage* MergeGameBatchGage::Create(engine::GameObject* parent) {
    using engine::Vec2;
    engine::GameObject* root = parent->CreateChild("MergeGameBatchGage");
    root->Transform().sizeDelta = {kWidth, kHeight};
    auto* gage = root->AddComponent<MergeGameBatchGage>();

    // A cream pill with the bar on it; the star overlaps its left end.
    const float pillH = 84;
    card::Shape(root, "shadow", card::kInk.WithAlpha(0.16f), {0, 0.5f}, {kWidth / 2 + 30, 6},
                {kWidth - 60, pillH}, pillH / 2);
    card::Shape(root, "pill", card::kCard, {0, 0.5f}, {kWidth / 2 + 30, 0}, {kWidth - 60, pillH},
                pillH / 2);
    // Worked from kWidth 470: the track is 320 wide and centred at 470 - 40 - 160 = 270, so it
    // runs from 110 to 430. The star covers 0 to 120 and hides the first 10 units of it.
    const Vec2 track{kWidth - 150, 44};
    const Vec2 trackAt{kWidth - 40 - track.x / 2, 0};
    card::Shape(root, "track", kTrack, {0, 0.5f}, trackAt, track, track.y / 2);
    engine::Image* bar =
        card::Shape(root, "barImage", kBar, {0, 0.5f}, trackAt, track, track.y / 2);
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->fillAmount = 0;
    gage->_barImage = bar;

    engine::GameObject* labels = root->CreateChild("labels");
    labels->Transform().Place({0, 0.5f}, trackAt, track);
    engine::Text* shade = card::Label(labels, "expText2", 34, card::kInk.WithAlpha(0.25f));
    // The same text is drawn twice, with this copy shifted by three units to act as a shadow. It
    // is created first so that the ink text lies over it.
    shade->Object().Transform().Stretch(0, 3, 0, -3);
    engine::Text* text = card::Label(labels, "expText", 34, card::kInk);
    text->Object().Transform().Stretch();
    gage->_expText2 = shade;
    gage->_expText = text;

    engine::GameObject* star = root->CreateChild("star");
    star->Transform().Place({0, 0.5f}, {kHeight / 2, 0}, {kHeight, kHeight});
    engine::Image* starImage = card::Shape(star, "starImage", engine::Color::White(), {0.5f, 0.5f},
                                           {0, 0}, {kHeight, kHeight}, 0);
    starImage->sprite = "sprites/merge/Icons/exp";
    engine::Text* lv = card::Label(star, "lvText", 44, engine::Color::White());
    lv->Object().Transform().Stretch(26, 34, 26, 22);
    lv->outlineColor = card::kInk;
    lv->outlineWidth = 3;
    gage->_lvText = lv;
    gage->_anim = star->AddComponent<engine::Animator>();
    gage->_anim->AddState("bounce", Bounce());
    gage->_anim->AddTrigger(kAnimTrigger, "bounce");
    gage->ViewUpdate();  // it woke before its parts were there
    return gage;
}

// The animator sits on the star, so its object is the star itself; a gauge without an animator
// offers its own object instead.
engine::GameObject* MergeGameBatchGage::Target() const {
    return _anim ? &_anim->Object() : &Object();
}

// Changes made while the gauge was disabled were not heard, so it redraws before it subscribes
// again.
void MergeGameBatchGage::OnEnable() {
    ViewUpdate();
    expSubscription_ = ModelMergeGame::OnExpValueChange().Subscribe(
        engine::WhileAlive(this, [](MergeGameBatchGage& g) {
            g.ViewUpdate();
            if (g._anim)
                g._anim->SetTrigger(kAnimTrigger);
        }));
}

void MergeGameBatchGage::OnDisable() {
    expSubscription_.Dispose();
}

// Without a merge model this does nothing and leaves the widgets as they are, so it can run before
// the model exists.
void MergeGameBatchGage::ViewUpdate() {
    if (!Models::HasModel<ModelMergeGame>())
        return;
    ModelMergeGame& model = Models::GetModel<ModelMergeGame>();
    if (_lvText)
        _lvText->text = std::to_string(model.Lv);
    const MergeGaugeRules::View view =
        MergeGaugeRules::Compute(model.CurrentLv(), model.Exp, MergeGameConstant::MergeLvupCount());
    // Both copies must get the same wording, or the shadow would show a different text from the
    // one above it.
    for (engine::Text* label : {_expText, _expText2}) {
        if (!label)
            continue;
        if (view.isMax)
            Localizer::Data().Localize(*label, "max");
        else
            label->text = view.text;
    }
    if (_barImage) {
        // Fill and colour are both set on every call, so the bar also returns from the full colour
        // when the level is no longer the maximum.
        _barImage->fillAmount = view.fill;
        _barImage->color = view.isMax ? kBarFull : kBar;
    }
}

}  // namespace qb
