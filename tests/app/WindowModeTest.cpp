#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/ChildProcess.h"
#include "testkit/DriverSession.h"
#include "testkit/GameBinary.h"
#include "testkit/TempDirectory.h"
#include "testkit/TextFile.h"

namespace {

using nlohmann::json;
using testkit::ChildProcess;
using testkit::DriverSession;
using testkit::GameBinary;
using testkit::TempDirectory;

constexpr int kWindowWidth = 540;  // half the reference canvas: window = canvas / 2
constexpr int kWindowHeight = 960;

std::string ReadFile(const std::filesystem::path& file) {
    return testkit::ReadTextFile(file);
}

bool OnPath(const std::string& tool) {
    return ChildProcess::Run({"sh", "-c", "command -v " + tool}, "/dev/null",
                             std::chrono::seconds(5)) == 0;
}

// The start button's centre in reference pixels, from a headless run of the same scene once
// the loading screen shows the button.
std::optional<std::pair<float, float>> StartButtonCentre(const TempDirectory& dir) {
    const auto probeDir = dir.Path() / "probe";
    std::filesystem::create_directories(probeDir);
    DriverSession game(probeDir);
    if (game.StepUntilActive("buttonStart", 600) < 0)
        return std::nullopt;
    const json button = game.Find("buttonStart");
    game.Send(R"({"cmd":"quit"})");
    game.Process().Wait();
    if (!button.is_object())
        return std::nullopt;
    const json& r = button["rect"];
    return std::make_pair(r[0].get<float>() + r[2].get<float>() / 2,
                          r[1].get<float>() + r[3].get<float>() / 2);
}

// Starts the game in a window on the virtual display, waits (through the driver, which window
// mode reads from stdin between frames) until the loading screen shows the start button,
// presses the mouse on it (a real X click through xdotool, or the driver's click where xdotool
// is missing), waits until the stage scene is there, then quits through the driver. Every
// query carries an id so its reply can be picked out of the replies file.
constexpr const char* kScript = R"(set -u
game="$1"; dir="$2"; x="$3"; y="$4"; mode="$5"
mkfifo "$dir/in.fifo"
"$game" --window-size 540x960 --driver --data-dir "$dir" <"$dir/in.fifo" >"$dir/replies.txt" 2>"$dir/stderr.txt" &
pid=$!
exec 3>"$dir/in.fifo"
# Asks for an object until a reply says it is active; $1 the name, $2 the id prefix.
wait_active() {
  for i in $(seq 150); do
    echo "{\"cmd\":\"find\",\"name\":\"$1\",\"id\":\"$2-$i\"}" >&3
    sleep 0.1
    grep "\"id\":\"$2-$i\"" "$dir/replies.txt" 2>/dev/null | grep -q '"active":true' && return 0
  done
  return 1
}
if ! wait_active buttonStart button; then
  echo "the start button did not show"; kill "$pid"; exit 3
fi
if [ "$mode" = xdotool ]; then
  wid=$(xdotool search --onlyvisible --name '^Quillbrook$' 2>/dev/null | head -n1)
  if [ -z "$wid" ]; then echo "no window appeared"; kill "$pid"; exit 3; fi
  xdotool mousemove --window "$wid" "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
else
  echo '{"cmd":"click","name":"buttonStart"}' >&3
fi
wait_active StageManager stage || echo "the stage scene did not open"
echo '{"cmd":"quit"}' >&3
exec 3>&-
wait "$pid"
)";

