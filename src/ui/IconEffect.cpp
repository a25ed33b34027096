/*
 * Turns one reward into a staggered flight of icons whose landings step a counter up to its final
 * value. RunEffect cleans its inputs, sizes the batches and starts the Launches routine; each
 * launched icon runs its own tween sequence and reports back through Land. A Run shared by the
 * routine and the tween callbacks carries the state of one call, so several runs can overlap while
 * inFlight_ counts the icons of them all. Listeners must be connected before RunEffect, because a
 * run without icons raises its final value and completion inside that call.
 */
#include "ui/IconEffect.h"
#include "engine/ui/ScreenPlacement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/SoundManager.h"
#include "ui/TapticActiveManager.h"

namespace qb {
namespace {

// The sound of a landing icon.
constexpr const char* kLandingSound = "coin";

double FiniteOr(double value, const char* what) {
    if (std::isfinite(value))
        return value;
    engine::Log::Error(std::string("IconEffect: ") + what + " is not a finite number; 0 used");
    return 0.0;
}

}  // namespace

// One call of RunEffect: what every icon of it needs when it launches and lands.
struct IconEffect::Run {
    int count = 0;
    int batch = 0;
    int soundEvery = 1;
    float batchWait = 0.0f;
    double nowCoin = 0.0;
    double addCoin = 0.0;
    engine::Vec2 from;
    engine::Vec2 to;
    int landed = 0;
};

int IconEffect::IconCount(int cnt, int coinMax) {
    return std::max(0, std::min(cnt, coinMax));
}

// Shares the icons out so that batches leave roughly 0.03 s apart. With a popTime of 0.35, 200
// icons give floor(17.14) = 17 per batch, while 5 icons give floor(0.43) = 0, which Launches
// treats as one icon per frame.
int IconEffect::BatchSize(int iconCount, float popTime) {
    // No spread to wait over: everything goes at once.
    if (!(popTime > 0.0f) || !std::isfinite(popTime))
        return iconCount;
    const double batch = std::floor(0.03 * iconCount / popTime);
    return static_cast<int>(std::min(batch, static_cast<double>(iconCount)));
}

// With 20 icons k is 5, so landings 1, 6, 11 and 16 sound; below 8 icons every landing does.
int IconEffect::SoundEvery(int iconCount) {
    const int k = iconCount / 4;
    return k < 2 ? 1 : k;
}

// The counter after the icon launched at landedIndex (from 0) arrives. Going from 100 by 50 with 4
// icons gives 112, 125, 137 and 150, so the last index reaches the full sum.
double IconEffect::ValueAfter(double nowCoin, double addCoin, int landedIndex, int iconCount) {
    if (iconCount <= 0)
        return std::floor(nowCoin + addCoin);
    // Multiply before dividing: whole amounts then land on whole values exactly.
    return std::floor(nowCoin + addCoin * (landedIndex + 1) / iconCount);
}

int IconEffect::Truncated(double value) {
    if (std::isnan(value))
        return 0;
    // Converting a double outside the int range is undefined behaviour in C++, so the clamp has to
    // come before the cast; NaN is handled above because clamping would not remove it.
    const double clamped =
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return static_cast<int>(clamped);
}

void IconEffect::RunEffect(engine::GameObject* baseTransform, double nowCoin, double addCoin,
                           int cnt) {
    // Shared ownership keeps the run alive after this call returns, until the routine and the last
    // landing callback let go of it.
    auto run = std::make_shared<Run>();
    run->nowCoin = FiniteOr(nowCoin, "the counter's start value");
    run->addCoin = FiniteOr(addCoin, "the amount added");
    if (!baseTransform || !target) {
        engine::Log::Error("IconEffect '" + IconEffectName + "': no " +
                           (baseTransform ? "target counter" : "start object") +
                           "; the counter takes its final value without a flight");
        Finish(*run);
        return;
    }
    if (!(PopTime > 0.0f) || !std::isfinite(PopTime))
        engine::Log::Error("IconEffect '" + IconEffectName +
                           "': PopTime must be above 0; every icon starts at once");
    if (!iconTemplate || !iconTemplate->GetComponent<engine::Image>())
        engine::Log::Error("IconEffect '" + IconEffectName +
                           "': no icon template with an image; the plain coin is used");
    run->count = IconCount(cnt, coinMax);
    run->batch = BatchSize(run->count, PopTime);
    run->soundEvery = SoundEvery(run->count);
    // A positive batch implies a positive count, so this never divides by zero. For 200 icons in
    // batches of 17 the wait is 0.35 * 17 / 200, about 0.03 s.
    if (run->batch > 0)
        run->batchWait = PopTime * static_cast<float>(run->batch) / static_cast<float>(run->count);
    // Screen rectangles are current only after layout.
    Object().GetEngine().RunLayout();
    run->from = engine::ScreenPlacement::PivotOf(*baseTransform);
    run->to = engine::ScreenPlacement::PivotOf(*target);
    // With no icon there is no landing to call Finish, so it is called here.
    if (run->count == 0) {
        Finish(*run);
        return;
    }
    StartRoutine(Launches(run, !Object().GetEngine().InFrame()));
}

engine::Routine IconEffect::Launches(std::shared_ptr<Run> run, bool waitForFrame) {
    // An icon launched between frames first moves in the same frame as the one launched in
    // that frame: the two would fly, land, sound and pulse together.
    if (waitForFrame)
        co_await engine::Wait::NextFrame();
    for (int i = 0; i < run->count; ++i) {
        Launch(run, i);
        // Leaves before the waits, so the routine does not linger after the last icon.
        if (i + 1 == run->count)
            break;
        if (run->batch == 0)
            co_await engine::Wait::NextFrame();
        else if ((i + 1) % run->batch == 0 && run->batchWait > 0.0f)
            co_await engine::Wait::Seconds(run->batchWait);
    }
}

// Sends one icon out in two legs: a scatter of exTime, then a flight of flyTime. The x and y
// tweens of the second leg run together with different eases, which bends the path into a curve.
void IconEffect::Launch(const std::shared_ptr<Run>& run, int index) {
    engine::GameObject* icon = CreateIcon(run->from);
    const engine::Vec2 burst = AnchoredFor(run->from + RandomDirection() * kBurstDistance);
    const engine::Vec2 end = AnchoredFor(run->to);
    ++inFlight_;
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::DoAnchorPos(icon, burst, exTime).SetEase(engine::Ease::OutSine))
        .Append(engine::Tweens::DoAnchorPosX(icon, end.x, flyTime).SetEase(engine::Ease::InBack))
        .Join(engine::Tweens::DoAnchorPosY(icon, end.y, flyTime).SetEase(engine::Ease::OutSine))
        .AppendCallback([this, self = engine::HandleOf(this), run, index, icon] {
            // The effect may be destroyed while the icon is flying; the handle is checked before
            // any member is touched.
            if (self.Get())
                Land(run, index, icon);
        })
        .SetTarget(icon);
}

