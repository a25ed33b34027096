/*
 * Plays the first stage in seven device languages and compares its captions with the authored
 * stage data. The fixture starts the game, enters the stage and clears the consent notice; the
 * test then finds the shown caption, takes the stage number from its object path and looks up that
 * record in the JSON file. It draws the stage's own answer line as a stroke and waits for the
 * solved caption to replace the first one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

// Pairs the language handed to the game with the ending of the JSON field that must be shown, so
// "de" reads "telopBeforeDE" and "telopAfterDE".
struct DeviceCase {
    const char* lang;    // the device language given at start-up
    const char* suffix;  // of the caption fields it reads ("" for English)
};

void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << c.lang;
}

// The real game on a device of one language: the first level's stage shows its own caption in
// that language, and once the player draws the stage's answer, its own solved caption.
class StageCaptionGame : public testkit::TestGame,
                         public ::testing::WithParamInterface<DeviceCase> {
protected:
    app::AppOptions Options() const override {
        app::AppOptions options;
        options.language = GetParam().lang;
        return options;
    }
    // The order matters: the base set-up comes first, then the stage is entered, and the notice is
    // dealt with last because it lies over the stage screen.
    void SetUp() override {
        TestGame::SetUp();
        ASSERT_TRUE(EnterStage());
        SendOk({{"cmd", "step"}, {"frames", 60}});
        // Uses Send because the click may fail when no notice is up, and that is no error here.
        // Only a click that landed is followed by frames for the notice to go away.
        if (Send({{"cmd", "click"}, {"name", "okButton"}})["ok"] == true)  // the consent notice
            SendOk({{"cmd", "step"}, {"frames", 30}});
    }

    // The one shown object of that name, or null.
    json Shown(const std::string& name) {
        // Starts as JSON null, which is what the caller gets when no object of the name is active;
        // the tests poll on that.
        json shown;
        const json reply = SendOk({{"cmd", "find"}, {"name", name}});
        // An object whose reply has no "active" field counts as hidden.
        for (const json& o : reply["objects"])
            if (o.value("active", false)) {
                // A second active object is reported but does not stop the loop, and the last one
                // found is returned.
                EXPECT_TRUE(shown.is_null()) << "two " << name << " shown";
                shown = o;
            }
        return shown;
    }
    // The authored stage record, read from the file the game ships.
    static json AuthoredStage(int id) {
        std::ifstream file(QB_SOURCE_DIR "/assets/data/StageModels.json");
        const json doc = json::parse(file);
        for (const json& stage : doc.at("stages"))
            if (stage.at("Id") == id)
                return stage;
        // Becomes a JSON null, so the caller's is_object check fails with the stage number in its
        // message.
        return nullptr;
    }
    // The points of a polyline, one every 8 px or closer, as a finger draws.
    static json Sampled(const json& points) {
        // The first point goes in here and each segment adds only the points after its start, so
        // the corners are not doubled.
        json out = json::array({points[0]});
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double ax = points[i - 1][0], ay = points[i - 1][1];
            const double bx = points[i][0], by = points[i][1];
            // The number of steps for the segment, rounded up so that none is longer than 8 px: 20
            // px gives ceil(2.5) = 3 steps of about 6.7 px. The minimum of 1 covers two equal
            // points, where the length is 0 and the division by n below would otherwise have no
            // meaning.
            const int n =
                std::max(1, static_cast<int>(std::ceil(std::hypot(bx - ax, by - ay) / 8)));
            // Runs up to and including n, so the segment's end point is always part of the stroke.
            for (int k = 1; k <= n; ++k)
                out.push_back({ax + (bx - ax) * k / n, ay + (by - ay) * k / n});
        }
        return out;
    }
};

TEST_P(StageCaptionGame, TheStageShowsItsOwnCaptionBeforeAndAfterItIsSolved) {
    const std::string suffix = GetParam().suffix;
    json before;
    // Steps ten frames at a time, 600 at most, and stops as soon as the caption is up.
    for (int frames = 0; frames < 600 && before.is_null(); frames += 10) {
        SendOk({{"cmd", "step"}, {"frames", 10}});
        before = Shown("telopBefore");
    }
    ASSERT_TRUE(before.is_object()) << "no caption on screen";
    std::smatch match;
    const std::string path = before["path"];
    // Reads the number from the path: "/stage_12/" gives match[1] = "12". The match refers into
    // the string path, so that string has to live as long as match is used below.
    ASSERT_TRUE(std::regex_search(path, match, std::regex("/stage_(\\d+)/"))) << path;
    const int id = std::stoi(match[1]);
    const json stage = AuthoredStage(id);
    ASSERT_TRUE(stage.is_object()) << "stage " << id;
    EXPECT_EQ(before["text"], stage.at("telopBefore" + suffix));
    EXPECT_TRUE(Shown("telopAfter").is_null());

    json line;
    const json lines = SendOk({{"cmd", "find"}, {"name", "answerLine"}});
    // The search can return answer lines of other stages as well. The whole segment with both
    // slashes is compared, so "/stage_1/" does not pick up a line of stage 12.
    for (const json& o : lines["objects"])
        if (o["path"].get<std::string>().find(match[0].str()) != std::string::npos)
            line = o["points"];
    ASSERT_TRUE(line.is_array() && line.size() >= 2) << "stage " << id << " has no answer line";
    // The authored corners may lie far apart, so they are filled in by Sampled before being sent
    // as one stroke.
    SendOk({{"cmd", "stroke"}, {"points", Sampled(line)}});
    json after;
    // Single frames here, so that the checks below see the first frame with the solved caption,
    // when the earlier one must already be gone.
    for (int frame = 0; frame < 120 && after.is_null(); ++frame) {
        SendOk({{"cmd", "step"}, {"frames", 1}});
        after = Shown("telopAfter");
    }
    ASSERT_TRUE(after.is_object()) << "the answer line did not solve stage " << id;
    EXPECT_EQ(after["path"].get<std::string>().find(match[0].str()) != std::string::npos, true)
        << after["path"];
    EXPECT_EQ(after["text"], stage.at("telopAfter" + suffix));
    EXPECT_TRUE(Shown("telopBefore").is_null());
}

// The French case passes a full locale name, "fr_FR.UTF-8", and must still come out at the FR
// fields.
INSTANTIATE_TEST_SUITE_P(Devices, StageCaptionGame,
                         ::testing::Values(DeviceCase{"de", "DE"}, DeviceCase{"es", "ES"},
                                           DeviceCase{"ja", "JP"}, DeviceCase{"fr_FR.UTF-8", "FR"},
                                           DeviceCase{"ru", "RU"}, DeviceCase{"zh", "CN"},
                                           DeviceCase{"en", ""}),
                         [](const auto& info) {
                             // Named by suffix because "fr_FR.UTF-8" has characters GoogleTest
                             // does not accept in a test name. English has an empty suffix, which
                             // is not a valid name either, so it becomes "EN".
                             return std::string(info.param.suffix).empty()
                                        ? std::string("EN")
                                        : std::string(info.param.suffix);
                         });

}  // namespace
