/*
 * Creates an engine, advances it ten steps of a sixtieth of a second and returns 0.
 */
#include "app/Application.h"

#include "engine/Engine.h"

namespace app {

int RunApplication(int, char**) {
    engine::Engine engine;
    for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60.0f);
    return 0;
}

}  // namespace app