void IconEffect::Land(const std::shared_ptr<Run>& run, int index, engine::GameObject* icon) {
    --inFlight_;
    ++run->landed;
    // landed was just incremented, so subtracting 1 makes the first landing sound. Sounds follow
    // the order of landing, while the value below follows the launch index.
    if ((run->landed - 1) % run->soundEvery == 0) {
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->Play(kLandingSound);
        TapticActiveManager::Impact();
    }
    RaiseValue(ValueAfter(run->nowCoin, run->addCoin, index, run->count));
    Object().GetEngine().Destroy(icon);
    if (run->landed == run->count)
        Finish(*run);
}

// Raises the exact final value before onComplete, so a completion listener finds the counter
// already settled. After a normal flight this repeats the value of the last landing.
void IconEffect::Finish(const Run& run) {
    TapticActiveManager::Impact();
    RaiseValue(std::floor(run.nowCoin + run.addCoin));
    onComplete.Emit();
}

void IconEffect::RaiseValue(double value) {
    onValueChange.Emit(Truncated(value));
    onValueChangeDouble.Emit(value);
}

engine::GameObject* IconEffect::CreateIcon(engine::Vec2 at) {
    engine::GameObject* icon =
        Object().CreateChild(IconEffectName.empty() ? "icon" : IconEffectName + "_icon");
    icon->SetLayer(Object().Layer());
    engine::RectTransform& t = icon->Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = {kDefaultIconSize, kDefaultIconSize};
    t.anchoredPosition = AnchoredFor(at);
    auto* image = icon->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->sprite = kDefaultSprite;
    const engine::Image* look =
        iconTemplate ? iconTemplate->GetComponent<engine::Image>() : nullptr;
    // The template replaces the defaults set above; without one, the default sprite and size stay.
    if (look) {
        t.sizeDelta = iconTemplate->Transform().sizeDelta;
        image->sprite = look->sprite;
        image->color = look->color;
        image->cornerRadius = look->cornerRadius;
        image->preserveAspect = look->preserveAspect;
    }
    return icon;
}

// Inverts the object's world mapping: with offset 100 and scale 2, screen x 500 becomes 200. A
// zero scale is taken as 1 to avoid dividing by zero.
engine::Vec2 IconEffect::AnchoredFor(engine::Vec2 p) const {
    // Icons are pinned to this object's top-left corner, so their anchored position is the
    // point in this object's local frame.
    const auto mapping = Object().Transform().WorldMapping();
    const engine::Vec2 s = mapping.scale;
    return {(p.x - mapping.offset.x) / (s.x == 0 ? 1 : s.x),
            (p.y - mapping.offset.y) / (s.y == 0 ? 1 : s.y)};
}

// Normalises a random point of a unit square around the origin: (0.3, 0.4) has length 0.5 and
// becomes (0.6, 0.8). A point too close to the centre gives the zero vector, and the icon then
// spends its scatter time at the start point.
engine::Vec2 IconEffect::RandomDirection() const {
    engine::Random& rng = Object().GetEngine().Rng();
    const float x = rng.Range(-0.5f, 0.5f);
    const float y = rng.Range(-0.5f, 0.5f);
    const engine::Vec2 v{x, y};
    const float length = v.Length();
    return length < kMinDirectionLength ? engine::Vec2{} : v / length;
}

}  // namespace qb