TEST(WindowMode, MouseClickUnderXvfbReachesTheStartButton) {
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    TempDirectory dir;
    const auto centre = StartButtonCentre(dir);
    ASSERT_TRUE(centre) << ReadFile(dir.Path() / "probe" / "stderr.txt");
    const int x = static_cast<int>(centre->first * kWindowWidth / 1080.0f);
    const int y = static_cast<int>(centre->second * kWindowHeight / 1920.0f);
    const std::string mode = OnPath("xdotool") ? "xdotool" : "driver";
    const auto script = dir.Path() / "click.sh";
    std::ofstream(script) << kScript;

    const int code =
        ChildProcess::Run({"xvfb-run", "-a", "-s", "-screen 0 1024x1280x24", "bash",
                           script.string(), GameBinary::Path().string(), dir.Path().string(),
                           std::to_string(x), std::to_string(y), mode},
                          dir.Path() / "xvfb.txt", std::chrono::seconds(90));
    const std::string diagnostics = ReadFile(dir.Path() / "xvfb.txt") + "\n--- game stderr:\n" +
                                    ReadFile(dir.Path() / "stderr.txt");
    EXPECT_EQ(code, 0) << diagnostics;
    // The press opened the stage scene: a find of its root answered it as active.
    bool stageOpened = false;
    std::istringstream replies(ReadFile(dir.Path() / "replies.txt"));
    for (std::string line; std::getline(replies, line);) {
        const json reply = json::parse(line, nullptr, false);
        if (reply.is_object() && reply.value("id", json()).is_string() &&
            reply["id"].get<std::string>().rfind("stage-", 0) == 0 &&
            !reply.value("objects", json::array()).empty() &&
            reply["objects"][0].value("active", false))
            stageOpened = true;
    }
    EXPECT_TRUE(stageOpened) << "clicked at " << x << "," << y << " (" << mode << ")\n"
                             << diagnostics;
    // The quit command was answered on stdout before the game saved and left.
    EXPECT_NE(ReadFile(dir.Path() / "replies.txt").find(R"({"ok":true})"), std::string::npos);
}

// The merge mode with the mouse. A headless session first brings a data folder to the mode's
// door: a remote value shows the mode button from the first level, the entry popup is put
// off, the mode is opened once and its tutorial ended through the driver's steering, and the
// screen points of the mode button and of a cell that merges are read. The window session
// then presses the mode button and that cell with real X clicks: the merge screen must open,
// the game bus carry the merge, and the board show the tapped object gone into its partner.
struct MergeDoor {
    std::pair<int, int> modeButton;  // window pixels
    std::pair<int, int> cell;
    std::string cellName;
    json cellBefore;
};

std::pair<int, int> WindowPoint(const json& rect) {
    const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
    const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
    return {static_cast<int>(x * kWindowWidth / 1080.0f),
            static_cast<int>(y * kWindowHeight / 1920.0f)};
}

// The first cell holding an object that has an equal partner elsewhere on the board.
std::string PairCell(const json& board, json& record) {
    const json& rows = board["rows"];
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const json& c = rows[y][x];
            if (!c.is_object() || c["lock"] || c["copy"] || c["lv"] < 1 || c["lv"] > 4)
                continue;
            for (std::size_t v = 0; v < rows.size(); ++v)
                for (std::size_t u = 0; u < rows[v].size(); ++u) {
                    const json& o = rows[v][u];
                    if ((u != x || v != y) && o.is_object() && !o["lock"] && !o["copy"] &&
                        o["kind"] == c["kind"] && o["lv"] == c["lv"]) {
                        record = c;
                        return "cell_" + std::to_string(x) + "_" + std::to_string(y);
                    }
                }
        }
    return {};
}

