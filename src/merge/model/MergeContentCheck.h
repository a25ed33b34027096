#pragma once

#include <string>
#include <vector>

#include "merge/model/BoxPattern.h"
#include "merge/model/MergeContent.h"

namespace engine {
class Resources;
}

namespace qb {

// Whether authored stages can be finished: every lock space opens at a level the experience
// table reaches, every kind of the goal reaches the board (from boxes at the levels the stage
// spans, or from a source on its first board), the board has room to play and to hold the goal,
// the tutorial of the first stage can fill its open cells, and every picture the content names
// exists. Each problem names the stage and what is wrong; an empty list means finishable.
struct MergeContentCheck {
    // The room the goal needs once every lock is open: one house per goal family and a chain of
    // one object per level below the house, with one more coming in.
    static constexpr int kGoalRoom = 4 + 5;
    // Free cells the first board needs outside its lock spaces.
    static constexpr int kMinOpenCells = 4;
    // Kinds in a stage goal.
    static constexpr int kGoalKinds = 4;

    // Stage `stageLv` (1 = the first stage; the list repeats) with these level-up counts and
    // box patterns.
    static std::vector<std::string> CheckStage(const MergeContent& content, int stageLv,
                                               const std::vector<int>& lvupCounts,
                                               const std::vector<BoxPattern>& patterns);
    // Every picture the content names resolves below the resources' root.
    static std::vector<std::string> CheckPictures(const MergeContent& content,
                                                  const engine::Resources& resources);
};

}  // namespace qb
