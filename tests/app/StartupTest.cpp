// The boot as a player meets it, through the real binary: the loading scene fills its bar,
// shows the start button, and a press opens the stage scene, with the remote config, the ad
// SDK's wait and the saved state as the command line and the data directory set them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "testkit/DriverSession.h"
#include "testkit/TempDirectory.h"

namespace {

using nlohmann::json;
using testkit::DriverSession;
using testkit::TempDirectory;

constexpr int kFps = 60;

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

bool IsActive(DriverSession& game, const std::string& name) {
    const json object = game.Find(name);
    return object.is_object() && object.value("active", false);
}

// Presses the start button once it shows and waits for the stage scene's root.
void EnterStage(DriverSession& game) {
    ASSERT_GE(game.StepUntilActive("buttonStart", 600), 0);
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    ASSERT_GE(game.StepUntilActive("StageManager", 60), 0);
}

// Steps until the remote-config store says it has fetched, then the frame in which the
// store hands the fetched values on to the game's constants; false after `maxFrames`.
bool StepUntilFetched(DriverSession& game, int maxFrames) {
    for (int i = 0; i <= maxFrames; ++i) {
        if (game.SendOk({{"cmd", "remote"}, {"key", "InterstitialFirstShow"}})
                .value("fetched", false)) {
            game.SendOk({{"cmd", "step"}, {"frames", 2}});
            return true;
        }
        game.SendOk({{"cmd", "step"}});
    }
    return false;
}

json Remote(DriverSession& game, const std::string& key) {
    return game.SendOk({{"cmd", "remote"}, {"key", key}})["value"];
}

// The share of the bar's fill row drawn in the fill colour, from a screenshot; -1 when the
// picture cannot be read.
double FilledShare(DriverSession& game, const std::filesystem::path& png) {
    const json fill = game.Find("fill");
    if (!fill.is_object())
        return -1;
    game.SendOk({{"cmd", "screenshot"}, {"file", png.string()}});
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded)
        return -1;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image)
        return -1;
    const int x0 = static_cast<int>(fill["rect"][0].get<float>());
    const int width = static_cast<int>(fill["rect"][2].get<float>());
    const int y = static_cast<int>(fill["rect"][1].get<float>() + fill["rect"][3].get<float>() / 2);
    int filled = 0;
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
    for (int x = x0; x < x0 + width; ++x) {
        const std::uint8_t* p = row + 4 * x;
        // The fill colour (#F08A5D) against the pale track (#F6D9C3): green tells them apart.
        if (std::abs(p[0] - 0xF0) < 24 && std::abs(p[1] - 0x8A) < 24 && std::abs(p[2] - 0x5D) < 24)
            ++filled;
    }
    SDL_FreeSurface(image);
    return static_cast<double>(filled) / width;
}

