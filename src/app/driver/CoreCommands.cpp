/*
 * Turns driver commands into calls on the game runner and its engine. Register hands the driver
 * one closure per handler; a handler reads its fields through CommandFields, acts, and returns the
 * reply's fields, while a DriverError thrown on the way becomes an error reply in the driver. The
 * gesture commands are built from Press, which queues one event and steps one frame, so a whole
 * click or drag has been played out by the time the reply is returned. Target picks the object a
 * command names and CentreOf turns it into a screen point.
 */
#include "app/driver/CoreCommands.h"

#include <algorithm>
#include <cmath>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "app/driver/ObjectDescriber.h"
#include "app/run/AppEvent.h"
#include "app/run/GameRunner.h"
#include "app/run/IsoTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"

namespace app {
namespace {

using json = nlohmann::json;

// Commands whose game parts arrive later; their owners register the real ones over these.
constexpr const char* kLaterCommands[] = {"state",  "prefs", "store",  "remote",        "wallet",
                                          "events", "bus",   "popups", "notifications", "ads"};

constexpr std::size_t kMaxKeyName = 32;
// The frame limit expressed in seconds at 60 steps each: 216000 / 60 = 3600, so a request by
// seconds and one by frames share the same ceiling.
constexpr double kMaxSeconds = static_cast<double>(CoreCommands::kMaxFrames) / 60.0;

// Matches the exact lower-case words; "Down" is refused like an unknown phase.
engine::PointerPhase ParsePhase(const std::string& phase) {
    if (phase == "down")
        return engine::PointerPhase::Down;
    if (phase == "move")
        return engine::PointerPhase::Move;
    if (phase == "up")
        return engine::PointerPhase::Up;
    throw DriverError("field phase must be down, move or up (got \"" + phase + "\")");
}

// SDL's key names ("l", "escape", "left shift") are short printable ASCII.
std::string KeyField(const CommandFields& f) {
    const std::string key = f.String("key");
    // Bytes of 0x80 and above fail on either kind of char: negative when char is signed, too large
    // when it is not. So UTF-8 text outside ASCII is refused.
    const bool printable =
        std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    // The empty check is needed on its own, because all_of is true for an empty string.
    if (key.empty() || key.size() > kMaxKeyName || !printable)
        throw DriverError("field key must be a key name of 1 to " + std::to_string(kMaxKeyName) +
                          " printable characters (such as \"l\")");
    return engine::Keyboard::Normalise(key);
}

// The limit is checked while the value is still a double, so FramesFor never converts a number too
// large for its int. Both 0 and max are accepted.
double SecondsField(const CommandFields& f, double fallback, double max) {
    const double seconds = f.OptionalNumber("seconds").value_or(fallback);
    if (seconds < 0 || seconds > max)
        throw DriverError("field seconds must be between 0 and " + std::to_string(max));
    return seconds;
}

}  // namespace

// The handlers capture this object by pointer, so it has to outlive every use of them by the
// driver. The placeholders replace whatever is already registered under their names, so the owners
// of the real commands must register after this call.
void CoreCommands::Register(Driver& driver) {
    driver_ = &driver;
    // Wraps a member function in a closure the driver can store. Both captures are by value, since
    // the closure is called long after this lambda has gone.
    auto bind = [this](json (CoreCommands::*method)(const json&)) {
        return [this, method](const json& c) { return (this->*method)(c); };
    };
    driver.RegisterCommand("step", bind(&CoreCommands::Step));
    driver.RegisterCommand("tree", bind(&CoreCommands::Tree));
    driver.RegisterCommand("find", bind(&CoreCommands::Find));
    driver.RegisterCommand("click", bind(&CoreCommands::Click));
    driver.RegisterCommand("pointer", bind(&CoreCommands::Pointer));
    driver.RegisterCommand("key", bind(&CoreCommands::Key));
    driver.RegisterCommand("stroke", bind(&CoreCommands::Stroke));
    driver.RegisterCommand("drag", bind(&CoreCommands::Drag));
    driver.RegisterCommand("hold", bind(&CoreCommands::Hold));
    driver.RegisterCommand("text", bind(&CoreCommands::Text));
    driver.RegisterCommand("screenshot", bind(&CoreCommands::Screenshot));
    driver.RegisterCommand("clock", bind(&CoreCommands::SetClock));
    driver.RegisterCommand("log", bind(&CoreCommands::ReadLog));
    driver.RegisterCommand("app", bind(&CoreCommands::Application));
    driver.RegisterCommand("quit", bind(&CoreCommands::Quit));
    for (const char* name : kLaterCommands)
        driver.RegisterCommand(name, [](const json&) -> json {
            throw DriverError("not available in this build yet");
        });
}

// Reads the engine's time when called, so handlers that step frames call it after the last one to
// report where the game ended up.
json CoreCommands::TimeReply() const {
    const auto& time = runner_.GameEngine().Time();
    return {{"time", time.time}, {"frame", time.frame}};
}

// Rounds a partial frame up: 0.51 s is 30.6 steps and gives 31, while 0 s gives 0. Callers that
// need at least one frame apply their own minimum.
int CoreCommands::FramesFor(double seconds) const {
    // A whole number of fixed steps; a hair of tolerance so 0.5 s is exactly 30 frames.
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
}

json CoreCommands::Step(const json& command) {
    const CommandFields f(command);
    if (f.Has("frames") && f.Has("seconds"))
        throw DriverError("give frames or seconds, not both");
    // With neither field the game advances one frame. An explicit 0 is allowed and only reports
    // the time.
    long long frames = f.OptionalInteger("frames", 0, kMaxFrames).value_or(1);
    if (f.Has("seconds"))
        frames = FramesFor(SecondsField(f, 0, kMaxSeconds));
    for (long long i = 0; i < frames; ++i)
        runner_.StepFrame();
    json reply = TimeReply();
    reply["stepped"] = frames;
    return reply;
}

// A path takes precedence when both fields are given. Naming an object that is not found throws,
// whereas naming none returns nullptr, which lets each caller decide whether that is an error, a
// whole-scene request or a cue to read coordinates.
engine::GameObject* CoreCommands::Target(const CommandFields& f, bool mustBeActive) const {
    ObjectDescriber describer(runner_.GameEngine());
    engine::GameObject* found = nullptr;
    std::string label;
    if (auto path = f.OptionalString("path")) {
        label = "at path " + *path;
        found = runner_.GameEngine().FindByPath(*path);
    } else if (auto name = f.OptionalString("name")) {
        label = "named " + *name;
        // Several objects may share a name; an active one is the one a player sees.
        for (engine::GameObject* o : describer.FindAllByName(*name)) {
            // The first match is kept until an active one turns up, and that one then stays. With
            // matches inactive A, active B and active C, A is taken, B replaces it and C is passed
            // over; if none is active, A remains.
            if (!found || (!found->ActiveInHierarchy() && o->ActiveInHierarchy()))
                found = o;
        }
    } else {
        return nullptr;
    }
    if (!found)
        throw DriverError("no object " + label);
    if (mustBeActive && !found->ActiveInHierarchy())
        throw DriverError("object " + label + " is inactive");
    return found;
}

// Layout runs before the rectangle is read, so that changes made since the last layout pass count
// towards the point being aimed at.
engine::Vec2 CoreCommands::CentreOf(engine::GameObject& object) const {
    runner_.GameEngine().RunLayout();
    return object.Transform().ScreenRect().Center();
}

json CoreCommands::Tree(const json& command) {
    const CommandFields f(command);
    engine::GameObject* root = Target(f, /*mustBeActive=*/false);
    return {{"objects", ObjectDescriber(runner_.GameEngine()).Tree(root)}};
}

// Unlike Target, a name or path that matches nothing is not an error here: the reply carries an
// empty list, so a script can poll for an object to appear. A name lists all its matches, not just
// the preferred one.
json CoreCommands::Find(const json& command) {
    const CommandFields f(command);
    ObjectDescriber describer(runner_.GameEngine());
    runner_.GameEngine().RunLayout();
    json objects = json::array();
    if (auto path = f.OptionalString("path")) {
        if (engine::GameObject* o = runner_.GameEngine().FindByPath(*path))
            objects.push_back(describer.Describe(*o));
    } else if (auto name = f.OptionalString("name")) {
        for (engine::GameObject* o : describer.FindAllByName(*name))
            objects.push_back(describer.Describe(*o));
    } else {
        throw DriverError("missing field: name or path");
    }
    return {{"objects", objects}};
}

// Stepping after each event gives the game a frame to react before the next one is queued, and
// makes the cost of a gesture predictable: one frame per call.
void CoreCommands::Press(engine::PointerPhase phase, engine::Vec2 at) {
    runner_.GameEngine().Events().QueuePointer({phase, at, 0});
    runner_.StepFrame();
}

json CoreCommands::Click(const json& command) {
    const CommandFields f(command);
    engine::GameObject* target = Target(f, /*mustBeActive=*/true);
    if (!target)
        throw DriverError("missing field: name or path");
    // From here on only the point and the path text are used. The target pointer must not be
    // touched after the first Press, since the frame it runs may destroy the object.
    const engine::Vec2 at = CentreOf(*target);
    // What a player's finger would land on first, which is not always the target.
    // Read before pressing: the press may destroy the object (a button that changes scene).
    const auto hits = runner_.GameEngine().Events().RaycastAll(at);
    const json hit = hits.empty() ? json(nullptr) : json(hits.front().object->Path());
    Press(engine::PointerPhase::Down, at);
    Press(engine::PointerPhase::Up, at);
    json reply = TimeReply();
    reply["at"] = CommandFields::PointJson(at);
    reply["hit"] = hit;
    return reply;
}

// Sends a single phase and leaves the pointer in that state, so a caller composing its own gesture
// has to send the matching "up" in a later command.
json CoreCommands::Pointer(const json& command) {
    const CommandFields f(command);
    const engine::PointerPhase phase = ParsePhase(f.String("phase"));
    const engine::Vec2 at{static_cast<float>(f.Number("x")), static_cast<float>(f.Number("y"))};
    Press(phase, at);
    return TimeReply();
}

json CoreCommands::Key(const json& command) {
    const std::string key = KeyField(CommandFields(command));
    runner_.GameEngine().Keys().QueueKeyDown(key);
    runner_.StepFrame();
    json reply = TimeReply();
    reply["key"] = key;
    return reply;
}

// Plays one frame per point plus one for the release. Three points give down, move, move, up,
// which is 4 frames; a single point gives down and up at the same place.
json CoreCommands::Stroke(const json& command) {
    const CommandFields f(command);
    const std::vector<engine::Vec2> points = f.Points("points", 1);
    if (points.size() > static_cast<std::size_t>(kMaxFrames))
        throw DriverError("too many points (at most " + std::to_string(kMaxFrames) + ")");
    Press(engine::PointerPhase::Down, points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        Press(engine::PointerPhase::Move, points[i]);
    Press(engine::PointerPhase::Up, points.back());
    json reply = TimeReply();
    reply["stepped"] = points.size() + 1;
    return reply;
}

// Everything is read and checked before the first Press, so a bad field cannot leave the pointer
// held down. A named object wins over "from".
json CoreCommands::Drag(const json& command) {
    const CommandFields f(command);
    engine::Vec2 from;
    if (engine::GameObject* target = Target(f, /*mustBeActive=*/true))
        from = CentreOf(*target);
    else if (f.Has("from"))
        from = f.Point("from");
    else
        throw DriverError("missing field: from (or name / path)");
    const engine::Vec2 to = f.Point("to");
    // At least one move is sent even for 0 seconds. The default 0.5 s gives 30 moves, 32 frames in
    // total with the press and the release.
    const int moves = std::max(1, FramesFor(SecondsField(f, 0.5, kMaxSeconds)));
    Press(engine::PointerPhase::Down, from);
    // Counting from 1 to moves makes the last step's fraction exactly 1, so the pointer reaches
    // the end point before it is released there; step 15 of 30 is at 0.5.
    for (int i = 1; i <= moves; ++i)
        Press(engine::PointerPhase::Move, engine::Vec2::Lerp(from, to, float(i) / float(moves)));
    Press(engine::PointerPhase::Up, to);
    json reply = TimeReply();
    reply["from"] = CommandFields::PointJson(from);
    reply["to"] = CommandFields::PointJson(to);
    return reply;
}

json CoreCommands::Hold(const json& command) {
    const CommandFields f(command);
    engine::Vec2 at;
    if (engine::GameObject* target = Target(f, /*mustBeActive=*/true))
        at = CentreOf(*target);
    else if (f.Has("x") || f.Has("y"))
        at = {static_cast<float>(f.Number("x")), static_cast<float>(f.Number("y"))};
    else
        throw DriverError("missing field: name, path or x/y");
    // Counts the frames from press to release. The Press for "down" already runs the first, so the
    // loop adds one fewer: 1 s is 60 frames, made of 1 plus 59, and the release then takes one
    // more.
    const int frames = std::max(1, FramesFor(SecondsField(f, 1.0, kMaxSeconds)));
    Press(engine::PointerPhase::Down, at);
    for (int i = 1; i < frames; ++i)
        runner_.StepFrame();
    Press(engine::PointerPhase::Up, at);
    json reply = TimeReply();
    reply["at"] = CommandFields::PointJson(at);
    return reply;
}

// Inactive objects are accepted, so hidden text can be read too. Whether an object has text is
// decided by the describer's "text" entry.
json CoreCommands::Text(const json& command) {
    const CommandFields f(command);
    engine::GameObject* target = Target(f, /*mustBeActive=*/false);
    if (!target)
        throw DriverError("missing field: name or path");
    const json described = ObjectDescriber(runner_.GameEngine()).Describe(*target);
    if (!described.contains("text"))
        throw DriverError(target->Path() + " shows no text");
    return {{"text", described["text"]}};
}

json CoreCommands::Screenshot(const json& command) {
    const CommandFields f(command);
    const std::string file = f.String("file");
    if (file.empty())
        throw DriverError("field file must not be empty");
    // The file system stops at the first NUL: the file written would not be the one named.
    if (file.find('\0') != std::string::npos)
        throw DriverError("field file must not contain a NUL character");
    std::string error;
    if (!runner_.SaveScreenshot(file, error))
        throw DriverError(error);
    return {{"file", file}};
}

// Works in two stages: the target time is computed and checked in full, and only then is the clock
// replaced or set, so a refused request leaves it untouched. "now" and "advance_minutes" may be
// combined: 10:00 with 90 gives 11:30. A negative advance moves the time back, within the same
// range.
json CoreCommands::SetClock(const json& command) {
    const CommandFields f(command);
    engine::Engine& engine = runner_.GameEngine();
    const std::string range = std::to_string(IsoTime::kFirstYear) + "-01-01 and " +
                              std::to_string(IsoTime::kLastYear) + "-12-31 (UTC)";
    std::optional<IsoTime::TimePoint> now;
    if (auto text = f.OptionalString("now")) {
        now = IsoTime::Parse(*text);
        if (!now)
            throw DriverError("field now is not an ISO 8601 time between " + range + ": " + *text);
    }
    const std::optional<double> minutes = f.OptionalNumber("advance_minutes");
    if (!now && !minutes)
        throw DriverError("missing field: now or advance_minutes");
    // The time the clock would show, worked out in whole seconds of a double before any
    // std::chrono arithmetic: a huge advance must be refused, not wrapped.
    using std::chrono::system_clock;
    const IsoTime::TimePoint start = now ? *now : engine.Clock().Now();
    IsoTime::TimePoint target = start;
    if (minutes) {
        const auto seconds = [](IsoTime::TimePoint t) {
            return std::chrono::duration<double>(t.time_since_epoch()).count();
        };
        const double wanted = seconds(start) + *minutes * 60.0;
        if (wanted < seconds(IsoTime::Earliest()) || wanted > seconds(IsoTime::Latest()))
            throw DriverError("field advance_minutes would take the clock outside " + range);
        target = start + std::chrono::duration_cast<system_clock::duration>(
                             std::chrono::duration<double, std::ratio<60>>(*minutes));
    }
    // Checks the final value in clock ticks as well, since the test above was made on rounded
    // doubles and runs only when an advance was given.
    if (!IsoTime::InRange(target))
        throw DriverError("the clock must stay between " + range);
    // A manual clock starts from whatever the game saw last, so advancing never jumps back.
    auto* manual = dynamic_cast<engine::ManualClock*>(&engine.Clock());
    // The swap happens on the first call that finds another kind of clock; later calls reuse the
    // manual one. The raw pointer is taken before ownership moves to the engine, because the
    // unique_ptr is empty afterwards.
    if (!manual) {
        auto clock = std::make_unique<engine::ManualClock>(engine.Clock().Now());
        manual = clock.get();
        engine.SetClock(std::move(clock));
    }
    manual->Set(target);
    return {{"now", IsoTime::FormatLocal(manual->Now())}};
}

json CoreCommands::ReadLog(const json& command) {
    const CommandFields f(command);
    const auto since = f.OptionalInteger("since", 0, std::numeric_limits<long long>::max());
    json lines = json::array();
    std::size_t next = since ? static_cast<std::size_t>(*since) : 0;
    for (const auto& line : engine::Log::Recent(next)) {
        lines.push_back({{"index", line.index}, {"level", line.level}, {"text", line.text}});
        next = line.index + 1;
    }
    return {{"lines", lines}, {"next", next}};
}

// A "quit" event sent here goes to the runner as an application event; it does not set the
// driver's quit flag as the quit command does.
json CoreCommands::Application(const json& command) {
    const CommandFields f(command);
    const std::string name = f.String("event");
    const auto event = ParseAppEvent(name);
    if (!event)
        throw DriverError("field event must be pause, resume, focus_lost, focus_gained or quit");
    runner_.SendAppEvent(*event);
    return {{"event", name}};
}

// Relies on Register having set driver_, which holds for calls through the driver because that is
// also where the handler gets bound.
json CoreCommands::Quit(const json&) {
    // The loop replies first, then the runner saves and exits.
    driver_->RequestQuit();
    return json::object();
}

}  // namespace app
