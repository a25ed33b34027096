#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace qb {

// The cloud that crosses the merge screen between two stages: it slides in from the left until
// it covers the screen, the next stage is built behind it, then it slides out to the right.
// The object it sits on is shown only while it runs.
class MergeTranisition : public engine::Component {
public:
    enum class State { MovingIn = 0, MovingOut = 1, Done = 2 };

    float transitionSpeed = 1.0f;
    engine::Vec2 startPosition{0, 0};
    // Where the cloud covers the screen (authored with the cloud).
    engine::Vec2 centerPosition{0, 0};
    engine::Vec2 endPosition{0, 0};
    float transitionProgress = 0.0f;
    engine::GameObject* cloudRectTransform = nullptr;
    int space = 300;
    State state = State::Done;

    // What runs behind the cloud once it covers the screen (MergeGame::StageLvUp). Empty: the
    // controller's, when there is one.
    std::function<void()> onCovered;

    // Shows the transition and starts the cloud from the left.
    void Run();
    bool IsRunning() const { return state != State::Done; }

protected:
    void Update() override;

private:
    void Place(engine::Vec2 from, engine::Vec2 to, float p);
};

}  // namespace qb
