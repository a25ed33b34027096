/*
 * Makes a coin amount that rises from a screen point, fades out and removes itself. Create builds
 * and places the object, and Start later launches two tweens from that place. Nothing has to be
 * cleaned up by the caller.
 */
#include "merge/houses/MergeGameEffectCoin.h"

#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/Text.h"
#include "ui/CardParts.h"

namespace qb {

MergeGameEffectCoin* MergeGameEffectCoin::Create(engine::GameObject* parent, double coin,
                                                 engine::Vec2 at) {
    engine::GameObject* root = parent->CreateChild("MergeGameEffectCoin");
    root->Transform().sizeDelta = {200, 60};
    auto* effect = root->AddComponent<MergeGameEffectCoin>();
    effect->group_ = root->AddComponent<engine::CanvasGroup>();
    effect->group_->blocksRaycasts = false;
    engine::Image* icon =
        card::Shape(root, "coinIcon", engine::Color::White(), {0, 0.5f}, {26, 0}, {52, 52}, 0);
    icon->sprite = "sprites/merge/Icons/coin";
    engine::Text* text = card::Label(root, "coinText", 42, card::kInk);
    text->Object().Transform().Stretch(56, 0, 0, 0);
    text->alignH = engine::TextAlignH::Left;
    text->outlineColor = engine::Color::White();
    text->outlineWidth = 4;
    text->text = "+" + WalletView::GetString(coin);
    effect->_coinText = text;
    // The placing has to be done before Start runs, since Start takes the current anchored
    // position as the beginning of the rise.
    engine::ScreenPlacement::MoveTo(*root, at);
    return effect;
}

void MergeGameEffectCoin::Start() {
    engine::GameObject* self = &Object();
    const engine::Vec2 start = Transform().anchoredPosition;
    // The end of the rise destroys the object, so this tween sets the pop-up's whole lifetime;
    // negative y is upwards.
    engine::Tweens::DoAnchorPos(self, start + engine::Vec2{0, -kRise}, kLife)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(engine::WhileAlive(
            self, [](engine::GameObject& o) { engine::Engine::Current().Destroy(&o); }));
    engine::CanvasGroup* group = group_;
    // The fade waits for 55% of kLife and takes the remaining 45%, so it reaches zero just as the
    // rise ends and the object is destroyed. Changing one factor without the other would cut the
    // fade short or leave an invisible pop-up waiting.
    engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                       0.0f, kLife * 0.45f, self)
        .SetDelay(kLife * 0.55f);
}

}  // namespace qb
