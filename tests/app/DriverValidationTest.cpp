#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/Engine.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;
using testkit::TestGame;

// One registered command: fields that, together, make a request the command can carry out,
// and for each field a value it must refuse.
struct CommandCase {
    std::string cmd;
    json good;                        // an object of fields
    std::map<std::string, json> bad;  // field -> a value that field refuses
};

// Every command the game registers. A command missing here fails the coverage test below:
// give it its good fields and bad values.
std::vector<CommandCase> Cases(const std::filesystem::path& dir) {
    const std::string shot = (dir / "shots" / "frame.png").string();
    // Cut at the NUL, this would name the file "a" in the data directory.
    const std::string nulShot = (dir / "a").string() + std::string("\0b.png", 6);
    return {
        {"step", {{"frames", 2}}, {{"frames", -1}}},
        {"tree", {{"path", "MergeGame"}}, {{"path", 5}}},
        {"find", {{"name", "buttonHint"}}, {{"name", json::array()}}},
        {"click", {{"name", "buttonHint"}}, {{"name", 3}}},
        {"pointer",
         {{"phase", "down"}, {"x", 10}, {"y", 20}},
         {{"phase", "sideways"}, {"x", "ten"}, {"y", json::object()}}},
        {"key", {{"key", "l"}}, {{"key", ""}}},
        {"stroke", {{"points", {{1, 2}, {3, 4}}}}, {{"points", {{1, 2}, {3}}}}},
        {"drag",
         {{"from", {100, 100}}, {"to", {200, 200}}, {"seconds", 0.1}},
         {{"from", "here"}, {"to", {1}}, {"seconds", -1}}},
        {"hold",
         {{"x", 10}, {"y", 20}, {"seconds", 0.1}},
         {{"x", "a"}, {"y", false}, {"seconds", 1e9}}},
        {"text", {{"name", "x"}}, {{"name", 7}}},
        {"screenshot", {{"file", shot}}, {{"file", nulShot}}},
        {"clock",
         {{"now", "2030-01-01T00:00:00Z"}, {"advance_minutes", 90}},
         {{"now", "9999-12-31T00:00:00Z"}, {"advance_minutes", 1e15}}},
        {"log", {{"since", 0}}, {{"since", -1}}},
        {"app", {{"event", "pause"}}, {{"event", "explode"}}},
        {"quit", json::object(), {}},
        {"state", {{"model", "ModelAdWatchData"}}, {{"model", 1}}},
        {"prefs", {{"key", "TotalCoin"}}, {{"key", 4}}},
        {"store", {{"key", "x"}}, {{"key", true}}},
        {"remote", {{"key", "RoomCost"}}, {{"key", 2.5}}},
        {"events", {{"service", "firebase"}, {"since", 0}}, {{"service", 3}, {"since", -2}}},
        {"bus", {{"since", 0}}, {{"since", "x"}}},
        {"wallet",
         {{"key", "Coin"}, {"add", 5}, {"use", 1}},
         {{"key", "Pebbles"}, {"add", -5}, {"use", "all"}}},
        {"icon_effect",
         {{"name", "merge_coin"}, {"from", "coinCounter"}, {"add", 5}, {"count", 2}},
         {{"name", "sparkles"}, {"from", 5}, {"add", -1}, {"count", 1e12}}},
        {"network",
         {{"reachable", false}, {"via", "carrier"}},
         {{"reachable", "no"}, {"via", "wifi"}}},
        {"promo", {{"open", false}}, {{"open", "yes"}}},
        {"merge",
         {{"end_tutorial", true}, {"add_exp", 5}, {"stage_lv_up", true}},
         {{"end_tutorial", 1}, {"add_exp", -5}, {"stage_lv_up", "yes"}}},
        {"popups",
         {{"open", "SETTINGS"}, {"close", "SETTINGS"}},
         {{"open", "NOPE"}, {"close", "NOPE"}}},
        {"sound",
         {{"merge_open", true}, {"play", "se1"}, {"pitch_index", 3}},
         {{"merge_open", false}, {"play", 5}, {"pitch_index", -1}}},
        {"expert",
         {{"action", "equip"}, {"slot", 0}, {"expert", 1}},
         {{"action", "fly"}, {"slot", -1}, {"expert", -1}}},
        {"perf",
         {{"frames", 2}, {"reference_shapes", false}, {"cached_layers", false}},
         {{"frames", 0}, {"reference_shapes", "no"}, {"cached_layers", "no"}}},
        {"merge_world", {{"buy_water", {5, 7}}}, {{"buy_water", {5.5, 7}}}},
        {"workers", {{"grant", 60}, {"permanent", true}}, {{"grant", -1}, {"permanent", false}}},
        {"city", {{"buy", "Marketing"}}, {{"buy", "Castle"}}},
        {"boosts", {{"buy", 0}, {"coin_boost", 60}}, {{"buy", -1}, {"coin_boost", 0}}},
        {"shop", {{"tab", 3}}, {{"tab", 4}}},
        {"haptics", json::object(), {}},
        {"notifications", json::object(), {}},
        {"ads",
         {{"fill", false},
          {"fail_loads", 2},
          {"fail_shows", 2},
          {"reward", false},
          {"finish", true},
          {"no_ads", true},
          {"no_ads_seconds", 60}},
         {{"fill", "off"},
          {"fail_loads", -1},
          {"fail_shows", 1001},
          {"reward", 0},
          {"finish", "now"},
          {"no_ads", "yes"},
          {"no_ads_seconds", 0}}},
        {"safe_area",
         {{"screen", {1080, 1920}},
          {"left", 4},
          {"top", 40},
          {"right", 4},
          {"bottom", 30},
          {"reset", false}},
         {{"screen", {1080}},
          {"left", "x"},
          {"top", json::array()},
          {"right", false},
          {"bottom", "y"},
          {"reset", "yes"}}},
    };
}