std::optional<MergeDoor> PrepareMergeDoor(const std::filesystem::path& dataDir,
                                          const std::vector<std::string>& options) {
    DriverSession game(dataDir, options);
    if (game.StepUntilActive("buttonStart", 600) < 0)
        return std::nullopt;
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    game.SendOk({{"cmd", "step"}, {"seconds", 1.0}});
    // The consent notice of a first start, and the mode's entry popup (put off).
    for (const char* name : {"okButton", "laterButton"}) {
        // Any active object of that name (other screens name their buttons alike).
        for (const json& object :
             game.SendOk({{"cmd", "find"}, {"name", name}}).value("objects", json::array()))
            if (object.value("active", false)) {
                game.SendOk({{"cmd", "click"}, {"path", object["path"]}});
                break;
            }
        game.SendOk({{"cmd", "step"}, {"seconds", 0.3}});
    }
    game.SendOk({{"cmd", "step"}, {"seconds", 0.5}});
    MergeDoor door;
    const json button = game.Find("MergeButton");
    if (!button.is_object() || !button.value("active", false)) {
        ADD_FAILURE() << "no mode button: " << button.dump();
        return std::nullopt;
    }
    door.modeButton = WindowPoint(button["rect"]);
    game.SendOk({{"cmd", "click"}, {"name", "MergeButton"}});
    game.SendOk({{"cmd", "step"}, {"seconds", 1.0}});
    const json screen = game.Find("MergeGame");
    if (!screen.is_object() || !screen.value("active", false)) {
        ADD_FAILURE() << "the mode button did not open the merge screen";
        return std::nullopt;
    }
    game.SendOk({{"cmd", "merge"}, {"end_tutorial", true}});
    game.SendOk({{"cmd", "step"}, {"seconds", 0.5}});
    // The first board has sources only: a few taps on the first one pop a pair.
    std::string source;
    const json first = game.SendOk({{"cmd", "merge"}});
    for (std::size_t y = 0; y < first["rows"].size() && source.empty(); ++y)
        for (std::size_t x = 0; x < first["rows"][y].size() && source.empty(); ++x) {
            const json& c = first["rows"][y][x];
            if (c.is_object() && !c["lock"] && c["lv"] == 0)
                source = "cell_" + std::to_string(x) + "_" + std::to_string(y);
        }
    for (int tap = 0; tap < 6 && !source.empty(); ++tap) {
        door.cellName = PairCell(game.SendOk({{"cmd", "merge"}}), door.cellBefore);
        if (!door.cellName.empty())
            break;
        // A first sighting's discovery popup covers the board: closed as a player would.
        for (const json& key : game.SendOk({{"cmd", "popups"}}).value("open", json::array()))
            game.SendOk({{"cmd", "popups"}, {"close", key}});
        game.SendOk({{"cmd", "click"}, {"name", source}});
        game.SendOk({{"cmd", "step"}, {"seconds", 0.6}});
    }
    const json cell = door.cellName.empty() ? json() : game.Find(door.cellName);
    if (!cell.is_object()) {
        ADD_FAILURE() << "no pair to merge on " << game.SendOk({{"cmd", "merge"}}).dump();
        return std::nullopt;
    }
    door.cell = WindowPoint(cell["rect"]);
    game.SendOk({{"cmd", "quit"}});
    game.Process().Wait();
    return door;
}

// Window session: the start through the driver (the test above presses it with the mouse),
// then mouse clicks on the mode button and on the cell; the replies to `bus` and `merge` carry
// ids "bus" and "board".
constexpr const char* kMergeScript = R"(set -u
game="$1"; dir="$2"; bx="$3"; by="$4"; cx="$5"; cy="$6"; rc="$7"
mkfifo "$dir/in.fifo"
"$game" --window-size 540x960 --driver --data-dir "$dir" --seed 7 --remote-config "$rc" <"$dir/in.fifo" >"$dir/replies.txt" 2>"$dir/stderr.txt" &
pid=$!
exec 3>"$dir/in.fifo"
wait_active() {
  for i in $(seq 150); do
    echo "{\"cmd\":\"find\",\"name\":\"$1\",\"id\":\"$2-$i\"}" >&3
    sleep 0.1
    grep "\"id\":\"$2-$i\"" "$dir/replies.txt" 2>/dev/null | grep -q '"active":true' && return 0
  done
  return 1
}
press() {
  xdotool mousemove --window "$wid" "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
}
if ! wait_active buttonStart button; then
  echo "the start button did not show"; kill "$pid"; exit 3
