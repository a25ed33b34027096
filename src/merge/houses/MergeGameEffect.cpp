/*
 * Shows the merge screen's short-lived effects from one host object. A banner is made at its first
 * use, kept in a field and replayed afterwards, while coin pop-ups and experience tokens are made
 * anew for each call under two stretched layers. SingletonAwake creates those layers, so it has to
 * run before a coin or token is asked for or counted. Requests come from the board through the
 * hooks, from direct calls, or from the model's level-up event, which is heard only while the host
 * is enabled.
 */
#include "merge/houses/MergeGameEffect.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/ScreenPlacement.h"
#include "localization/LocalizedLabel.h"
#include "merge/board/MergeBoardHooks.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/houses/MergeGameCoinObject.h"
#include "merge/houses/MergeGameEffectBanner.h"
#include "merge/houses/MergeGameEffectCoin.h"
#include "merge/houses/MergeGameXP.h"
#include "merge/model/ModelMergeGame.h"
#include "ui/SoundManager.h"

namespace qb {
namespace {

// A null object yields the fixed point (540, 960), so an effect whose target is missing still
// appears somewhere on the screen.
engine::Vec2 CentreOf(const engine::GameObject* object) {
    return object ? object->Transform().ScreenRect().Center() : engine::Vec2{540, 960};
}

}  // namespace

MergeGameEffect* MergeGameEffect::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->CreateChild("MergeGameEffect");
    root->Transform().Stretch();
    return root->AddComponent<MergeGameEffect>();
}

void MergeGameEffect::SingletonAwake() {
    // Coins under the banners, tokens over everything.
    coins_ = Object().CreateChild("coins");
    coins_->Transform().Stretch();
    tokens_ = Object().CreateChild("tokens");
    tokens_->Transform().Stretch();
}

void MergeGameEffect::OnEnable() {
    // A host that is not the singleton's instance stays unsubscribed; otherwise one level-up would
    // play the sound and the banner twice.
    if (!IsInstance())
        return;
    // The subscription is held in a field so that OnDisable can end it, and WhileAlive keeps the
    // callback from reaching a destroyed host.
    levelUpSubscription_ =
        ModelMergeGame::OnInExpLevelUp().Subscribe(engine::WhileAlive(this, [](MergeGameEffect& e) {
            if (auto* sound = SoundManager::Instance())
                sound->Play("clear");
            e.EffectLevelUp();
        }));
}

void MergeGameEffect::OnDisable() {
    levelUpSubscription_.Dispose();
}

engine::Vec2 MergeGameEffect::CenterPoint() const {
    if (center)
        return CentreOf(center);
    return Object().Transform().ScreenRect().Center();
}

// Takes the field itself by reference and fills it, so the caller can pass that same field to Show
// right after. A null result means the banner already exists, which is why callers set the label
// only inside their if: it is keyed once, not at each showing.
MergeGameEffectBanner* MergeGameEffect::Banner(engine::GameObject*& instance, const char* name,
                                               const std::string& icon, engine::Color face,
                                               bool sparkles) {
    if (instance)
        return nullptr;
    auto* banner = MergeGameEffectBanner::Create(&Object(), name, icon, face, sparkles);
    instance = &banner->Object();
    return banner;
}

void MergeGameEffect::Show(engine::GameObject* instance) {
    // Placed again at each showing, so a change of `center` or a moved centre object takes effect
    // on a banner made earlier.
    engine::ScreenPlacement::MoveTo(*instance, CenterPoint());
    if (auto* banner = instance->GetComponent<MergeGameEffectBanner>())
        banner->Play();
}

void MergeGameEffect::EffectOutOfSpace() {
    if (auto* made = Banner(_effectOutOfSpaceObj, kOutOfSpaceName, "sprites/merge/Lock/badge",
                            engine::Color::Hex(0xFFE3E0), false))
        LocalizedLabel::Keyed(*made->_text, "merge_space_full");
    Show(_effectOutOfSpaceObj);
}

void MergeGameEffect::EffectLevelUp() {
    if (auto* made = Banner(_effectLevelUpObj, kLevelUpName, "sprites/merge/Icons/exp",
                            engine::Color::Hex(0xFFF1C9), true))
        LocalizedLabel::Keyed(*made->_text, "merge_level_up");
    Show(_effectLevelUpObj);
}

void MergeGameEffect::EffectNewLand() {
    if (auto* made = Banner(_effectNewLandObj, kNewLandName, "sprites/merge/Lock/open",
                            engine::Color::Hex(0xDDF3D5), true))
        LocalizedLabel::Keyed(*made->_text, "merge_new_land");
    Show(_effectNewLandObj);
}

void MergeGameEffect::EffectCoin(double coin, engine::GameObject* t) {
    EffectCoin(coin, CentreOf(t));
}

// No pointer is kept here: each pop-up runs on its own and destroys itself when its rise ends, so
// several can overlap.
void MergeGameEffect::EffectCoin(double coin, engine::Vec2 screenPoint) {
    MergeGameEffectCoin::Create(coins_, coin, screenPoint);
}

void MergeGameEffect::EffectXP(int exp, engine::GameObject* t) {
    EffectXP(exp, CentreOf(t));
}

void MergeGameEffect::EffectXP(int exp, engine::Vec2 screenPoint) {
    MergeGameXP* token = MergeGameXP::Create(tokens_);
    // The target is worked out once, at launch, so a token is given the gauge's place at that
    // moment. Without a gauge it gets the fixed point (540, 120).
    const engine::Vec2 target = gage ? CentreOf(gage) : engine::Vec2{540, 120};
    token->Init(exp, screenPoint, target);
}

// The hooks may outlive this host: those that use it are wrapped in WhileAlive, while the
// coin-panel hook captures nothing and works from its arguments alone.
void MergeGameEffect::WireBoard(MergeBoardHooks& hooks) {
    hooks.effectXP =
        engine::WhileAlive(this, [](MergeGameEffect& e, int exp, MergeGameStageGrid& cell) {
            e.EffectXP(exp, cell.ScreenCentre());
        });
    hooks.effectOutOfSpace =
        engine::WhileAlive(this, [](MergeGameEffect& e) { e.EffectOutOfSpace(); });
    hooks.effectNewLand = engine::WhileAlive(this, [](MergeGameEffect& e) { e.EffectNewLand(); });
    hooks.placeCoinPanel = [](MergeGameStageGrid& cell, engine::GameObject& parent) {
        MergeGameCoinObject::Place(cell, parent);
    };
}

engine::Vec2 MergeGameEffect::LocalPoint(engine::Vec2 screenPoint) const {
    return engine::ScreenPlacement::ToLocal(Object(), screenPoint);
}

int MergeGameEffect::CoinsShowing() const {
    int n = 0;
    // Children that are already destroyed but still listed under the layer are left out of the
    // count.
    for (engine::GameObject* c : coins_->Children())
        if (!c->IsDestroyed())
            ++n;
    return n;
}

int MergeGameEffect::TokensFlying() const {
    int n = 0;
    for (engine::GameObject* c : tokens_->Children())
        if (!c->IsDestroyed())
            ++n;
    return n;
}

}  // namespace qb
