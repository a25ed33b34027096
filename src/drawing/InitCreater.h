#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace qb {

// Creates, once per game, the long-lived objects the shared settings name: the ad manager,
// the remote-config store and the other start-up objects. They survive scene loads, so a stage
// scene loaded again finds them and creates nothing.
//
// "Once" is kept by a marker object that survives scene loads with them: it belongs to the
// running engine, so a new game in the same process (the in-process tests, one per test) gets
// its own start-up objects, which a process-wide flag alone would withhold.
class InitCreater : public engine::Component {
public:
    static constexpr const char* kMarkerName = "InitCreaterDone";

    engine::GameObject* maxManager = nullptr;
    // Set once any game of this process made its start-up objects.
    // Whether this run's start-up objects were made.
    static bool& isCreate();
    // Whether the running game made them.
    static bool IsCreatedInThisGame();

protected:
    void Awake() override;

private:
    static engine::GameObject* Create(const std::string& templateName);
};

}  // namespace qb