TEST(Startup, TheBarFillsBeforeTheStartButtonShows) {
    TempDirectory dir;
    DriverSession game(dir.Path());  // the SDK stand-in's own delay: half a second

    // While the ad SDK initialises, neither the bar nor the button is shown.
    EXPECT_FALSE(IsActive(game, "progressBar"));
    EXPECT_FALSE(IsActive(game, "buttonStart"));
    EXPECT_TRUE(IsActive(game, "loadingText"));

    int began = -1;
    int shown = -1;
    std::vector<double> shares;
    for (int frame = 0; frame <= 600 && shown < 0; ++frame) {
        const bool bar = IsActive(game, "progressBar");
        const bool button = IsActive(game, "buttonStart");
        if (bar && began < 0)
            began = frame;
        if (button) {
            shown = frame;
            // The filled part and the loading text make way for the button.
            EXPECT_FALSE(IsActive(game, "fill"));
            EXPECT_FALSE(IsActive(game, "loadingText"));
            break;
        }
        if (began >= 0) {
            ASSERT_TRUE(bar) << "the bar stays until the button comes (frame " << frame << ")";
            const int since = frame - began;
            if (since == kFps || since == 5 * kFps / 2 || since == 3 * kFps - 2)
                shares.push_back(
                    FilledShare(game, dir.Path() / ("bar-" + std::to_string(frame) + ".png")));
        }
        game.SendOk({{"cmd", "step"}});
    }
    ASSERT_GE(began, 0) << "the bar never showed";
    ASSERT_GE(shown, 0) << "the start button never showed";
    EXPECT_GE(began, kFps / 2 - 1) << "loading waits for the SDK's report";
    EXPECT_LE(began, kFps / 2 + 2);
    // 1 s to a tenth, 0.67 s to three tenths, 1.4 s to full: about 3.07 s in all.
    const double seconds = static_cast<double>(shown - began) / kFps;
    EXPECT_GE(seconds, 3.0);
    EXPECT_LE(seconds, 3.4);
    // Drawn: about a tenth after 1 s, about seven tenths after 2.5 s, nearly full (and the
    // button still hidden) just before 3 s.
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_GT(shares[0], 0.04);
    EXPECT_LT(shares[0], 0.2);
    EXPECT_GT(shares[1], 0.6);
    EXPECT_LT(shares[1], 0.85);
    EXPECT_GT(shares[2], 0.9);
}

TEST(Startup, TheWholeBarMakesWayForTheStartButton) {
    TempDirectory dir;
    DriverSession game(dir.Path());
    ASSERT_GE(game.StepUntilActive("buttonStart", 600), 0);
    const json track = game.Find("progressBar");
    ASSERT_TRUE(track.is_object());
    EXPECT_FALSE(track.value("active", true)) << "the track is hidden along with its fill";
    // The track is wider than the button: its ends would show on either side of it.
    const auto png = dir.Path() / "start.png";
    game.SendOk({{"cmd", "screenshot"}, {"file", png.string()}});
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    const int x0 = static_cast<int>(track["rect"][0].get<float>());
    const int y =
        static_cast<int>(track["rect"][1].get<float>() + track["rect"][3].get<float>() / 2);
    int trackPixels = 0;
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
    for (int x = x0 + 4; x < x0 + 36; ++x) {
        const std::uint8_t* p = row + 4 * x;
        // The track colour, #F6D9C3.
        if (std::abs(p[0] - 0xF6) < 6 && std::abs(p[1] - 0xD9) < 6 && std::abs(p[2] - 0xC3) < 6)
            ++trackPixels;
    }
    SDL_FreeSurface(image);
    EXPECT_EQ(trackPixels, 0) << "the bar's track shows beside the start button";
}

