/*
 * Sends commands to the in-process driver and checks both the JSON replies and what they did to
 * the engine. The fixture supplies the game, its driver and its data directory; Send and SendOk
 * take a JSON command, while HandleLine takes raw text and so can be given broken input. Many
 * checks rest on the frame counter and the game clock, which move only when a command moves them.
 * Expected counts therefore follow from the commands sent before, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "app/run/IsoTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;
using testkit::TestGame;

// at() throws when the reply has no frame field, so a reply of the wrong shape fails the test
// instead of being read as frame 0.
std::uint64_t FrameOf(const json& reply) {
    return reply.at("frame").get<std::uint64_t>();
}

class DriverCommands : public TestGame {};

TEST_F(DriverCommands, BadRequestsAnswerAnErrorAndChangeNothing) {
    struct Case {
        std::string line;
        std::string error;  // a part of the message
    };
    // The error texts are fragments to be found in the message, so wording around them may change.
    // Most start with the command's name, which must stay in front of the reason.
    const std::vector<Case> cases = {
        {"{not json", "malformed JSON"},
        {"", "malformed JSON"},
        {"[1, 2]", "must be a JSON object"},
        {"{}", "missing field: cmd"},
        {R"({"cmd": 5})", "cmd must be a string"},
        {R"({"cmd": "fly"})", "unknown command: fly"},
        {R"({"cmd": "step", "frames": "ten"})", "step: field frames must be a whole number"},
        {R"({"cmd": "step", "frames": -1})", "step: field frames must be"},
        {R"({"cmd": "step", "frames": 1.5})", "step: field frames must be a whole number"},
        {R"({"cmd": "step", "frames": 99999999999999999999})", "step: field frames"},
        {R"({"cmd": "step", "frames": 2, "seconds": 1})", "not both"},
        {R"({"cmd": "step", "seconds": -0.5})", "step: field seconds must be between"},
        {R"({"cmd": "find"})", "find: missing field: name or path"},
        {R"({"cmd": "find", "name": 3})", "find: field name must be a string"},
        {R"({"cmd": "tree", "path": "Nowhere/at/all"})", "tree: no object at path"},
        {R"({"cmd": "click"})", "click: missing field: name or path"},
        {R"({"cmd": "click", "name": "noSuchButton"})", "click: no object named noSuchButton"},
        {R"({"cmd": "pointer", "phase": "sideways", "x": 1, "y": 2})", "down, move or up"},
        {R"({"cmd": "pointer", "phase": "down", "x": 1})", "pointer: missing field: y"},
        {R"({"cmd": "stroke", "points": []})", "stroke: field points needs at least 1"},
        {R"({"cmd": "stroke", "points": [[1, 2], [3]]})", "stroke: points[1] must be a point"},
        {R"({"cmd": "stroke"})", "stroke: missing field: points"},
        {R"({"cmd": "drag", "from": [0, 0]})", "drag: missing field: to"},
        {R"({"cmd": "drag", "to": [0, 0]})", "drag: missing field: from"},
        {R"({"cmd": "hold"})", "hold: missing field"},
        {R"({"cmd": "text", "name": "LoadSceneScript"})", "shows no text"},
        {R"({"cmd": "state", "model": "NoSuchModel"})", "state: no saved model named"},
        {R"({"cmd": "prefs", "key": 4})", "prefs: field key must be a string"},
        {R"({"cmd": "events", "since": -1})", "events: field since must be"},
        {R"({"cmd": "bus", "since": "x"})", "bus: field since must be a whole number"},
        {R"({"cmd": "screenshot"})", "screenshot: missing field: file"},
        {R"({"cmd": "clock", "now": "yesterday"})", "clock: field now is not an ISO 8601 time"},
        {R"({"cmd": "clock"})", "clock: missing field: now or advance_minutes"},
        {R"({"cmd": "log", "since": "old"})", "log: field since must be a whole number"},
        {R"({"cmd": "app", "event": "explode"})", "app: field event must be"},
        {R"({"cmd": "app"})", "app: missing field: event"},
    };
    const auto before = Engine().Time().frame;
    for (const auto& c : cases) {
        // The raw line is sent because rows such as {not json and the empty line could not be
        // built as a JSON value first.
        const json reply = Driver().HandleLine(c.line);
        // The defaults are chosen to fail: a reply without ok counts as true here, and one without
        // error gives an empty string in which no fragment is found.
        EXPECT_EQ(reply.value("ok", true), false) << c.line;
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos)
            << c.line << " -> " << reply.dump();
    }
    // Validation happens before any input is sent: no bad request ran a frame.
    EXPECT_EQ(Engine().Time().frame, before);
    EXPECT_FALSE(Driver().QuitRequested());
    // A step without a frames field runs exactly one frame. It also shows that the driver still
    // works after all the refused requests.
    EXPECT_EQ(FrameOf(SendOk({{"cmd", "step"}})), before + 1);
}

// Game parts register their commands over the runner's placeholders; a name registered again
// is answered by the latest registration.
TEST_F(DriverCommands, ACommandRegisteredAgainReplacesTheEarlierOne) {
    // Send is used because only one thing matters here: whatever the reply is, it must not be the
    // placeholder's "not available" error.
    const json before = Send({{"cmd", "wallet"}});
    EXPECT_EQ(before.value("error", "").find("not available"), std::string::npos)
        << "the economy registers the real command: " << before.dump();
    // The nested braces build an object, {"balances": {"coin": 5}}, because each inner pair starts
    // with a string. A pair of numbers in the same place would become an array.
    Driver().RegisterCommand("wallet", [](const json&) {
        return json{{"balances", {{"coin", 5}}}};
    });
    EXPECT_EQ(SendOk({{"cmd", "wallet"}})["balances"]["coin"], 5);
}

TEST_F(DriverCommands, GameCommandsAnswerWithTheirReplyShapes) {
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"frames", 30}});  // the stage's start-up objects have run
    struct Case {
        json command;
        std::vector<std::string> fields;  // present in the reply
        std::string arrayField;           // a list, when the reply has one
    };
    // The commands that read stored values have two shapes: without a key they answer all values
    // under "values", with one they answer "key" and "value". An empty last column means the reply
    // has no list to check.
    const std::vector<Case> cases = {
        {{{"cmd", "state"}}, {"models"}, "models"},
        {{{"cmd", "state"}, {"model", "ModelUserProperty"}}, {"model", "values"}, ""},
        {{{"cmd", "prefs"}}, {"values"}, ""},
        {{{"cmd", "prefs"}, {"key", "noSuchPref"}}, {"key", "value"}, ""},
        {{{"cmd", "store"}}, {"values"}, ""},
        {{{"cmd", "store"}, {"key", "noSuchKey"}}, {"key", "value"}, ""},
        {{{"cmd", "remote"}}, {"values", "fetched"}, ""},
        {{{"cmd", "remote"}, {"key", "InterstitialFirstShow"}}, {"key", "value", "fetched"}, ""},
        {{{"cmd", "events"}}, {"events"}, "events"},
        {{{"cmd", "events"}, {"service", "gameanalytics"}, {"since", 0}}, {"events"}, "events"},
        {{{"cmd", "bus"}, {"since", 0}}, {"events", "count"}, "events"},
        {{{"cmd", "popups"}}, {"open"}, "open"},
        {{{"cmd", "ads"}}, {"sdk", "no_ads", "showing"}, ""},
        {{{"cmd", "notifications"}}, {"notifications"}, "notifications"},
    };
    for (const auto& c : cases) {
        const json reply = SendOk(c.command);
        // contains() is also true for a field that holds null, so "value" must be present even for
        // noSuchPref and noSuchKey.
        for (const auto& field : c.fields)
            EXPECT_TRUE(reply.contains(field)) << c.command.dump() << " -> " << reply.dump();
        if (!c.arrayField.empty()) {
            EXPECT_TRUE(reply[c.arrayField].is_array()) << c.command.dump();
        }
    }
    // Absent keys answer null, not an error.
    EXPECT_TRUE(SendOk({{"cmd", "prefs"}, {"key", "noSuchPref"}})["value"].is_null());
    EXPECT_TRUE(SendOk({{"cmd", "store"}, {"key", "noSuchKey"}})["value"].is_null());
    // The registry lists the user-property model, and the remote store knows its defaults.
    const json models = SendOk({{"cmd", "state"}})["models"];
    EXPECT_NE(std::find(models.begin(), models.end(), "ModelUserProperty"), models.end());
    // The expected value is the text "4", not the number 4. The two do not compare equal in JSON,
    // so remote values must stay strings.
    EXPECT_EQ(SendOk({{"cmd", "remote"}, {"key", "InterstitialFirstShow"}})["value"], "4");
    // Every analytics event names its service; a service filter keeps only that service.
    const json filtered = SendOk({{"cmd", "events"}, {"service", "gameanalytics"}})["events"];
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(filtered.empty()) << "the second service reports its start";
    for (const auto& e : filtered)
        EXPECT_EQ(e["service"], "gameanalytics") << e.dump();
    const json all = SendOk({{"cmd", "events"}})["events"];
    EXPECT_GE(all.size(), filtered.size());
    for (const auto& e : all) {
        EXPECT_TRUE(e.contains("name") && e.contains("params")) << e.dump();
        // The search runs the other way round from usual: the service name is looked up inside the
        // list of known names. An event without a service becomes "?", which is not in the list,
        // and fails.
        EXPECT_NE(std::string("firebase gameanalytics tenjin").find(e.value("service", "?")),
                  std::string::npos)
            << e.dump();
    }
}

TEST_F(DriverCommands, RepliesCarryTheCommandId) {
    // The id comes back with the type it was sent with, a number or a string. The second command
    // is unknown, so this also covers the id on an error reply.
    EXPECT_EQ(Send({{"cmd", "step"}, {"id", 41}})["id"], 41);
    EXPECT_EQ(Send({{"cmd", "fly"}, {"id", "x"}})["id"], "x");
}

TEST_F(DriverCommands, StepCountsFramesAndEngineTime) {
    json reply = SendOk({{"cmd", "step"}, {"frames", 5}});
    // The absolute count holds only because nothing has stepped the game before this point; a step
    // added above would shift all the numbers below.
    EXPECT_EQ(FrameOf(reply), 5u);
    EXPECT_NEAR(reply["time"].get<double>(), 5.0 / 60.0, 1e-6);
    // Seconds are turned into frames: 0.5 * 60 = 30, and 5 + 30 = 35.
    reply = SendOk({{"cmd", "step"}, {"seconds", 0.5}});
    EXPECT_EQ(FrameOf(reply), 35u);
    EXPECT_EQ(reply["stepped"], 30);
    // Zero is a valid count that runs nothing, unlike -1, which is refused as a bad request.
    EXPECT_EQ(FrameOf(SendOk({{"cmd", "step"}, {"frames", 0}})), 35u);
    EXPECT_EQ(FrameOf(SendOk({{"cmd", "step"}, {"frames", 2.0}})), 37u);  // a whole double
}

TEST_F(DriverCommands, PointerInputCommandsRunTheirFrames) {
    ASSERT_GE(StepUntilStartButton(), 0);  // the click case needs it shown
    // Each event is delivered in a frame of its own: down, one move per later point, up.
    struct Case {
        json command;
        std::uint64_t frames;
    };
    // A stroke takes one frame more than it has points: 1 point gives down and up, 3 points give
    // down, two moves and up. The drag lasts 0.25 * 60 = 15 frames plus 2, the hold 60 plus 1. The
    // click stands last because pressing buttonStart leads into the stage, where later rows would
    // meet another screen.
    const std::vector<Case> cases = {
        {{{"cmd", "stroke"}, {"points", {{100, 100}}}}, 2},
        {{{"cmd", "stroke"}, {"points", {{100, 100}, {200, 150}, {300, 200}}}}, 4},
        {{{"cmd", "pointer"}, {"phase", "move"}, {"x", 5}, {"y", 6}}, 1},
        {{{"cmd", "drag"}, {"from", {0, 0}}, {"to", {100, 0}}, {"seconds", 0.25}}, 17},
        {{{"cmd", "hold"}, {"x", 10}, {"y", 10}, {"seconds", 1}}, 61},
        {{{"cmd", "click"}, {"name", "buttonStart"}}, 2},
    };
    for (const auto& c : cases) {
        // The difference is compared, not the total, since the wait for the start button has
        // already used up frames.
        const auto before = Engine().Time().frame;
        const json reply = SendOk(c.command);
        EXPECT_EQ(FrameOf(reply) - before, c.frames) << c.command.dump();
    }
}

TEST_F(DriverCommands, ClockIsSetAndAdvanced) {
    json reply = SendOk({{"cmd", "clock"}, {"now", "2024-05-01T09:30:00"}});
    EXPECT_EQ(reply["now"], "2024-05-01T09:30:00");
    EXPECT_EQ(Engine().Clock().Now(), app::IsoTime::Parse("2024-05-01T09:30:00"));
    reply = SendOk({{"cmd", "clock"}, {"advance_minutes", 90}});
    // 09:30 plus 90 minutes is 11:00.
    EXPECT_EQ(reply["now"], "2024-05-01T11:00:00");
    // Time stands still between requests: the game sees only what the test sets.
    SendOk({{"cmd", "step"}, {"frames", 120}});
    // The 120 frames are two seconds of engine time. A clock that followed the frames would read
    // 11:00:02 here.
    EXPECT_EQ(Engine().Clock().Now(), app::IsoTime::Parse("2024-05-01T11:00:00"));
}

TEST_F(DriverCommands, LogReturnsLinesSinceAnIndex) {
    const json first = SendOk({{"cmd", "log"}});
    // next is the index the following log line will get. Passing it as since leaves out what the
    // game logged earlier and includes the first marker.
    const auto next = first["next"].get<std::size_t>();
    engine::Log::Info("marker one");
    engine::Log::Error("marker two");
    const json reply = SendOk({{"cmd", "log"}, {"since", next}});
    // The size is asserted before the lines are indexed. Exactly two also means that answering the
    // log command adds no line of its own.
    ASSERT_EQ(reply["lines"].size(), 2u) << reply.dump();
    EXPECT_EQ(reply["lines"][0]["text"], "marker one");
    EXPECT_EQ(reply["lines"][1]["level"], "error");
    EXPECT_EQ(reply["lines"][1]["index"], next + 1);
    EXPECT_EQ(reply["next"], next + 2);
}

TEST_F(DriverCommands, QuitAnswersOkAndAsksTheLoopToStop) {
    // The whole reply is compared, so quit must not carry a frame or other extra field.
    EXPECT_EQ(Send({{"cmd", "quit"}}), json({{"ok", true}}));
    // The command only raises a request; stopping is left to the loop that runs the driver, which
    // is why the test can go on here.
    EXPECT_TRUE(Driver().QuitRequested());
}

TEST_F(DriverCommands, ScreenshotWritesTheCurrentFrameOrSaysWhyNot) {
    const auto file = DataDir() / "shots" / "now.png";
    EXPECT_EQ(SendOk({{"cmd", "screenshot"}, {"file", file.string()}})["file"], file.string());
    // file_size throws if the file is missing, and the limit of 1000 bytes rules out an empty or
    // barely started image.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    // Linux lets nobody create folders under /proc, not even root, so this write fails on any
    // account the tests run under.
    const json reply = Send({{"cmd", "screenshot"}, {"file", "/proc/no/such/place.png"}});
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply.value("error", "").find("could not write"), std::string::npos) << reply.dump();
}

}  // namespace
