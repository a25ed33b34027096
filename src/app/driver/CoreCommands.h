#pragma once

#include <nlohmann/json.hpp>

#include "engine/Vec2.h"
#include "engine/ui/PointerInput.h"

namespace engine {
class GameObject;
}

namespace app {

class CommandFields;
class Driver;
class GameRunner;
class ObjectDescriber;

// The driver commands the application itself provides: time, scene queries, pointer and key input,
// screenshots, the clock, the log, application events and quit. Commands of game parts that
// are not built yet answer "not available" until their owners register them.
class CoreCommands {
public:
    explicit CoreCommands(GameRunner& runner) : runner_(runner) {}
    void Register(Driver& driver);

    // Longest single request, so a typo cannot hang the game for hours.
    static constexpr long long kMaxFrames = 60LL * 60 * 60;

private:
    using json = nlohmann::json;

    json Step(const json& command);
    json Tree(const json& command);
    json Find(const json& command);
    json Click(const json& command);
    json Pointer(const json& command);
    // A key press (the window's keyboard), delivered in the next frame.
    json Key(const json& command);
    json Stroke(const json& command);
    json Drag(const json& command);
    json Hold(const json& command);
    json Text(const json& command);
    json Screenshot(const json& command);
    json SetClock(const json& command);
    json ReadLog(const json& command);
    json Application(const json& command);
    json Quit(const json& command);

    // The object a command names by "name" or "path"; nullptr when it names neither.
    engine::GameObject* Target(const CommandFields& fields, bool mustBeActive) const;
    engine::Vec2 CentreOf(engine::GameObject& object) const;
    // Queues one pointer event and runs the frame that delivers it.
    void Press(engine::PointerPhase phase, engine::Vec2 at);
    int FramesFor(double seconds) const;
    json TimeReply() const;

    GameRunner& runner_;
    Driver* driver_ = nullptr;
};

}  // namespace app
