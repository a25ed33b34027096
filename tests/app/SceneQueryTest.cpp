#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;
using testkit::TestGame;

class SceneQuery : public TestGame {};

constexpr const char* kButtonPath = "LoadSceneScript/buttonStart";

json ByPath(const json& objects, const std::string& path) {
    for (const auto& o : objects)
        if (o["path"] == path)
            return o;
    return nullptr;
}

TEST_F(SceneQuery, FindDescribesTheStartButton) {
    ASSERT_GE(StepUntilStartButton(), 0);
    const json reply = SendOk({{"cmd", "find"}, {"name", "buttonStart"}});
    ASSERT_EQ(reply["objects"].size(), 1u) << reply.dump();
    const json& button = reply["objects"][0];
    EXPECT_EQ(button["path"], kButtonPath);
    EXPECT_EQ(button["name"], "buttonStart");
    EXPECT_EQ(button["active"], true);
    EXPECT_EQ(button["layer"], engine::Layers::UI);
    // The rect is the object's own screen rect, in reference pixels: [x, y, w, h].
    const engine::Rect r = Engine().FindByName("buttonStart")->Transform().ScreenRect();
    EXPECT_EQ(button["rect"], json({r.x, r.y, r.w, r.h}));
    EXPECT_GT(r.w, 0);
    EXPECT_TRUE(button["components"].is_array());
    EXPECT_FALSE(button["components"].empty());
    for (const auto& type : button["components"])
        EXPECT_EQ(type.get<std::string>().find("::"), std::string::npos) << type;

    EXPECT_EQ(SendOk({{"cmd", "find"}, {"path", kButtonPath}})["objects"], reply["objects"]);
    EXPECT_TRUE(SendOk({{"cmd", "find"}, {"name", "nothingHere"}})["objects"].empty());
}

TEST_F(SceneQuery, TreeListsActiveObjectsParentsFirst) {
    ASSERT_GE(StepUntilStartButton(), 0);
    const json objects = SendOk({{"cmd", "tree"}})["objects"];
    ASSERT_FALSE(objects.empty());
    std::vector<std::string> seen;
    for (const auto& o : objects) {
        EXPECT_EQ(o["active"], true) << o.dump();
        const std::string path = o["path"];
        const auto slash = path.rfind('/');
        if (slash != std::string::npos) {  // depth first: a parent comes before its children
            EXPECT_NE(std::find(seen.begin(), seen.end(), path.substr(0, slash)), seen.end())
                << path;
        }
        seen.push_back(path);
    }
    EXPECT_FALSE(ByPath(objects, "LoadSceneScript/title").is_null());

    // A subtree starts at the named object and holds nothing outside it.
    const json sub = SendOk({{"cmd", "tree"}, {"path", kButtonPath}})["objects"];
    ASSERT_GT(sub.size(), 1u) << "the button and its face";
    EXPECT_EQ(sub[0]["path"], kButtonPath);
    EXPECT_FALSE(ByPath(sub, std::string(kButtonPath) + "/face/Label").is_null());
    for (const auto& o : sub)
        EXPECT_EQ(o["path"].get<std::string>().rfind(kButtonPath, 0), 0u) << o.dump();
}

TEST_F(SceneQuery, InactiveObjectsAreFoundButNotListedOrClickable) {
    // Hidden by the game (the loading screen keeps the button back until the bar is full) or
    // by hand after it showed: found with active false, left out of the tree, not clickable.
    auto expectHidden = [&](const char* when) {
        SCOPED_TRACE(when);
        const json found = SendOk({{"cmd", "find"}, {"name", "buttonStart"}})["objects"];
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]["active"], false);
        const json tree = SendOk({{"cmd", "tree"}})["objects"];
        EXPECT_TRUE(ByPath(tree, kButtonPath).is_null());
        EXPECT_TRUE(ByPath(tree, std::string(kButtonPath) + "/face").is_null());
        const json click = Send({{"cmd", "click"}, {"name", "buttonStart"}});
        EXPECT_EQ(click["ok"], false);
        EXPECT_NE(click.value("error", "").find("inactive"), std::string::npos) << click.dump();
    };
    expectHidden("while loading");
    ASSERT_GE(StepUntilStartButton(), 0);
    EXPECT_FALSE(ByPath(SendOk({{"cmd", "tree"}})["objects"], kButtonPath).is_null());
    Engine().FindByName("buttonStart")->SetActive(false);
    expectHidden("hidden after it showed");
}

TEST_F(SceneQuery, ClickPrefersTheActiveOfTwoNamesakes) {
    // An inactive namesake created first must not shadow the visible button.
    ASSERT_GE(StepUntilStartButton(), 0);
    engine::GameObject* decoy = Engine().CreateObject("buttonStart");
    decoy->SetActive(false);
    // Measured first: the press opens the stage scene, which unloads the button.
    const engine::Rect r = Engine().FindByPath(kButtonPath)->Transform().ScreenRect();
    const json reply = SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    EXPECT_TRUE(InStage());
    EXPECT_EQ(reply["at"], json({r.Center().x, r.Center().y}));
}

TEST_F(SceneQuery, LinesReportTheirPointsOnScreen) {
    engine::GameObject* object = Engine().CreateObject("answerLine");
    object->Transform().Place({0, 0}, {200, 300}, {100, 100});  // top-left at (150, 250)
    object->Transform().localScale = {2, 2};
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->SetPoints({{0, 0}, {10, 20}});
    const json found = SendOk({{"cmd", "find"}, {"name", "answerLine"}})["objects"];
    ASSERT_EQ(found.size(), 1u);
    std::vector<engine::Vec2> expected = line->ScreenPoints();
    ASSERT_EQ(found[0]["points"].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(found[0]["points"][i], json({expected[i].x, expected[i].y}));
    EXPECT_NE(expected[0], expected[1]);
    // Objects without a line say nothing about points.
    EXPECT_FALSE(
        SendOk({{"cmd", "find"}, {"name", "buttonStart"}})["objects"][0].contains("points"));
}

}  // namespace
