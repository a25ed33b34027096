#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/observable/Subscription.h"

namespace engine {
class GameObject;
}

namespace qb {

struct MergeBoardHooks;
class MergeGameEffectBanner;
class MergeGameStageGrid;

// The merge screen's effects, one host over the whole screen (`MergeGameEffect`): the banners
// (no space left, level up, new land), the coins a house pays popping up over it, and the
// experience tokens flying to the level gauge. While enabled it also plays the level-up
// banner and "clear" when experience still in flight will raise the level.
//
// Build it with Create as the last child of the screen (so it draws over the board), point
// `gage` at the gauge's target, and wire the board with WireBoard.
class MergeGameEffect : public SingletonComponent<MergeGameEffect> {
public:
    // A host named "MergeGameEffect" stretched over `parent`.
    static MergeGameEffect* Create(engine::GameObject* parent);

    // Where the tokens fly: the gauge's star (MergeGameBatchGage::Target()).
    engine::GameObject* gage = nullptr;
    // The centre of the banners; the host's own centre when not set.
    engine::GameObject* center = nullptr;

    // The banners: each is made on first use and from then on shown again; it hides itself
    // when it has played.
    void EffectOutOfSpace();
    void EffectLevelUp();
    void EffectNewLand();
    // A coin pop-up showing `coin` (formatted as every amount) rising over `t`.
    void EffectCoin(double coin, engine::GameObject* t);
    void EffectCoin(double coin, engine::Vec2 screenPoint);
    // An experience token flying from `t` (or a screen point) to the gauge; the experience is
    // added to the model when it lands.
    void EffectXP(int exp, engine::GameObject* t);
    void EffectXP(int exp, engine::Vec2 screenPoint);

    // The board's calls into this host and the houses: experience tokens, the no-space and
    // new-land banners, and the coin panel on every house.
    void WireBoard(MergeBoardHooks& hooks);

    // The screen point of `screenPoint` in the host's own frame (what a child's anchored
    // position at the top-left anchor means).
    engine::Vec2 LocalPoint(engine::Vec2 screenPoint) const;
    // Coin pop-ups and tokens on their way now (for tests and measurements).
    int CoinsShowing() const;
    int TokensFlying() const;

    static constexpr const char* kOutOfSpaceName = "effectOutOfSpaceObj";
    static constexpr const char* kLevelUpName = "effectLevelUpObj";
    static constexpr const char* kNewLandName = "effectNewLandObj";

protected:
    void SingletonAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Makes the banner into `instance` when it is not made yet (then answers it).
    MergeGameEffectBanner* Banner(engine::GameObject*& instance, const char* name,
                                  const std::string& icon, engine::Color face, bool sparkles);
    void Show(engine::GameObject* instance);
    engine::Vec2 CenterPoint() const;

    engine::GameObject* _effectOutOfSpaceObj = nullptr;
    engine::GameObject* _effectLevelUpObj = nullptr;
    engine::GameObject* _effectNewLandObj = nullptr;
    engine::GameObject* coins_ = nullptr;
    engine::GameObject* tokens_ = nullptr;
    engine::Subscription levelUpSubscription_;
};

}  // namespace qb
