#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "testkit/ChildProcess.h"
#include "testkit/GameBinary.h"
#include "testkit/TempDirectory.h"

namespace {

using nlohmann::json;
using testkit::ChildProcess;
using testkit::GameBinary;
using testkit::TempDirectory;

constexpr int kWindowWidth = 540;  // half the reference canvas: window = canvas / 2
constexpr int kWindowHeight = 960;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool OnPath(const std::string& tool) {
    return ChildProcess::Run({"sh", "-c", "command -v " + tool}, "/dev/null",
                             std::chrono::seconds(5)) == 0;
}

// The start button's centre in reference pixels, from a headless run of the same scene.
std::optional<std::pair<float, float>> StartButtonCentre(const TempDirectory& dir) {
    ChildProcess game({GameBinary::Path().string(), "--headless", "--driver", "--data-dir",
                       (dir.Path() / "probe").string()},
                      dir.Path() / "probe-stderr.txt");
    game.WriteLine(R"({"cmd":"find","name":"buttonStart"})");
    const auto line = game.ReadLine();
    game.WriteLine(R"({"cmd":"quit"})");
    game.Wait();
    if (!line)
        return std::nullopt;
    const json reply = json::parse(*line, nullptr, false);
    if (!reply.is_object() || reply.value("objects", json::array()).size() != 1)
        return std::nullopt;
    const json& r = reply["objects"][0]["rect"];
    return std::make_pair(r[0].get<float>() + r[2].get<float>() / 2,
                          r[1].get<float>() + r[3].get<float>() / 2);
}

// Starts the game in a window on the virtual display, presses the mouse on the start button
// (a real X click through xdotool, or the driver's click where xdotool is missing), then quits
// through the driver, which window mode reads from stdin between frames.
constexpr const char* kScript = R"(set -u
game="$1"; dir="$2"; x="$3"; y="$4"; mode="$5"
mkfifo "$dir/in.fifo"
"$game" --window-size 540x960 --driver --data-dir "$dir" <"$dir/in.fifo" >"$dir/replies.txt" 2>"$dir/stderr.txt" &
pid=$!
exec 3>"$dir/in.fifo"
if [ "$mode" = xdotool ]; then
  wid=""
  for i in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name '^Quillbrook$' 2>/dev/null | head -n1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then echo "no window appeared"; kill "$pid"; exit 3; fi
  sleep 0.5
  xdotool mousemove --window "$wid" "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
else
  sleep 1
  echo '{"cmd":"click","name":"buttonStart"}' >&3
fi
for i in $(seq 50); do
  grep -q "start pressed" "$dir/log.txt" 2>/dev/null && break
  sleep 0.1
done
echo '{"cmd":"quit"}' >&3
exec 3>&-
wait "$pid"
)";

TEST(WindowMode, MouseClickUnderXvfbReachesTheStartButton) {
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    TempDirectory dir;
    const auto centre = StartButtonCentre(dir);
    ASSERT_TRUE(centre) << ReadFile(dir.Path() / "probe-stderr.txt");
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
    EXPECT_NE(ReadFile(dir.Path() / "log.txt").find("start pressed"), std::string::npos)
        << "clicked at " << x << "," << y << " (" << mode << ")\n"
        << diagnostics;
    // The quit command was answered on stdout before the game saved and left.
    EXPECT_NE(ReadFile(dir.Path() / "replies.txt").find(R"({"ok":true})"), std::string::npos);
}

}  // namespace
