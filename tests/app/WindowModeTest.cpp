#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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

}  // namespace
