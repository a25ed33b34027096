#include "drawing/DiamondAnimator.h"

#include "drawing/TotalCoinObserver.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPlacement.h"

namespace qb {

void DiamondAnimator::Start() {
    ResetStartPos();
}

void DiamondAnimator::ResetStartPos() {
    if (From)
        startPos = engine::ScreenPlacement::PivotOf(*From);
}

int DiamondAnimator::CountAfter(int prevCount, int nextCount, int i, int viewNum) {
    if (viewNum <= 0 || i + 1 >= viewNum)
        return nextCount;
    // Integer arithmetic gives the truncated exact share; floating point would turn 29/100 of
    // 100 into 28.999… and show one coin too few.
    const long long diff = static_cast<long long>(nextCount) - prevCount;
    return prevCount + static_cast<int>(diff * (i + 1) / viewNum);
}

engine::GameObject* DiamondAnimator::DiamondAt(std::size_t i) {
    if (i < Diamonds.size() && Diamonds[i] && !Diamonds[i]->IsDestroyed())
        return Diamonds[i];
    engine::GameObject* parent = Object().Parent() ? Object().Parent() : &Object();
    engine::GameObject* coin = parent->CreateChild("flyingCoin");
    coin->SetLayer(parent->Layer());
    coin->Transform().pivot = {0.5f, 0.5f};
    coin->Transform().sizeDelta = From ? From->Transform().sizeDelta : engine::Vec2{64, 64};
    auto* image = coin->AddComponent<engine::Image>();
    image->raycastTarget = false;
    if (const engine::Image* look = From ? From->GetComponent<engine::Image>() : nullptr) {
        image->sprite = look->sprite;
        image->color = look->color;
        image->cornerRadius = look->cornerRadius;
    }
    if (Diamonds.size() <= i)
        Diamonds.resize(i + 1, nullptr);
    Diamonds[i] = coin;
    return coin;
}

void DiamondAnimator::PlayAnimation(int prevCount, int nextCount, int moveNum) {
    TotalCoinObserver* coins = TotalCoinObserver::Singleton();
    const int viewNum = nextCount - prevCount;
    if (moveNum < 1)
        moveNum = 1;
    if (viewNum <= 0) {
        // Nothing flies; the counter still takes the new value and the caller goes on.
        if (coins)
            coins->Coin.SetValue(nextCount);
        _animEndSbj.OnNext();
        return;
    }
    auto& rng = engine::Engine::Current().Rng();
    const engine::Vec2 target = Target ? engine::ScreenPlacement::PivotOf(*Target) : startPos;
    for (int i = 0; i < viewNum; ++i) {
        engine::GameObject* coin = DiamondAt(static_cast<std::size_t>(i));
        coin->SetActive(true);
        coin->SetAsLastSibling();
        engine::ScreenPlacement::MoveTo(*coin, startPos);
        const engine::Vec2 burst = startPos + engine::Vec2{rng.Range(-kBurstRadius, kBurstRadius),
                                                           rng.Range(-kBurstRadius, kBurstRadius)};
        const float wait = 0.05f + static_cast<float>(i / moveNum) * 0.04f;
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::DoAnchorPos(
                        coin, engine::ScreenPlacement::AnchoredFor(*coin, burst), kBurstSeconds)
                        .SetEase(engine::Ease::OutQuad))
            .AppendInterval(wait)
            .Append(engine::Tweens::DoAnchorPos(
                        coin, engine::ScreenPlacement::AnchoredFor(*coin, target), kFlightSeconds)
                        .SetEase(engine::Ease::OutCubic))
            .AppendCallback(
                [this, self = engine::HandleOf(this), i, prevCount, nextCount, moveNum, viewNum] {
                    if (self.Get())
                        Arrive(static_cast<std::size_t>(i), prevCount, nextCount, moveNum, viewNum);
                });
    }
}

void DiamondAnimator::Arrive(std::size_t i, int prevCount, int nextCount, int moveNum,
                             int viewNum) {
    if (i < Diamonds.size() && Diamonds[i] && !Diamonds[i]->IsDestroyed())
        Diamonds[i]->SetActive(false);
    const bool last = static_cast<int>(i) == viewNum - 1;
    if (static_cast<int>(i) % moveNum == 0 || last) {
        if (TotalCoinObserver* coins = TotalCoinObserver::Singleton())
            coins->Coin.SetValue(CountAfter(prevCount, nextCount, static_cast<int>(i), viewNum));
        if (hapticImpact)
            hapticImpact();
    }
    if (last)
        _animEndSbj.OnNext();
}

}  // namespace qb
