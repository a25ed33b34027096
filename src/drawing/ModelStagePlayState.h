#pragma once

#include <functional>

#include "core/IModel.h"

namespace qb {

// The running stage's time limit and the star rank derived from it (no stage sets a limit yet).
class ModelStagePlayState : public IModel {
public:
    float TimeLimit = 0.0f;
    float RemainingTime = 0.0f;
    std::function<int(float timeLimit, float remainingTime)> _calculateStarCountFunction;

    void Init(float time) { TimeLimit = RemainingTime = time; }
    int StarRankCount() const {
        return _calculateStarCountFunction ? _calculateStarCountFunction(TimeLimit, RemainingTime)
                                           : 0;
    }
};

}  // namespace qb