TEST(Startup, StartOpensTheStageScene) {
    TempDirectory dir;
    DriverSession game(dir.Path());
    ASSERT_GE(game.StepUntilActive("buttonStart", 600), 0);
    EXPECT_TRUE(game.SendOk({{"cmd", "find"}, {"name", "StageManager"}})["objects"].empty());

    const json click = game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    EXPECT_EQ(click["hit"], "LoadSceneScript/buttonStart/face");
    ASSERT_GE(game.StepUntilActive("StageManager", 60), 0);
    // The stage screen and its start-up objects replace the loading scene.
    for (const char* name :
         {"dayText", "coinCounter", "InitCreater", "Models", "GameInit", "PopUpManager"})
        EXPECT_TRUE(game.Find(name).is_object()) << name;
    EXPECT_TRUE(game.SendOk({{"cmd", "find"}, {"name", "buttonStart"}})["objects"].empty());
    EXPECT_TRUE(game.SendOk({{"cmd", "find"}, {"name", "LoadSceneScript"}})["objects"].empty());
    EXPECT_EQ(game.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
    EXPECT_EQ(game.Process().Wait(), 0);
}

TEST(Startup, RemoteConfigFileIsAppliedOnceFetched) {
    struct Case {
        const char* name;
        std::string document;
        std::map<std::string, json> values;  // after the fetch
        std::set<std::string> rejected;      // keys of the document logged as errors
    };
    const std::vector<Case> cases = {
        {"two good values",
         R"({"InterstitialFirstShow": 7, "MergeShowLv": 3})",
         {{"InterstitialFirstShow", "7"}, {"MergeGameConstant.MergeShowLv", 3}},
         {}},
        {"one value of the wrong type among good ones",
         R"({"InterstitialFirstShow": 7, "RoomCost": "abc", "MergeShowLv": 3})",
         {{"InterstitialFirstShow", "7"},
          {"MergeGameConstant.MergeShowLv", 3},
          {"RoomCost", "100"}},
         {"RoomCost"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        WriteFile(dir.Path() / "remote.json", c.document);
        DriverSession game(dir.Path(), {"--remote-config", (dir.Path() / "remote.json").string()});
        EnterStage(game);
        // The store fetches a moment after the stage opens: defaults until then.
        EXPECT_EQ(game.SendOk({{"cmd", "remote"}})["fetched"], false);
        EXPECT_EQ(Remote(game, "InterstitialFirstShow"), "4");
        const std::size_t logStart = game.SendOk({{"cmd", "log"}})["next"];

        ASSERT_TRUE(StepUntilFetched(game, 120));
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(Remote(game, key), value) << key;
        // Exactly the rejected keys are named by error lines; the rest were taken.
        const json lines = game.LogLines(logStart);
        const json document = json::parse(c.document);
        for (const auto& [key, _] : document.items()) {
            bool logged = false;
            for (const auto& line : lines)
                logged = logged || (line["level"] == "error" &&
                                    line["text"].get<std::string>().find(key) != std::string::npos);
            EXPECT_EQ(logged, c.rejected.count(key) == 1) << key << " in " << lines.dump(1);
        }
    }
}

TEST(Startup, ADocumentThatIsNotAnObjectKeepsTheDefaultsAndIsLogged) {
    TempDirectory dir;
    WriteFile(dir.Path() / "remote.json", R"({"InterstitialFirstShow": 7, )");
    DriverSession game(dir.Path(), {"--remote-config", (dir.Path() / "remote.json").string()});
    EnterStage(game);
    game.SendOk({{"cmd", "step"}, {"frames", kFps}});  // well past the fetch
    EXPECT_EQ(Remote(game, "InterstitialFirstShow"), "4");
    EXPECT_EQ(Remote(game, "MergeGameConstant.MergeShowLv"), 10);
    EXPECT_TRUE(game.LogHas("remote-config document is not a JSON object"));
}

TEST(Startup, AnAdSdkThatNeverReportsIsWaitedForTheSettingsTimeout) {
    TempDirectory dir;
    WriteFile(dir.Path() / "settings.json", R"({"ad_init_timeout_seconds": 1})");
    DriverSession game(dir.Path(), {"--ads", "init=never"});
    game.SendOk({{"cmd", "step"}, {"frames", kFps - 5}});
    EXPECT_FALSE(IsActive(game, "progressBar")) << "still waiting for the SDK";
    EXPECT_FALSE(game.LogHas("did not report its initialisation"));
    game.SendOk({{"cmd", "step"}, {"frames", 10}});
    EXPECT_TRUE(IsActive(game, "progressBar")) << "loading without the SDK after 1 s";
    EXPECT_TRUE(game.LogHas("did not report its initialisation within 1"));
    // The full bar follows as usual, long before the default 5 s wait would even have ended
    // plus the bar's 3 s.
    const int more = game.StepUntilActive("buttonStart", 600);
    ASSERT_GE(more, 0);
    EXPECT_LT(kFps + 5 + more, 5 * kFps);
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    EXPECT_GE(game.StepUntilActive("StageManager", 60), 0);
}

// Every saved model's fields as `state` reports them, by save key.
json SavedModels(DriverSession& game) {
    json all = json::object();
    const json names = game.SendOk({{"cmd", "state"}})["models"];
    for (const auto& model : names)
        all.update(game.SendOk({{"cmd", "state"}, {"model", model}})["values"]);
    return all;
}

// Where a saved model's state is kept: the switch models use the preferences store, the others
// the save store.
json Persisted(const json& store, const json& prefs, const std::string& key) {
    return store.contains(key) ? store[key] : prefs.value(key, json());
}

TEST(Startup, SavedStateSurvivesPauseQuitAndRelaunch) {
    struct Case {
        const char* name;
        bool killedAfterPause;  // the system ends a paused game without a quit
    };
    for (const Case c : {Case{"quit", false}, Case{"paused, then killed", true}}) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        // The first-open event's name comes from the remote config; a preference records
        // that it was sent, so a relaunch does not send it again.
        WriteFile(dir.Path() / "remote.json", R"({"FirstOpenEventName": "first_open_probe"})");
        const std::vector<std::string> args = {"--remote-config",
                                               (dir.Path() / "remote.json").string()};
        json models, store, prefs;
        {
            DriverSession game(dir.Path(), args);
            EXPECT_EQ(game.SendOk({{"cmd", "store"}})["values"], json::object()) << "fresh";
            EXPECT_EQ(game.SendOk({{"cmd", "prefs"}})["values"], json::object()) << "fresh";
            EnterStage(game);
            ASSERT_TRUE(StepUntilFetched(game, 120));
            game.SendOk({{"cmd", "step"}, {"frames", 10}});
            EXPECT_EQ(game.SendOk({{"cmd", "prefs"}, {"key", "FirstOpenEventName"}})["value"], 1);
            bool sent = false;
            const json events = game.SendOk({{"cmd", "events"}})["events"];
            for (const auto& e : events)
                sent = sent || e["name"] == "first_open_probe";
            EXPECT_TRUE(sent);

            models = SavedModels(game);
            ASSERT_TRUE(models.contains("USER_PROPERTY")) << models.dump();
            if (c.killedAfterPause) {
                game.SendOk({{"cmd", "app"}, {"event", "pause"}});
                // A pause saves every model, as the store now holds them.
                store = game.SendOk({{"cmd", "store"}})["values"];
                prefs = game.SendOk({{"cmd", "prefs"}})["values"];
                for (const auto& [key, value] : models.items())
                    EXPECT_EQ(Persisted(store, prefs, key), value) << key;
                game.Process().Signal(SIGKILL);
                EXPECT_EQ(game.Process().Wait(), 128 + SIGKILL);
            } else {
                prefs = game.SendOk({{"cmd", "prefs"}})["values"];
                EXPECT_EQ(game.SendOk({{"cmd", "quit"}}), json({{"ok", true}}));
                EXPECT_EQ(game.Process().Wait(), 0);
            }
        }
        DriverSession again(dir.Path(), args);
        // Before anything of the new session runs, the store already holds every model.
        const json stored = again.SendOk({{"cmd", "store"}})["values"];
        const json storedPrefs = again.SendOk({{"cmd", "prefs"}})["values"];
        json expectedPrefs = prefs;  // a quit saves the switch models after the snapshot
        for (const auto& [key, value] : models.items()) {
            EXPECT_EQ(Persisted(stored, storedPrefs, key), value) << key;
            if (!stored.contains(key))
                expectedPrefs[key] = value;
        }
        if (c.killedAfterPause) {
            EXPECT_EQ(stored, store);
        }
        EXPECT_EQ(storedPrefs, expectedPrefs);
        EnterStage(again);
        ASSERT_TRUE(StepUntilFetched(again, 120));
        again.SendOk({{"cmd", "step"}, {"frames", 10}});
        EXPECT_EQ(SavedModels(again), models) << "the models load what was saved";
        const json events = again.SendOk({{"cmd", "events"}})["events"];
        EXPECT_FALSE(events.empty()) << "the services report as usual";
        for (const auto& e : events)
            EXPECT_NE(e["name"], "first_open_probe") << "sent once per install";
    }
}

}  // namespace
