#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace qb {

// The reward flight: icons burst from a point, scatter a little and fly into a counter, which
// ticks up as they land. The caller points `target` at the counter and connects the value
// notifications before running; the effect itself credits nothing.
class IconEffect : public engine::Component {
public:
    // How far an icon scatters before it turns towards the counter, in canvas units.
    static constexpr float kBurstDistance = 100.0f;
    // Shorter random directions than this fly straight (no scatter).
    static constexpr float kMinDirectionLength = 0.00001f;
    // The look of the icons when no template was set.
    static constexpr const char* kDefaultSprite = "sprites/drawing/coin";
    static constexpr float kDefaultIconSize = 96.0f;

    std::string IconEffectName;
    engine::Signal<int> onValueChange;
    engine::Signal<double> onValueChangeDouble;
    engine::Signal<> onComplete;
    float PopTime = 0.35f;  // the launches spread over about this long
    float exTime = 0.25f;   // the scatter
    float flyTime = 0.5f;   // the flight into the counter
    int coinMax = 200;
    // An object carrying an image: every icon copies its sprite, colour and size.
    engine::GameObject* iconTemplate = nullptr;
    engine::GameObject* target = nullptr;

    // Flies min(cnt, coinMax) icons from `baseTransform` to `target`; the counter goes from
    // nowCoin to nowCoin + addCoin. Without a start or a target nothing flies, but the final
    // value and the completion are still raised, so the counter never stays behind.
    void RunEffect(engine::GameObject* baseTransform, double nowCoin, double addCoin, int cnt);

    // The pieces of the run, for the callers that size or test it.
    static int IconCount(int cnt, int coinMax);
    // Icons launched together between two waits; 0 means one icon per frame.
    static int BatchSize(int iconCount, float popTime);
    // "coin" sounds on every k-th landing.
    static int SoundEvery(int iconCount);
    static double ValueAfter(double nowCoin, double addCoin, int landedIndex, int iconCount);
    // A double shown on an int counter: truncated, and held within the int range.
    static int Truncated(double value);

    // Icons launched and not yet landed, over every run of this effect.
    int IconsInFlight() const { return inFlight_; }

protected:
private:
    struct Run;

    // `waitForFrame`: the run was started between frames, so its first icon waits for the
    // next one instead of sharing it with the second.
    engine::Routine Launches(std::shared_ptr<Run> run, bool waitForFrame);
    void Launch(const std::shared_ptr<Run>& run, int index);
    void Land(const std::shared_ptr<Run>& run, int index, engine::GameObject* icon);
    void Finish(const Run& run);
    void RaiseValue(double value);
    engine::GameObject* CreateIcon(engine::Vec2 at);
    engine::Vec2 AnchoredFor(engine::Vec2 screenPoint) const;
    engine::Vec2 RandomDirection() const;

    int inFlight_ = 0;
    // Flights still under way check it: the screen may go before they land.
};

}  // namespace qb
