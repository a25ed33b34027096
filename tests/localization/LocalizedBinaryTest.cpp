/*
 * Drives a game session started with a --lang argument and compares the texts it shows with the
 * expected translations. Each test creates a temporary directory and a session on it, and most
 * then step frames until the screen is up, click or press a key, and read labels back through
 * TextAt by object path. Input comes before a further step and the reads come last, because a
 * screen opened by a click needs frames to appear. The last test sends malformed key commands and
 * checks the refusals.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "testkit/DriverSession.h"
#include "testkit/TempDirectory.h"

namespace {

// Object path of the start button's label on the loading screen. StartLabel and the debug key test
// both read it, so a renamed object in that chain breaks them together.
constexpr const char* kStartLabel = "LoadSceneScript/buttonStart/face/Label";

// Goes through SendOk, so the reply is expected to be a success, and takes the string in its
// "text" field.
std::string TextAt(testkit::DriverSession& game, const std::string& path) {
    return game.SendOk({{"cmd", "text"}, {"path", path}})["text"];
}

// The binary's loading screen in the language given on the command line.
std::string StartLabel(const char* lang) {
    // Declared before the session so that it is destroyed after it: the directory outlives the
    // game that uses it.
    testkit::TempDirectory dir;
    testkit::DriverSession game(dir.Path(), {"--lang", lang});
    game.SendOk({{"cmd", "step"}, {"frames", 300}});
    return TextAt(game, kStartLabel);
}

// Each StartLabel call starts its own session, so no language carries over from the line before.
TEST(LocalizedBinary, TheStartButtonFollowsTheLanguageOfTheCommandLine) {
    EXPECT_EQ(StartLabel("es"), "Empezar");
    EXPECT_EQ(StartLabel("fr"), "Commencer");
    EXPECT_EQ(StartLabel("ja"), "スタート");
    EXPECT_EQ(StartLabel("zh"), "玩");  // the fixed pair wins over the Chinese table
}

// One language's expected texts. The title and subtitle are read on the loading screen, the other
// three on the stage screen after the start button is clicked.
struct ScreenCase {
    const char* lang;
    const char* title;
    const char* subtitle;
    const char* hint;
    const char* next;
    // The whole text with its number filled in, since the number's place differs: "Day 1" but
    // "1日目".
    const char* day;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.lang;
}

// Adds nothing to the base; it exists to carry the ScreenCase parameter and to give the suite its
// name.
class LocalizedScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LocalizedScreens, LoadingAndStageScreenTexts) {
    const ScreenCase& c = GetParam();
    testkit::TempDirectory dir;
    testkit::DriverSession game(dir.Path(), {"--lang", c.lang});
    // Both loading screen texts must be read before the click below, which moves the game on to
    // the stage screen.
    game.SendOk({{"cmd", "step"}, {"seconds", 4}});
    EXPECT_EQ(TextAt(game, "LoadSceneScript/title"), c.title);
    EXPECT_EQ(TextAt(game, "LoadSceneScript/subtitle"), c.subtitle);
    // A click takes the object's bare name, while the text command takes a full path. The second
    // of stepping that follows lets the stage screen come up before its labels are read.
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    game.SendOk({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(TextAt(game, "StageManager/btnHint/face/Label"), c.hint);
    EXPECT_EQ(TextAt(game, "StageManager/btnNext/face/Label"), c.next);
    EXPECT_EQ(TextAt(game, "StageManager/dayText"), c.day);
}

// The language code becomes the test's name suffix, so it must be unique and made of letters,
// digits or underscores; a code such as "pt-BR" would be rejected by GoogleTest.
INSTANTIATE_TEST_SUITE_P(
    Languages, LocalizedScreens,
    ::testing::Values(ScreenCase{"en", "Quillbrook", "Draw the missing piece, merge the rest",
                                 "Hint", "Next", "Day 1"},
                      ScreenCase{"es", "Quillbrook", "Dibuja lo que falta, combina el resto",
                                 "Pista", "Siguiente", "Día 1"},
                      ScreenCase{"ru", "Quillbrook", "Дорисуй недостающее, объедини остальное",
                                 "Подсказка", "Далее", "День 1"},
                      ScreenCase{"de", "Quillbrook", "Zeichne, was fehlt, vereine den Rest", "Tipp",
                                 "Weiter", "Tag 1"},
                      ScreenCase{"ja", "Quillbrook", "足りないものを描いて、あとは合成しよう",
                                 "ヒント", "次へ", "1日目"},
                      ScreenCase{"zh", "羽毛笔小溪", "画出缺少的部分，合成其余的一切", "提示",
                                 "下一关", "第1天"}),
    [](const auto& info) { return std::string(info.param.lang); });

// The consent notice shows on a first start, over the stage screen; the extras' panels are
// built with the stage screen and wait hidden.
TEST(LocalizedBinary, TheConsentNoticeAndTheExtrasFollowTheLanguageOfTheCommandLine) {
    testkit::TempDirectory dir;
    // The new temporary directory holds nothing from an earlier run, which makes this a first
    // start and brings up the consent notice.
    testkit::DriverSession game(dir.Path(), {"--lang", "es"});
    game.SendOk({{"cmd", "step"}, {"frames", 300}});
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    game.SendOk({{"cmd", "step"}, {"frames", 90}});
    EXPECT_EQ(TextAt(game, "GDPRManager/gdprPanel/gdprTitle"), "Antes de jugar");

    // Pairs of object path and Spanish text. The StageEffects paths lead into panels that are
    // still hidden, so their labels are read without opening them.
    const std::pair<const char*, const char*> texts[] = {
        {"GDPRManager/gdprPanel/termsOfUseButton/Label", "Condiciones de uso"},
        {"GDPRManager/gdprPanel/privacyPolicyButton/Label", "Política de privacidad"},
        {"GDPRManager/gdprPanel/okButton/Label", "Aceptar"},
        {"StageEffects/panels/COLLECTION/card/title", "Álbum de plumas"},
        {"StageEffects/panels/COLLECTION/card/subtitle", "Toca una pluma para dibujar con ella"},
        {"StageEffects/panels/COLLECTION/card/page_0/item_1/lockSurface/AdButton/Label", "Gratis"},
        {"StageEffects/panels/COLLECTION/card/page_0/comingSoonTxt", "¡Pronto habrá más plumas!"},
        {"StageEffects/panels/SKIN_GET/card/title", "¡Una pluma nueva!"},
        {"StageEffects/panels/SKIN_GET/card/getBtn/Label", "¡Obtener!"},
        {"StageEffects/panels/SKIN_GET/card/getWithAdGroup/getWithAdBtn/Label", "Mira y obtén"},
        {"StageEffects/panels/SKIN_GET/card/getWithAdGroup/skipBtn/Label", "No, gracias"},
        {"StageEffects/panels/STAGE_LIST/card/title", "Niveles"},
        {"StageEffects/panels/ROOM/card/title", "Mi habitación"},
        {"StageEffects/panels/ROOM/card/rewardBtn/Label", "Gratis"},
    };
    // The path is added to the failure message because the text alone would not tell which label
    // is wrong: "Gratis" stands in the table twice.
    for (const auto& [path, text] : texts)
        EXPECT_EQ(TextAt(game, path), text) << path;
}

// Starts from English at index 0 and presses twice, so the language goes from 0 to 1 to 2, which
// is Spanish. One press is sent as "L" and one as "l", and both must count for the final index to
// be 2.
TEST(LocalizedBinary, TheKeyCommandPressesTheDebugKey) {
    testkit::TempDirectory dir;
    testkit::DriverSession game(dir.Path(), {"--lang", "en"});
    game.SendOk({{"cmd", "step"}, {"frames", 300}});
    // Fatal, because the count of presses below only means something from a known starting
    // language.
    ASSERT_EQ(TextAt(game, kStartLabel), "Start");
    const auto reply = game.SendOk({{"cmd", "key"}, {"key", "L"}});
    EXPECT_EQ(reply["key"], "l");
    game.SendOk({{"cmd", "key"}, {"key", "l"}});
    // The label is read after a step, so the game has had a frame in which to show the new
    // language.
    game.SendOk({{"cmd", "step"}});
    EXPECT_EQ(TextAt(game, kStartLabel), "Empezar");  // index 2 after two presses
    EXPECT_TRUE(game.LogHas("Localizer.LangKind 2"));
}

TEST(LocalizedBinary, TheKeyCommandRefusesWhatNamesNoKey) {
    testkit::TempDirectory dir;
    testkit::DriverSession game(dir.Path());
    // The refused forms in order: no key at all, an empty name, a number instead of a string, a
    // 33-letter name, and a letter followed by a line break.
    for (const nlohmann::json& command :
         {nlohmann::json{{"cmd", "key"}}, nlohmann::json{{"cmd", "key"}, {"key", ""}},
          nlohmann::json{{"cmd", "key"}, {"key", 7}},
          nlohmann::json{{"cmd", "key"}, {"key", std::string(33, 'a')}},
          nlohmann::json{{"cmd", "key"}, {"key", "l\n"}}}) {
        // Send instead of SendOk, since a failed reply is the expected result here.
        const auto reply = game.Send(command);
        EXPECT_EQ(reply["ok"], false) << command.dump();
        // With a start position of 0, rfind can match only at the beginning, so the result is 0
        // exactly when the error starts with "key: ".
        EXPECT_EQ(reply["error"].get<std::string>().rfind("key: ", 0), 0u) << reply.dump();
    }
    // Stepping zero frames returns the frame counter without advancing it, so 0 shows that none of
    // the five commands ran a frame.
    const auto frame = game.SendOk({{"cmd", "step"}, {"frames", 0}})["frame"];
    EXPECT_EQ(frame, 0);  // a refused press ran no frame
}

}  // namespace
