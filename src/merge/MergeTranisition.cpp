/*
 * Moves the cloud in two legs, each driven by a progress value from 0 to 1. Run sets the end
 * points and the first leg, Update advances it, and the stage change happens between the legs.
 */
#include "merge/MergeTranisition.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "merge/MergeGame.h"

namespace qb {

void MergeTranisition::Run() {
    Object().SetActive(true);
    const engine::Vec2 screen = Transform().Size();
    if (cloudRectTransform)
        cloudRectTransform->Transform().sizeDelta = screen;
    // The margin puts the cloud fully past the edge: a width of 1080 with space 300 gives -1380
    // and 1380.
    startPosition = {-screen.x - static_cast<float>(space), 0};
    endPosition = {screen.x + static_cast<float>(space), 0};
    transitionProgress = 0.0f;
    if (cloudRectTransform)
        cloudRectTransform->Transform().anchoredPosition = startPosition;
    state = State::MovingIn;
}

void MergeTranisition::Place(engine::Vec2 from, engine::Vec2 to, float p) {
    if (cloudRectTransform)
        cloudRectTransform->Transform().anchoredPosition = from + (to - from) * p;
}

void MergeTranisition::Update() {
    if (state == State::Done)
        return;
    transitionProgress += Object().GetEngine().Time().deltaTime * transitionSpeed;
    const float p = std::clamp(transitionProgress, 0.0f, 1.0f);
    if (state == State::MovingIn) {
        Place(startPosition, centerPosition, p);
        if (transitionProgress >= 1.0f) {
            // State and progress change before the callback, so a Run() made from it is not
            // overwritten. The surplus carries over: 1.2 starts the second leg at 0.2.
            state = State::MovingOut;
            transitionProgress -= 1.0f;
            if (onCovered)
                onCovered();
            else if (MergeGame* game = MergeGame::Instance())
                game->StageLvUp();
        }
        return;
    }
    Place(centerPosition, endPosition, p);
    if (transitionProgress >= 1.0f) {
        state = State::Done;
        transitionProgress = 0.0f;
        Place(startPosition, startPosition, 0.0f);
        Object().SetActive(false);
    }
}

}  // namespace qb
