#pragma once

#include <functional>

#include "core/SingletonComponent.h"

namespace engine {
class GameObject;
}

namespace qb {

// The story interlude after a first clear. This version has no story screen: View runs the
// stage flow's continuation at once.
class MiniStory : public SingletonComponent<MiniStory> {
public:
    engine::GameObject* canvas = nullptr;
    std::function<void()> onComplete;

    void View(std::function<void()> onCompleteAction);
    bool IsActive() const { return false; }

protected:
    void Start() override;
};

}  // namespace qb
