#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "testkit/ChildProcess.h"
#include "testkit/GameBinary.h"
#include "testkit/TempDirectory.h"

namespace {

using nlohmann::json;
using testkit::ChildProcess;
using testkit::GameBinary;
using testkit::TempDirectory;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The driver session over the real binary's stdin and stdout.
class DriverSession {
public:
    explicit DriverSession(const TempDirectory& dir)
        : stderr_(dir.Path() / "stderr.txt"),
          process_({GameBinary::Path().string(), "--headless", "--driver", "--data-dir",
                    dir.Path().string()},
                   stderr_) {}

    json Send(const std::string& line) {
        EXPECT_TRUE(process_.WriteLine(line)) << line;
        const auto reply = process_.ReadLine();
        if (!reply) {
            ADD_FAILURE() << "no reply to " << line << "; stderr:\n" << ReadFile(stderr_);
            return json::object();
        }
        // Every line on stdout must be a JSON reply: nothing else may share the channel.
        json parsed = json::parse(*reply, nullptr, false);
        EXPECT_TRUE(parsed.is_object() && parsed.contains("ok")) << *reply;
        return parsed;
    }
    ChildProcess& Process() { return process_; }

private:
    std::filesystem::path stderr_;
    ChildProcess process_;
};

bool LogHas(const json& reply, const std::string& text) {
    for (const auto& line : reply.value("lines", json::array()))
        if (line.value("text", "").find(text) != std::string::npos)
            return true;
    return false;
}

TEST(EndToEnd, DriverSessionOverStdio) {
    TempDirectory dir;
    DriverSession game(dir);

    json reply = game.Send(R"({"cmd":"step","frames":3})");
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["frame"], 3);

    reply = game.Send(R"({"cmd":"find","name":"buttonStart"})");
    ASSERT_EQ(reply["objects"].size(), 1u) << reply.dump();
    EXPECT_EQ(reply["objects"][0]["active"], true);

    EXPECT_FALSE(LogHas(game.Send(R"({"cmd":"log"})"), "start pressed"));
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"buttonStart"})")["ok"], true);
    EXPECT_TRUE(LogHas(game.Send(R"({"cmd":"log"})"), "start pressed"));

    reply = game.Send(R"({"cmd":"warp","to":"level 9"})");
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply.value("error", "").find("unknown command"), std::string::npos);
    reply = game.Send(R"({"cmd":"step", "frames": )");
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply.value("error", "").find("malformed"), std::string::npos);

    reply = game.Send(R"({"cmd":"step"})");  // still answering, still counting
    EXPECT_EQ(reply["frame"], 3 + 2 + 1);

    EXPECT_EQ(game.Send(R"({"cmd":"quit"})"), json({{"ok", true}}));
    EXPECT_FALSE(game.Process().ReadLine());  // nothing after the quit reply
    EXPECT_EQ(game.Process().Wait(), 0);
    EXPECT_NE(ReadFile(dir.Path() / "log.txt").find("start pressed"), std::string::npos);
}

TEST(EndToEnd, EndOfInputEndsTheSessionCleanly) {
    TempDirectory dir;
    DriverSession game(dir);
    EXPECT_EQ(game.Send(R"({"cmd":"step"})")["ok"], true);
    game.Process().CloseInput();
    EXPECT_EQ(game.Process().Wait(), 0);
}

TEST(EndToEnd, TerminationSignalRunsTheQuitSequence) {
    // A driver blocked on its input must still leave through the quit path (and so save).
    TempDirectory dir;
    DriverSession game(dir);
    EXPECT_EQ(game.Send(R"({"cmd":"step"})")["ok"], true);
    game.Process().Signal(SIGTERM);
    EXPECT_EQ(game.Process().Wait(), 0);
    EXPECT_NE(ReadFile(dir.Path() / "log.txt").find("quillbrook quit"), std::string::npos);
}

TEST(EndToEnd, DemoWithoutAnotherModeStopsInsteadOfIdling) {
    TempDirectory dir;
    const auto out = dir.Path() / "out.txt";
    EXPECT_EQ(ChildProcess::Run({GameBinary::Path().string(), "--headless", "--demo",
                                 (dir.Path() / "demo").string(), "--data-dir", dir.Path().string()},
                                out, std::chrono::seconds(20)),
              1);
    EXPECT_NE(ReadFile(out).find("--demo"), std::string::npos) << ReadFile(out);
}

TEST(EndToEnd, FramesWithScreenshotWritesAFullSizeDrawnPng) {
    TempDirectory dir;
    const auto png = dir.Path() / "shots" / "boot.png";
    const int code =
        ChildProcess::Run({GameBinary::Path().string(), "--headless", "--frames", "120",
                           "--screenshot", png.string(), "--data-dir", dir.Path().string()},
                          dir.Path() / "out.txt", std::chrono::seconds(60));
    ASSERT_EQ(code, 0) << ReadFile(dir.Path() / "out.txt");
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);
    // A drawn screen has a backdrop, text and a button: many colours, not one flat fill.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image->h; y += 7) {
        const auto* row = static_cast<const std::uint32_t*>(image->pixels) + y * image->pitch / 4;
        for (int x = 0; x < image->w; x += 7)
            colours.insert(row[x]);
    }
    SDL_FreeSurface(image);
    EXPECT_GT(colours.size(), 20u);
}

TEST(EndToEnd, ReportPrintsTimingsAndMemory) {
    TempDirectory dir;
    const auto out = dir.Path() / "out.txt";
    const int code = ChildProcess::Run({GameBinary::Path().string(), "--headless", "--frames", "30",
                                        "--report", "--data-dir", dir.Path().string()},
                                       out, std::chrono::seconds(60));
    const std::string text = ReadFile(out);
    ASSERT_EQ(code, 0) << text;
    // Report mode draws every frame, so both timings carry numbers.
    for (const char* part : {"30 frames", "update (engine.Step)   median", "p99", "max",
                             "render (RenderFrame)   median", "peak memory"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
}

TEST(EndToEnd, BadCommandLineExitsTwoWithAMessage) {
    TempDirectory dir;
    const auto out = dir.Path() / "out.txt";
    EXPECT_EQ(ChildProcess::Run({GameBinary::Path().string(), "--headless", "--frames", "lots"},
                                out, std::chrono::seconds(20)),
              2);
    EXPECT_NE(ReadFile(out).find("--frames"), std::string::npos) << ReadFile(out);
}

}  // namespace
