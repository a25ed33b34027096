#pragma once

namespace engine {
class GameObject;
}

namespace qb {
class MergeGame;
class MergeGameBoxManager;
class MergeGameEffect;
class MergeGamePopButton;
class MergeGameStageManager;
class MergeGameTutorial;
class TapTutorial;
}  // namespace qb

namespace app {

// The parts of the merge screen, as the screen builds them.
struct MergeScreenParts {
    qb::MergeGame* game = nullptr;
    qb::MergeGameStageManager* board = nullptr;
    qb::MergeGamePopButton* popButton = nullptr;
    qb::MergeGameBoxManager* boxes = nullptr;
    qb::MergeGameEffect* effect = nullptr;
    qb::MergeGameTutorial* tutorial = nullptr;
    qb::TapTutorial* tapTutorial = nullptr;
};

// The calls between the merge screen's parts, which know one another only through hooks: the
// controller builds the board and the boxes, the box button adds boxes, the board places the
// houses' coin panels, the worker's help bubble and the experience tokens, the tutorial's hands
// find the boxes and cells. Every hook is bound to the part it reaches, so a part that goes
// first leaves the others with hooks that do nothing.
class MergeScreenWiring {
public:
    static void Wire(const MergeScreenParts& parts);
};

}  // namespace app