class DriverValidation : public TestGame {
protected:
    // Everything a command could change, read through the read-only forms of the commands.
    json Snapshot() {
        json all = json::object();
        for (const char* cmd : {"prefs", "store", "wallet", "merge", "popups", "ads", "sound",
                                "haptics", "network", "notifications", "safe_area", "bus"}) {
            json reply = Send({{"cmd", cmd}});
            all[cmd] = reply;
        }
        all["frame"] = Engine().Time().frame;
        all["clock"] = Engine().Clock().Now().time_since_epoch().count();
        all["quit"] = Driver().QuitRequested();
        all["roots"] = Engine().Roots().size();
        return all;
    }
};

TEST_F(DriverValidation, EveryRegisteredCommandHasItsCase) {
    ASSERT_TRUE(EnterStage());
    std::set<std::string> covered;
    for (const auto& c : Cases(DataDir()))
        covered.insert(c.cmd);
    for (const auto& name : Driver().CommandNames())
        EXPECT_TRUE(covered.count(name)) << "no validation case for the command " << name;
}

// A request with one bad field, wherever it stands among good ones, is refused whole: the
// fields before it have not acted, and nothing the player keeps has changed.
TEST_F(DriverValidation, OneBadFieldAtAnyPositionChangesNothing) {
    ASSERT_TRUE(EnterStage());
    // A clock that stands still between commands, so a change shows.
    SendOk({{"cmd", "clock"}, {"now", "2030-01-01T00:00:00Z"}});
    int sent = 0;
    for (const auto& c : Cases(DataDir())) {
        // A part of the game still being built may not register its command yet.
        if (!Driver().HasCommand(c.cmd))
            continue;
        for (const auto& [field, badValue] : c.bad) {
            ASSERT_TRUE(c.good.contains(field)) << c.cmd << ": bad value for unknown " << field;
            json command = c.good;
            command["cmd"] = c.cmd;
            command[field] = badValue;
            const json before = Snapshot();
            const json reply = Send(command);
            const json after = Snapshot();
            ++sent;
            EXPECT_EQ(reply.value("ok", true), false) << command.dump() << " -> " << reply.dump();
            EXPECT_EQ(reply.value("error", "").rfind(c.cmd + ": ", 0), 0u) << reply.dump();
            EXPECT_EQ(before, after) << command.dump() << " changed the game:\n"
                                     << json::diff(before, after).dump();
        }
    }
    EXPECT_GT(sent, 50);
    EXPECT_FALSE(Driver().QuitRequested());
    // The screenshot refused for its NUL wrote no file of any other name.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "a"));
}

// The clock stays between 1970 and 2200; a time or an advance beyond is refused and the clock
// stays where it was.
TEST_F(DriverValidation, TheClockIsBoundedAndRefusesTheRest) {
    const json set = SendOk({{"cmd", "clock"}, {"now", "2100-06-01T00:00:00Z"}});
    const auto before = Engine().Clock().Now();
    struct Case {
        json command;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{{"cmd", "clock"}, {"now", "9999-12-31T23:59:59Z"}}, "between 1970-01-01 and 2200-12-31"},
        {{{"cmd", "clock"}, {"now", "1600-01-01T00:00:00Z"}}, "between 1970-01-01 and 2200-12-31"},
        {{{"cmd", "clock"}, {"now", "1969-12-31T23:59:59Z"}}, "between"},
        {{{"cmd", "clock"}, {"now", "2201-01-01T00:00:00Z"}}, "between"},
        {{{"cmd", "clock"}, {"advance_minutes", 1e18}}, "advance_minutes would take the clock"},
        {{{"cmd", "clock"}, {"advance_minutes", -1e18}}, "advance_minutes would take the clock"},
        // 2100 + 101 years is past the end, though the sum fits the clock's count.
        {{{"cmd", "clock"}, {"advance_minutes", 101.0 * 366 * 24 * 60}}, "outside"},
        {{{"cmd", "clock"}, {"now", "2200-12-31T23:00:00Z"}, {"advance_minutes", 61}}, "outside"},
        {{{"cmd", "clock"}, {"advance_minutes", 1.7e308}}, "outside"},
    };
    for (const auto& c : cases) {
        const json reply = Send(c.command);
        EXPECT_EQ(reply.value("ok", true), false) << c.command.dump();
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos)
            << c.command.dump() << " -> " << reply.dump();
        EXPECT_EQ(Engine().Clock().Now(), before) << c.command.dump();
    }
    // Both ends are times the clock may show.
    for (const char* edge : {"1970-01-01T00:00:00Z", "2200-12-31T23:59:59Z"})
        SendOk({{"cmd", "clock"}, {"now", edge}});
    SendOk({{"cmd", "clock"}, {"now", "2200-12-31T23:00:00Z"}, {"advance_minutes", 59}});
    EXPECT_EQ(set.value("ok", false), true);
}

