/*
 * Runs the built game as a child process and judges it from outside: by its replies on standard
 * output, its exit code and the files it leaves in a temporary data directory. The driver tests
 * talk line by line through a DriverSession, while the others start one run with
 * ChildProcess::Run, a time limit and an output file that doubles as the failure message. Files
 * meant to show the state at exit are read only after the process has ended. Numbers are exact
 * where frames are counted.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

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

std::string ReadFile(const std::filesystem::path& file) {
    return testkit::ReadTextFile(file);
}

TEST(EndToEnd, DriverSessionOverStdio) {
    TempDirectory dir;
    DriverSession game(dir.Path());

    json reply = game.Send(R"({"cmd":"step","frames":3})");
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["frame"], 3);

    // The loading screen holds the start button back until its bar is full.
    reply = game.Send(R"({"cmd":"find","name":"buttonStart"})");
    ASSERT_EQ(reply["objects"].size(), 1u) << reply.dump();
    EXPECT_EQ(reply["objects"][0]["active"], false);
    // A button that is found but not active cannot be clicked. The refusal also runs no frame, as
    // the next count confirms.
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"buttonStart"})")["ok"], false);
    // Five seconds are 5 * 60 = 300 frames, on top of the 3 already run.
    EXPECT_EQ(game.Send(R"({"cmd":"step","seconds":5})")["frame"], 3 + 300);
    reply = game.Send(R"({"cmd":"find","name":"buttonStart"})");
    ASSERT_EQ(reply["objects"].size(), 1u) << reply.dump();
    EXPECT_EQ(reply["objects"][0]["active"], true);

    EXPECT_TRUE(game.Send(R"({"cmd":"find","name":"StageManager"})")["objects"].empty());
    EXPECT_EQ(game.Send(R"({"cmd":"click","name":"buttonStart"})")["ok"], true);
    // No step stands between the click and this search, so the stage must be there by the time the
    // click has answered.
    EXPECT_EQ(game.Send(R"({"cmd":"find","name":"StageManager"})")["objects"].size(), 1u);

    reply = game.Send(R"({"cmd":"warp","to":"level 9"})");
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply.value("error", "").find("unknown command"), std::string::npos);
    reply = game.Send(R"({"cmd":"step", "frames": )");
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply.value("error", "").find("malformed"), std::string::npos);

    reply = game.Send(R"({"cmd":"step"})");  // still answering, still counting
    // The sum is 306: 3 and 300 stepped frames, 2 for the click that worked and 1 for this step.
    // The searches, the unknown command and the malformed line add nothing.
    EXPECT_EQ(reply["frame"], 3 + 300 + 2 + 1);

    // The log file holds the same lines the driver reports.
    const json lines = game.Send(R"({"cmd":"log"})")["lines"];
    ASSERT_FALSE(lines.empty());
    // The text is copied while the session still answers, to be looked up in the log file after
    // the process has gone.
    const std::string last = lines.back()["text"];
    EXPECT_EQ(game.Send(R"({"cmd":"quit"})"), json({{"ok", true}}));
    EXPECT_FALSE(game.Process().ReadLine());  // nothing after the quit reply
    EXPECT_EQ(game.Process().Wait(), 0);
    const std::string file = ReadFile(dir.Path() / "log.txt");
    EXPECT_NE(file.find(last), std::string::npos) << last;
    EXPECT_NE(file.find("quillbrook quit"), std::string::npos);
}

TEST(EndToEnd, EndOfInputEndsTheSessionCleanly) {
    TempDirectory dir;
    DriverSession game(dir.Path());
    EXPECT_EQ(game.Send(R"({"cmd":"step"})")["ok"], true);
    game.Process().CloseInput();
    // No quit command was sent, so closing the input alone must lead to an ordinary exit with code
    // 0.
    EXPECT_EQ(game.Process().Wait(), 0);
}

TEST(EndToEnd, TerminationSignalRunsTheQuitSequence) {
    // A driver blocked on its input must still leave through the quit path (and so save).
    TempDirectory dir;
    {
        // The inner scope closes this session before the second one opens the same data directory.
        DriverSession game(dir.Path());
        ASSERT_GE(game.StepUntilActive("buttonStart", 600), 0);
        EXPECT_EQ(game.Send(R"({"cmd":"click","name":"buttonStart"})")["ok"], true);
        EXPECT_EQ(game.Send(R"({"cmd":"step","frames":30})")["ok"], true);  // the models load
        // This is what gives the final check its meaning: if the key were stored already, finding
        // it after the restart would say nothing about the quit.
        EXPECT_FALSE(game.Send(R"({"cmd":"store"})")["values"].contains("USER_PROPERTY"))
            << "the models are not saved before the quit";
        // Give it the moment to go back to reading its input, where the signal must wake it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        game.Process().Signal(SIGTERM);
        // Code 0 means the signal was handled. By default SIGTERM kills a process, which is not a
        // normal exit and saves nothing.
        EXPECT_EQ(game.Process().Wait(), 0);
    }
    EXPECT_NE(ReadFile(dir.Path() / "log.txt").find("quillbrook quit"), std::string::npos);
    // A fresh process can know the models only from the files the first one wrote.
    DriverSession again(dir.Path());
    EXPECT_TRUE(again.Send(R"({"cmd":"store"})")["values"].contains("USER_PROPERTY"))
        << "the quit sequence saved the models";
}

TEST(EndToEnd, DemoPlaysThroughTheBinaryAndWritesItsOutput) {
    TempDirectory dir;
    const auto out = dir.Path() / "out.txt";
    const auto demo = dir.Path() / "demo";
    EXPECT_EQ(ChildProcess::Run({GameBinary::Path().string(), "--headless", "--demo", demo.string(),
                                 "--data-dir", dir.Path().string()},
                                out, std::chrono::seconds(240)),
              0)
        << ReadFile(out);
    EXPECT_TRUE(std::filesystem::exists(demo / "level_1.png"));
    EXPECT_TRUE(std::filesystem::exists(demo / "level_6.png"));
    // With exceptions turned off, broken JSON gives a discarded value that is not an object. The
    // assertion below then fails and prints the file's text instead of the test ending in an
    // exception.
    const auto summary = nlohmann::json::parse(ReadFile(demo / "summary.json"), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << ReadFile(demo / "summary.json");
    // The summary tells how the demo left the game: every level it played is cleared (the six
    // of the drawing part and those on the way to the merge mode), every picture it lists is
    // written, and the merge part finished stage 1 and passed the world map into stage 2.
    ASSERT_TRUE(summary["levels"].is_array() && summary["merge"]["levels"].is_array());
    EXPECT_EQ(summary["levels"].size(), 6u);
    EXPECT_EQ(summary["drawing"]["clearedLevel"], 6);
    EXPECT_FALSE(summary["merge"]["levels"].empty());
    // Together with the next line this ties count and numbering: if the merge part listed 5
    // levels, the cleared level would be 6 + 5 = 11 and the last entry would have to be level 11.
    EXPECT_EQ(summary["clearedLevel"], 6 + summary["merge"]["levels"].size());
    EXPECT_EQ(summary["clearedLevel"], summary["merge"]["levels"].back()["level"]);
    ASSERT_TRUE(summary["screenshots"].is_array());
    // There must be more pictures than cleared levels, because the list also holds those of the
    // merge mode checked by name below.
    EXPECT_GT(summary["screenshots"].size(), summary["clearedLevel"].get<std::size_t>());
    for (const auto& shot : summary["screenshots"])
        EXPECT_TRUE(std::filesystem::exists(demo / shot.get<std::string>())) << shot;
    // The defaults are values the test rejects, so a missing field fails just like a wrong one.
    EXPECT_TRUE(summary["merge"].value("tutorialEnd", false));
    EXPECT_EQ(summary["merge"].value("stage", 0), 2);
    EXPECT_EQ(summary["merge"].value("stageOneLevel", 0), 11);
    // Every part of the mode the demo shows left its picture.
    for (const char* shot :
         {"merge_lock_3.png", "merge_journal.png", "merge_workers.png", "merge_workers_at_work.png",
          "merge_store_boosts.png", "merge_store_city.png", "merge_store_experts.png",
          "merge_store_offers.png", "merge_expert_draw.png", "merge_experts.png",
          "merge_goal_panel.png", "merge_reset.png", "merge_world_map.png", "merge_stage_2.png"})
        EXPECT_NE(std::find(summary["screenshots"].begin(), summary["screenshots"].end(), shot),
                  summary["screenshots"].end())
            << shot;
    EXPECT_TRUE(summary["merge"].value("expertDraw", false));
    EXPECT_TRUE(summary["merge"].value("workerTrial", false));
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
    // The file may load in another pixel layout. RGBA32 guarantees 4 bytes a pixel, which the loop
    // relies on when it reads each pixel as one 32-bit number.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    // The size is fixed at 1080x1920 although no window size is passed and the default window is
    // 540x960, so a screenshot does not follow the window's size.
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);
    // A drawn screen has a backdrop, text and a button: many colours, not one flat fill.
    std::set<std::uint32_t> colours;
    // Taking each seventh row and column still gives 275 * 155 = 42625 samples, enough to tell a
    // drawn screen from a flat one.
    for (int y = 0; y < image->h; y += 7) {
        // pitch is the length of a row in bytes and may include padding, so it is divided by 4 to
        // step in pixels. Using the width instead could drift from row to row.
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
    // The literal 2 is what a calling script sees. The parser's own test compares with the named
    // constant, so a change to that constant would pass there and fail here.
    EXPECT_EQ(ChildProcess::Run({GameBinary::Path().string(), "--headless", "--frames", "lots"},
                                out, std::chrono::seconds(20)),
              2);
    EXPECT_NE(ReadFile(out).find("--frames"), std::string::npos) << ReadFile(out);
}

}  // namespace
