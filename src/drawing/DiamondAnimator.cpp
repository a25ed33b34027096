/*
 * Plays a reward as coins that spring out of a start point and fly into a counter. PlayAnimation
 * plans all the paths at once and starts one tween sequence per coin; each sequence ends in
 * Arrive, which hides the coin, pops the counter and, for some coins, raises the shared total. The
 * coin with the highest index raises the end event, while a flight with nothing to add raises it
 * immediately. Coin objects stay in Diamonds for reuse, whereas style_ and paths_ describe just
 * the latest flight.
 */
#include "drawing/DiamondAnimator.h"

#include <climits>
#include <memory>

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

// PlayAnimation reads the stored startPos, not From, so call this again if From has moved since
// Start. Without From the old value stays.
void DiamondAnimator::ResetStartPos() {
    if (From)
        startPos = engine::ScreenPlacement::PivotOf(*From);
}

// Going from 10 to 15 with five coins, coin 1 gives 10 + 5 * 2 / 5 = 12. The last coin returns
// nextCount itself, and the early return also keeps a zero viewNum out of the division.
int DiamondAnimator::CountAfter(int prevCount, int nextCount, int i, int viewNum) {
    if (viewNum <= 0 || i + 1 >= viewNum)
        return nextCount;
    // Integer arithmetic gives the truncated exact share; floating point would turn 29/100 of
    // 100 into 28.999… and show one coin too few.
    const long long diff = static_cast<long long>(nextCount) - prevCount;
    return prevCount + static_cast<int>(diff * (i + 1) / viewNum);
}

// Reuses the coin in slot i, or makes a new one when the slot is missing, null or destroyed. New
// coins become siblings of this object, or its children when it has no parent.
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
    // Slots skipped by the resize hold null, which the test at the top treats as a coin still to
    // be made.
    if (Diamonds.size() <= i)
        Diamonds.resize(i + 1, nullptr);
    Diamonds[i] = coin;
    return coin;
}

void DiamondAnimator::PlayAnimation(int prevCount, int nextCount, int moveNum) {
    PlayAnimation(prevCount, nextCount, moveNum, CoinFlightStyle::Plain());
}

void DiamondAnimator::PlayAnimation(int prevCount, int nextCount, int moveNum,
                                    const CoinFlightStyle& style) {
    TotalCoinObserver* coins = TotalCoinObserver::Singleton();
    const int viewNum = nextCount - prevCount;
    // Arrive takes a remainder by moveNum, so zero must not get through.
    if (moveNum < 1)
        moveNum = 1;
    // Kept because Arrive and PopCounter read the landing sound and pop scale long after this call
    // has returned.
    style_ = style;
    if (viewNum <= 0) {
        // Nothing flies; the counter still takes the new value and the caller goes on.
        paths_.clear();
        if (coins)
            coins->Coin.SetValue(nextCount);
        // This comes out inside the PlayAnimation call, so a listener has to be subscribed
        // beforehand.
        _animEndSbj.OnNext();
        return;
    }
    CoinFlightPlan::Request request;
    request.start = startPos;
    request.target = Target ? engine::ScreenPlacement::PivotOf(*Target) : startPos;
    request.count = viewNum;
    request.moveNum = moveNum;
    request.style = style;
    // Drawn from the engine's generator, so a seeded run flies the same coins every time.
    request.seed = static_cast<std::uint64_t>(engine::Engine::Current().Rng().Range(0, INT_MAX));
    request.avoid = avoid;
    paths_ = CoinFlightPlan::Plan(request);
    Play(style_.burstSound);
    for (int i = 0; i < viewNum; ++i)
        Launch(static_cast<std::size_t>(i), prevCount, nextCount, moveNum, viewNum);
}

void DiamondAnimator::Launch(std::size_t i, int prevCount, int nextCount, int moveNum,
                             int viewNum) {
    const CoinPath& path = paths_[i];
    engine::GameObject* coin = DiamondAt(i);
    coin->SetActive(true);
    coin->SetAsLastSibling();
    engine::ScreenPlacement::MoveTo(*coin, path.start);
    // The arc runs on its own eased clock from the burst point; the path is copied, as a
    // later flight replaces the plan.
    auto progress = std::make_shared<float>(0.0f);
    // Burst, wait and arc run one after another. With moveNum 3, coin 7 waits 0.05 + 2 * 0.04 =
    // 0.13 s, so it lands 0.4 + 0.13 + 0.7 = 1.23 s after launch.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::DoAnchorPos(
                    coin, engine::ScreenPlacement::AnchoredFor(*coin, path.burst), kBurstSeconds)
                    .SetEase(engine::Ease::OutQuad))
        .AppendInterval(path.launchDelay)
        .Append(engine::Tweens::To([progress] { return *progress; },
                                   [progress, coin, path](float t) {
                                       *progress = t;
                                       engine::ScreenPlacement::MoveTo(*coin, path.ArcAt(t));
                                   },
                                   1.0f, kFlightSeconds, coin)
                    .SetEase(engine::Ease::OutCubic))
        .AppendCallback(
            [this, self = engine::HandleOf(this), i, prevCount, nextCount, moveNum, viewNum] {
                if (self.Get())
                    Arrive(i, prevCount, nextCount, moveNum, viewNum);
            });
}

// Every coin pops the counter, but only the first of each group and the last coin change the
// total. Going from 10 to 15 with moveNum 3, coins 0, 3 and 4 set it to 11, 14 and 15.
void DiamondAnimator::Arrive(std::size_t i, int prevCount, int nextCount, int moveNum,
                             int viewNum) {
    if (i < Diamonds.size() && Diamonds[i] && !Diamonds[i]->IsDestroyed())
        Diamonds[i]->SetActive(false);
    PopCounter();
    // Launch delays never fall as the index rises, so no coin leaves later than this one.
    const bool last = static_cast<int>(i) == viewNum - 1;
    if (static_cast<int>(i) % moveNum == 0 || last) {
        if (TotalCoinObserver* coins = TotalCoinObserver::Singleton())
            coins->Coin.SetValue(CountAfter(prevCount, nextCount, static_cast<int>(i), viewNum));
        if (hapticImpact)
            hapticImpact();
        Play(style_.landSound);
    }
    if (last)
        _animEndSbj.OnNext();
}

// The pop is counted even when there is no counter to scale.
void DiamondAnimator::PopCounter() {
    ++pops_;
    if (!Counter || Counter->IsDestroyed())
        return;
    // Each landing restarts the pop from where the last one left the counter, so a run of
    // landings keeps it up and it settles once they stop.
    pop_.Kill();
    pop_ = engine::Tweens::NewSequence()
               .Append(engine::Tweens::DoScale(Counter, style_.popScale, kPopUpSeconds)
                           .SetEase(engine::Ease::OutQuad))
               .Append(engine::Tweens::DoScale(Counter, 1.0f, kPopDownSeconds)
                           .SetEase(engine::Ease::OutQuad));
}

// A missing callback, a null name or an empty name means silence.
void DiamondAnimator::Play(const char* sound) const {
    if (playSound && sound && *sound)
        playSound(sound);
}

}  // namespace qb
