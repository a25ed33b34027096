#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/CoinFlightPlan.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"
#include "engine/observable/Unit.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// Flies one coin per paid coin from a start point into the coin counter, in groups, raising
// the counter as they arrive. The coins burst out in a fan and arc into the counter around the
// stage caption; the counter pops as each one lands.
class DiamondAnimator : public engine::Component {
public:
    static constexpr float kBurstSeconds = CoinFlightPlan::kBurstSeconds;
    static constexpr float kFlightSeconds = CoinFlightPlan::kFlightSeconds;
    static constexpr float kPopUpSeconds = 0.06f;
    static constexpr float kPopDownSeconds = 0.14f;

    engine::Text* CoinCountText = nullptr;
    engine::GameObject* From = nullptr;     // default start and the template of a coin
    engine::GameObject* Target = nullptr;   // where coins fly to
    engine::GameObject* Counter = nullptr;  // what pops as a coin lands (the counter's pill)
    std::vector<engine::GameObject*> Diamonds;
    engine::Vec2 startPos;
    // What the coins keep clear of on their way (the stage caption), in screen points.
    std::optional<engine::Rect> avoid;
    std::function<void()> hapticImpact;
    std::function<void(const std::string&)> playSound;

    engine::Observable<engine::Unit> OnAnimEnd() const { return _animEndSbj.AsObservable(); }

    void ResetStartPos();
    // Flies nextCount - prevCount coins, counting in groups of moveNum, in the plain style.
    void PlayAnimation(int prevCount, int nextCount, int moveNum);
    void PlayAnimation(int prevCount, int nextCount, int moveNum, const CoinFlightStyle& style);
    // The counter value after coin i of viewNum arrived: exact, so no coin is lost to rounding.
    static int CountAfter(int prevCount, int nextCount, int i, int viewNum);

    // The paths of the flight under way (or the last one), for the driver and tests.
    const std::vector<CoinPath>& Paths() const { return paths_; }
    const CoinFlightStyle& Style() const { return style_; }
    int PopCount() const { return pops_; }

protected:
    void Start() override;

private:
    engine::GameObject* DiamondAt(std::size_t i);
    void Launch(std::size_t i, int prevCount, int nextCount, int moveNum, int viewNum);
    void Arrive(std::size_t i, int prevCount, int nextCount, int moveNum, int viewNum);
    void PopCounter();
    void Play(const char* sound) const;

    engine::Subject<engine::Unit> _animEndSbj;
    std::vector<CoinPath> paths_;
    CoinFlightStyle style_ = CoinFlightStyle::Plain();
    engine::SequenceHandle pop_;
    int pops_ = 0;
    // Callbacks of flights still under way check a handle: the scene may end before they land.
};

}  // namespace qb