fi
echo '{"cmd":"click","name":"buttonStart"}' >&3
wait_active MergeButton mode || { echo "no mode button"; kill "$pid"; exit 3; }
sleep 0.5
wid=$(xdotool search --onlyvisible --name '^Quillbrook$' 2>/dev/null | head -n1)
if [ -z "$wid" ]; then echo "no window appeared"; kill "$pid"; exit 3; fi
press "$bx" "$by"
wait_active MergeGame merge || echo "the merge screen did not open"
sleep 1.0
press "$cx" "$cy"
sleep 1.5
echo '{"cmd":"bus","id":"bus"}' >&3
echo '{"cmd":"merge","id":"board"}' >&3
sleep 0.3
echo '{"cmd":"quit"}' >&3
exec 3>&-
wait "$pid"
)";

json ReplyWithId(const std::filesystem::path& file, const std::string& id) {
    std::istringstream replies(ReadFile(file));
    for (std::string line; std::getline(replies, line);) {
        json reply = json::parse(line, nullptr, false);
        if (reply.is_object() && reply.value("id", json()) == id)
            return reply;
    }
    return nullptr;
}

TEST(WindowMode, MouseOpensTheMergeModeAndATapMerges) {
    if (!OnPath("xvfb-run") || !OnPath("xdotool"))
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    TempDirectory dir;
    const auto rc = dir.Path() / "remote.json";
    std::ofstream(rc) << R"({"MergeShowLv": 1})";
    const auto data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    const auto door = PrepareMergeDoor(data, {"--seed", "7", "--remote-config", rc.string()});
    ASSERT_TRUE(door) << ReadFile(data / "stderr.txt");
    const auto script = dir.Path() / "merge.sh";
    std::ofstream(script) << kMergeScript;
    const int code = ChildProcess::Run(
        {"xvfb-run", "-a", "-s", "-screen 0 1024x1280x24", "bash", script.string(),
         GameBinary::Path().string(), data.string(), std::to_string(door->modeButton.first),
         std::to_string(door->modeButton.second), std::to_string(door->cell.first),
         std::to_string(door->cell.second), rc.string()},
        dir.Path() / "xvfb.txt", std::chrono::seconds(90));
    const std::string diagnostics =
        ReadFile(dir.Path() / "xvfb.txt") + "\n--- game stderr:\n" + ReadFile(data / "stderr.txt");
    EXPECT_EQ(code, 0) << diagnostics;
    const json bus = ReplyWithId(data / "replies.txt", "bus");
    ASSERT_TRUE(bus.is_object()) << diagnostics;
    // The mode button's press opened the screen: a find of its root answered it as active.
    bool opened = false;
    std::istringstream replies(ReadFile(data / "replies.txt"));
    for (std::string line; std::getline(replies, line);) {
        const json reply = json::parse(line, nullptr, false);
        if (reply.is_object() && reply.value("id", json()).is_string() &&
            reply["id"].get<std::string>().rfind("merge-", 0) == 0 &&
            !reply.value("objects", json::array()).empty() &&
            reply["objects"][0].value("active", false))
            opened = true;
    }
    EXPECT_TRUE(opened) << "mode button at " << door->modeButton.first << ","
                        << door->modeButton.second << "\n"
                        << diagnostics;
    int merged = 0;
    for (const json& e : bus.value("events", json::array()))
        merged += e.value("name", "") == "MERGE_GAME_OBJECT_MERGE";
    EXPECT_EQ(merged, 1) << door->cellName << " at " << door->cell.first << "," << door->cell.second
                         << "\n"
                         << bus.dump();
    // The tapped object went into its partner: its own cell no longer holds what it held.
    const json board = ReplyWithId(data / "replies.txt", "board");
    ASSERT_TRUE(board.is_object()) << diagnostics;
    const int x = std::stoi(door->cellName.substr(5));
    const int y = std::stoi(door->cellName.substr(door->cellName.rfind('_') + 1));
    EXPECT_NE(board["rows"][y][x], door->cellBefore) << board["rows"].dump();
}

}  // namespace
