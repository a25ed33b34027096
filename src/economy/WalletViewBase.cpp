/*
 * Connects a wallet balance to a label. A balance arrives either by reading the model or through
 * its change event, passes ViewUpdate for optional rounding down, and ends in Show, which formats
 * it. PopValue goes to Show directly and adds the bounce. The count of running count-ups decides
 * who drives the label: while it is above zero, wallet changes are ignored, and the balance is
 * read afresh when it returns to zero.
 */
#include "economy/WalletViewBase.h"

#include <cmath>
#include <string>

#include "core/ED.h"
#include "core/Models.h"
#include "economy/KindNames.h"
#include "economy/WalletView.h"
#include "economy/WalletViewDouble.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"

namespace qb {
namespace {

// A small bounce that starts from the label's own size, so a counting tween that pops every
// frame keeps the number readable and bounces once it stops.
engine::AnimationClip PopClip() {
    engine::AnimationClip clip;
    clip.Key(engine::AnimChannel::Scale, 0.0f, 1.0f)
        .Key(engine::AnimChannel::Scale, 0.08f, 1.15f, engine::Ease::OutQuad)
        .Key(engine::AnimChannel::Scale, 0.2f, 1.0f, engine::Ease::InOutQuad);
    return clip;
}

}  // namespace

template <class Model, class Kind>
WalletViewBase<Model, Kind>::WalletViewBase(Kind kind, engine::Text* text, engine::Animator* anim,
                                            Model* model, Options options)
    : WalletKind(kind), _modelWallet(model), _text(text), _anim(anim), options_(options) {}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::Awake() {
    // Only handles left empty by the constructor are looked up, so a label or animator passed in
    // wins over one on the same object.
    if (!_text)
        _text = engine::HandleOf(Object().template GetComponent<engine::Text>());
    if (!_anim)
        _anim = engine::HandleOf(Object().template GetComponent<engine::Animator>());
    // The pop is part of the view: an animator without it gets the view's own.
    if (engine::Animator* anim = _anim.Get(); anim && !anim->HasState(kPopTrigger)) {
        anim->AddState(kPopTrigger, PopClip());
        anim->AddTrigger(kPopTrigger, kPopTrigger);
    }
}

// Looks again on each call until a model is found, so one registered late is still picked up,
// while the error is logged once per view.
template <class Model, class Kind>
bool WalletViewBase<Model, Kind>::ResolveModel() {
    if (_modelWallet)
        return true;
    if (Models::HasModel<Model>()) {
        _modelWallet = &Models::template GetModel<Model>();
        return true;
    }
    if (!reportedNoModel_) {
        reportedNoModel_ = true;
        ED::LogError(std::string(options_.logName) + ": no wallet model is registered; " +
                         KindName(WalletKind) + " is not shown",
                     &Object());
    }
    return false;
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::ShowBalance() {
    if (ResolveModel())
        ViewUpdate(static_cast<double>(_modelWallet->GetCount(WalletKind)));
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::Start() {
    // A count begun between OnEnable and Start keeps its starting value on the label.
    if (counts_ == 0)
        ShowBalance();
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::OnEnable() {
    // Counts left from an earlier enable are dropped first, so the label can't stay frozen by a
    // count whose end never came.
    counts_ = 0;
    // This also resolves the model, which the subscription below needs.
    ShowBalance();
    if (!_modelWallet)
        return;
    subscription_ = _modelWallet->OnValueChanged.Subscribe(
        engine::WhileAlive(this, [](WalletViewBase& view, Kind kind, Amount prev, Amount current) {
            view.OnValueChanged(kind, prev, current);
        }));
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::OnDisable() {
    subscription_.Dispose();
    counts_ = 0;
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::OnValueChanged(Kind kind, Amount /*prev*/, Amount current) {
    // Nothing is lost by skipping a change during a count, since the last EndCount reads the
    // current balance from the model.
    if (kind == WalletKind && counts_ == 0)
        ViewUpdate(static_cast<double>(current));
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::BeginCount(double from) {
    ++counts_;
    ViewUpdate(from);
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::EndCount() {
    // An end that arrives after OnDisable cleared the counts must not push the number below zero.
    if (counts_ == 0)
        return;
    if (--counts_ == 0)
        ShowBalance();
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::ViewUpdate(double current) {
    // With floorFirst, 999.7 shows "999"; unfloored, as through PopValue, the formatter rounds it
    // to "1000".
    Show(options_.floorFirst ? std::floor(current) : current);
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::PopValue(double value) {
    if (engine::Animator* anim = _anim.Get()) {
        anim->SetTrigger(kPopTrigger);
    } else if (options_.animRequired && !reportedNoAnim_) {
        reportedNoAnim_ = true;
        ED::LogError(std::string(options_.logName) + ": no animator to pop; the value still shows",
                     &Object());
    }
    Show(value);
}

template <class Model, class Kind>
void WalletViewBase<Model, Kind>::Show(double value) {
    // The handle is asked at each draw, so a label destroyed in the meantime gives null here and
    // is not written to.
    engine::Text* label = _text.Get();
    if (!label) {
        if (!reportedNoText_) {
            reportedNoText_ = true;
            ED::LogError(std::string(options_.logName) + ": no label to show " +
                             KindName(WalletKind) + " in",
                         &Object());
        }
        return;
    }
    label->text = WalletView::GetString(value);
}

// The member definitions live in this source file, so each model and kind pair in use has to be
// instantiated here or its views won't link.
template class WalletViewBase<ModelWallet, CurrencyKind>;
template class WalletViewBase<ModelWalletDouble, CurrencyKindDouble>;

}  // namespace qb
