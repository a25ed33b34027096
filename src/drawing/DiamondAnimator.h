#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"
#include "engine/observable/Unit.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// Flies one coin per paid coin from a start point into the coin counter, in groups, raising
// the counter as they arrive.
class DiamondAnimator : public engine::Component {
public:
    static constexpr float kBurstSeconds = 0.4f;
    static constexpr float kFlightSeconds = 0.7f;
    static constexpr float kBurstRadius = 10.0f;

    engine::Text* CoinCountText = nullptr;
    engine::GameObject* From = nullptr;    // default start and the template of a coin
    engine::GameObject* Target = nullptr;  // where coins fly to
    std::vector<engine::GameObject*> Diamonds;
    engine::Vec2 startPos;
    std::function<void()> hapticImpact;

    engine::Observable<engine::Unit> OnAnimEnd() const { return _animEndSbj.AsObservable(); }

    void ResetStartPos();
    // Flies nextCount - prevCount coins, counting in groups of moveNum.
    void PlayAnimation(int prevCount, int nextCount, int moveNum);
    // The counter value after coin i of viewNum arrived: exact, so no coin is lost to rounding.
    static int CountAfter(int prevCount, int nextCount, int i, int viewNum);

protected:
    void Start() override;

private:
    engine::GameObject* DiamondAt(std::size_t i);
    void Arrive(std::size_t i, int prevCount, int nextCount, int moveNum, int viewNum);

    engine::Subject<engine::Unit> _animEndSbj;
    // Callbacks of flights still under way check it: the scene may end before they land.
};

}  // namespace qb