TEST_F(DriverValidation, DeepIdsAndLinesAreRefusedWithAClearError) {
    const std::string deepId = std::string(5000, '[') + std::string(5000, ']');
    json reply = Driver().HandleLine(R"({"cmd": "step", "id": )" + deepId + "}");
    EXPECT_EQ(reply.value("ok", true), false);
    EXPECT_NE(reply.value("error", "").find("nest at most 64"), std::string::npos) << reply.dump();
    EXPECT_FALSE(reply.contains("id"));
    const std::string deepest = std::string(200000, '{');
    reply = Driver().HandleLine(deepest);
    EXPECT_NE(reply.value("error", "").find("nest at most 64"), std::string::npos);

    // Built in-process, the id is measured before it is copied.
    json id = json::array();
    for (int i = 0; i < 100; ++i)
        id = json::array({id});
    reply = Driver().Handle({{"cmd", "step"}, {"id", id}});
    EXPECT_EQ(reply.value("ok", true), false);
    EXPECT_NE(reply.value("error", "").find("id is nested deeper than 64"), std::string::npos)
        << reply.value("error", "");

    // Sixty-odd levels are still a command, and the id comes back whole.
    const std::string fine = std::string(60, '[') + "7" + std::string(60, ']');
    reply = Driver().HandleLine(R"({"cmd": "step", "id": )" + fine + "}");
    EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
    EXPECT_EQ(reply["id"], json::parse(fine));
}

// A screenshot goes to a new file or over a PNG, never over anything else, and through a
// temporary file: a refused or failed one leaves what was there.
TEST_F(DriverValidation, ScreenshotsWriteOnlyNewFilesOrOverPngs) {
    const auto dir = DataDir() / "shots";
    std::filesystem::create_directories(dir / "folder");
    std::ofstream(dir / "notes.txt") << "the player's notes";
    std::filesystem::create_symlink("notes.txt", dir / "link.png");
    const auto shoot = [this](const std::filesystem::path& file) {
        return Send({{"cmd", "screenshot"}, {"file", file.string()}});
    };

    const json first = shoot(dir / "frame.png");
    ASSERT_EQ(first.value("ok", false), true) << first.dump();
    ASSERT_TRUE(std::filesystem::is_regular_file(dir / "frame.png"));
    // Over a PNG it may write again.
    EXPECT_EQ(shoot(dir / "frame.png").value("ok", false), true);

    struct Case {
        std::filesystem::path file;
        std::string error;
    };
    const std::vector<Case> cases = {
        {dir / "notes.txt", "is not a PNG"},
        {dir / "link.png", "is not a PNG"},
        {dir / "folder", "is not a PNG"},
        {std::string((dir / "x").string() + std::string("\0.png", 5)), "NUL"},
    };
    for (const auto& c : cases) {
        const json reply = shoot(c.file);
        EXPECT_EQ(reply.value("ok", true), false) << c.file;
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos) << reply.dump();
    }
    std::ifstream notes(dir / "notes.txt");
    std::string text;
    std::getline(notes, text);
    EXPECT_EQ(text, "the player's notes");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
    // No temporary file is left behind.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"folder", "frame.png", "link.png", "notes.txt"}));
}

TEST(ScreenshotTarget, ANameWithANulOrWithoutAFileNameIsRefused) {
    std::string error;
    EXPECT_FALSE(app::GameRunner::CheckScreenshotTarget(std::string("shot\0.png", 9), error));
    EXPECT_NE(error.find("NUL"), std::string::npos);
    EXPECT_FALSE(app::GameRunner::CheckScreenshotTarget("", error));
    EXPECT_FALSE(app::GameRunner::CheckScreenshotTarget("shots/", error));
    EXPECT_NE(error.find("file name"), std::string::npos) << error;
}

}  // namespace
