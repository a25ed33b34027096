/*
 * Tests the rules around a drawing stage apart from any running engine: judging a stroke, naming
 * resources and days, spacing the presents, counting coins up, reading stage data and resolving
 * asset paths. Many of the tests are tables of inputs with the expected outcome. The stage data
 * tests start from a valid JSON entry and spoil chosen fields, so that a reported error can be
 * tied to one cause. The language and the log are reached through static calls and outlive a
 * single test, which is why log checks first note where the log stands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawing/AcceptanceRule.h"
#include "drawing/DiamondAnimator.h"
#include "drawing/DrawResult.h"
#include "drawing/GlobalConfig.h"
#include "drawing/ImageSet.h"
#include "drawing/PathGenerator.h"
#include "drawing/PresentProgress.h"
#include "drawing/StageModels.h"
#include "drawing/StreamingAssets.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "testkit/TempDirectory.h"

namespace drawingtest {
namespace {

using Verdict = qb::AcceptanceRule::Verdict;

TEST(AcceptanceRule, TestsRateThenLengthThenWidthThenHeightWithInclusiveBounds) {
    // The upper bound comes first in these initialisers: {300, 100} accepts 100 to 300. Swapping
    // the two would leave a range that nothing fits.
    const qb::RangeFloat distance{300, 100}, width{250, 80}, height{60, 0};
    // The result's numbers are, in order, total count, correct count, distance, width and height.
    // In the first case 8 of 10 gives a rate of exactly 0.8, with distance 100, width 80 and
    // height 0 on their lower bounds.
    struct Case {
        qb::DrawResult result;
        Verdict expected;
    } cases[] = {
        {{10, 8, 100, 80, 0}, Verdict::Accepted},  // every bound met exactly
        {{10, 10, 300, 250, 60}, Verdict::Accepted},
        {{10, 7, 200, 100, 10}, Verdict::CorrectRate},   // 70 % over the area
        {{10, 7, 999, 999, 999}, Verdict::CorrectRate},  // the first failure ends the check
        {{4, 6, 200, 100, 10}, Verdict::Accepted},       // a rate above 1 passes
        {{10, 9, 99.9f, 100, 10}, Verdict::Distance},
        {{10, 9, 300.1f, 100, 10}, Verdict::Distance},
        {{10, 9, 200, 79, 10}, Verdict::Width},
        {{10, 9, 200, 251, 10}, Verdict::Width},
        {{10, 9, 200, 100, 61}, Verdict::Height},
        {{0, 0, 200, 100, 10}, Verdict::CorrectRate},  // no samples: never a success
    };
    // The smallest accepted rate is a float. 8 / 10 in float rounds to the same value as 0.8f,
    // whereas in double it would fall just below and the first case would fail.
    for (const Case& c : cases)
        EXPECT_EQ(qb::AcceptanceRule::Check(c.result, 0.8f, distance, width, height), c.expected)
            << qb::DrawResultToString(c.result);
}

TEST(DrawResult, TextNamesEveryFieldInOrder) {
    // Whole floats print without decimals (3, not 3.0), and 12.5 has no trailing zeros.
    EXPECT_EQ(qb::DrawResultToString({2, 1, 0, 12.5f, 3}),
              "DrawResult instance: { TotalCount: 2, CorrectCount: 1, Distance: 0, RectWidth: "
              "12.5, RectHeight: 3 }");
    // The rate is not capped: 6 / 4 stays 1.5. The extra parentheses keep the macro from splitting
    // its arguments at the commas inside the braces.
    EXPECT_FLOAT_EQ((qb::DrawResult{4, 6, 0, 0, 0}.CorrectRate()), 1.5f);
}

// Three digits are a minimum and not a fixed width: 7 becomes 007, while 1234 keeps all four
// digits. The file names on disk have to follow the same padding to be found.
TEST(PathGenerator, StageIdsHaveAtLeastThreeDigits) {
    EXPECT_EQ(qb::PathGenerator::GetPathOfMainSpritesBefore(7), "stages/007");
    EXPECT_EQ(qb::PathGenerator::GetPathOfMainSpritesAfter(7), "stages/007_ok");
    EXPECT_EQ(qb::ImageSet::GetPathOfMainSpritesBefore(120), "stages/120");
    EXPECT_EQ(qb::PathGenerator::GetPathOfGifBefore(42), "gifanimation/042_Before");
    EXPECT_EQ(qb::PathGenerator::GetPathOfGifAfter(1234), "gifanimation/1234_After");
}

TEST(GlobalConfig, DayLabelInEnglishAndChinese) {
    EXPECT_EQ(qb::GlobalConfig::DAY_EN(12), "Day 12");
    EXPECT_EQ(qb::GlobalConfig::DAY_CN(12), "第12天");
    // Only the language part of the tag counts; region and encoding, after an underscore, hyphen
    // or dot, do not change the answer.
    qb::GlobalConfig::SetLanguage("zh_CN.UTF-8");
    EXPECT_TRUE(qb::GlobalConfig::IsLocaleCN());
    EXPECT_EQ(qb::GlobalConfig::DAY(3), "第3天");
    // Japanese is recognised as a language but has no day label of its own, so DAY gives the
    // English one.
    qb::GlobalConfig::SetLanguage("ja");
    EXPECT_TRUE(qb::GlobalConfig::IsLocaleJP());
    EXPECT_EQ(qb::GlobalConfig::DAY(3), "Day 3");
    // The language set last stays in force for whatever runs next in this process, so the test
    // ends on English.
    qb::GlobalConfig::SetLanguage("en-GB");
    EXPECT_FALSE(qb::GlobalConfig::IsLocaleCN());
    EXPECT_EQ(qb::GlobalConfig::LanguageOf("C.UTF-8"), "");
}

TEST(PresentProgress, FirstPresentAfterThreeThenEveryCycle) {
    // SkinProgressCount 5: presents at 3, 8, 13.
    std::vector<int> presents;
    for (int level = 1; level <= 15; ++level)
        if (qb::PresentProgress::IsPresentPhase(level, 5))
            presents.push_back(level);
    EXPECT_EQ(presents, (std::vector<int>{3, 8, 13}));
    // The first round has only three levels (index 0 to 2); from level 4 on a round has five
    // (index 0 to 4). The present falls on a round's last index, as at level 8, and level 9 starts
    // again at 0.
    const int expectedIndex[] = {0, 1, 2, 0, 1, 2, 3, 4, 0, 1};
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(qb::PresentProgress::GetIndexFromLevel(level, 5), expectedIndex[level - 1])
            << "level " << level;
    EXPECT_TRUE(qb::PresentProgress::IsPresentPhase(4, 1)) << "a cycle of one is all presents";
}

TEST(DiamondAnimator, TenTimesBonusCountsEveryTenthCoinExactly) {
    // 250 -> 350 in groups of ten: the counter moves at coins 0, 10, … 90 and the last one.
    std::vector<int> shown;
    // The coin index counts from 0 and the coin itself is already included, so coin 0 shows 251
    // and coin 90 shows 341.
    for (int i = 0; i < 100; ++i)
        if (i % 10 == 0 || i == 99)
            shown.push_back(qb::DiamondAnimator::CountAfter(250, 350, i, 100));
    std::vector<int> expected;
    for (int v = 251; v <= 341; v += 10)
        expected.push_back(v);
    // The last step is 9 and not 10, from 341 to 350, because the final coin, index 99, lands on
    // the exact total.
    expected.push_back(350);
    EXPECT_EQ(shown, expected);
    // One by one, no coin is lost to rounding (29/100 of 100 is 29, not 28).
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(qb::DiamondAnimator::CountAfter(0, 100, i, 100), i + 1);
}

// A stage entry that loads without an error. The answer line is 80 px long, lies inside the answer
// rectangle and fits the distance and width ranges, so a test that spoils one field gets an error
// for that field alone. It has no translated captions.
nlohmann::json GoodStage(int id) {
    return {{"Id", id},
            {"title", "t"},
            {"telopBefore", "b"},
            {"telopAfter", "a"},
            {"answerArea", {{{"x", 10}, {"y", 10}, {"w", 100}, {"h", 50}}}},
            {"answerLine", {{20, 30}, {100, 30}}},
            {"distanceRange", {{"Min", 50}, {"Max", 120}}},
            {"widthRange", {{"Min", 50}, {"Max", 120}}},
            {"heightRange", {{"Min", 0}, {"Max", 30}}}};
}

TEST(StageModels, BadEntriesAreReportedWithFieldAndReasonAndLeftOut) {
    // Each message is only a part of the expected text. The rectangle at x 900 with width 100
    // would end at 1000, beyond the picture's 960 px.
    struct Case {
        const char* field;
        nlohmann::json value;  // null: remove the field
        const char* message;
    } cases[] = {
        {"Id", "one", "stages[1].Id: must be a whole number"},
        {"Id", 0, "stages[1].Id: must be a whole number"},
        {"telopBefore", nullptr, "stages[1].telopBefore: missing"},
        {"answerArea", nlohmann::json::array(), "stages[1].answerArea: must be a non-empty list"},
        {"answerArea",
         {{{"x", 900}, {"y", 0}, {"w", 100}, {"h", 10}}},
         "stages[1].answerArea[0]: reaches outside"},
        {"answerArea",
         {{{"x", 0}, {"y", 0}, {"w", -5}, {"h", 10}}},
         "stages[1].answerArea[0]: width and height must be positive"},
        {"answerLine", {{1, 2}}, "stages[1].answerLine: needs at least 2 points"},
        {"answerLine", {{1, 2}, {"x", 3}}, "stages[1].answerLine[1]"},
        {"distanceRange", {{"Min", 10}}, "stages[1].distanceRange: must be an object with Min"},
        {"widthRange", {{"Min", 10}, {"Max", 5}}, "stages[1].widthRange: Min is greater than Max"},
    };
    for (const Case& c : cases) {
        nlohmann::json bad = GoodStage(2);
        // JSON null serves as the mark for removing the field, so this table cannot test a field
        // whose value is null.
        if (c.value.is_null())
            bad.erase(c.field);
        else
            bad[c.field] = c.value;
        // The spoilt entry stands in the middle, with id 2 at index 1. The messages must therefore
        // name the list index, and an entry after the bad one shows that loading goes on.
        const nlohmann::json doc = {{"stages", {GoodStage(1), bad, GoodStage(3)}}};
        const auto result = qb::StageModels::FromJson(doc, "data/StageModels.json");
        // Exactly one error, although none of the three stages has translations: their absence is
        // not counted among these errors.
        ASSERT_EQ(result.errors.size(), 1u) << c.field;
        EXPECT_NE(result.errors[0].find("data/StageModels.json: "), std::string::npos);
        EXPECT_NE(result.errors[0].find(c.message), std::string::npos) << result.errors[0];
        ASSERT_EQ(result.models.size(), 2u);
        EXPECT_EQ(result.models[1].Id, 3) << "the entries after a bad one still load";
    }
}

// Every translation of both captions, "b-DE", "a-DE", … beside the English "b" and "a".
nlohmann::json TranslatedStage(int id) {
    nlohmann::json stage = GoodStage(id);
    // A translated caption's field is the English field's name followed by the language suffix.
    for (const char* suffix : {"CN", "JP", "ES", "RU", "DE", "FR"}) {
        stage[std::string("telopBefore") + suffix] = std::string("b-") + suffix;
        stage[std::string("telopAfter") + suffix] = std::string("a-") + suffix;
    }
    return stage;
}

TEST(StageModels, AFaultyTranslationIsLoggedAndReadsTheEnglishWhileTheStageLoads) {
    using Lang = qb::CaptionLanguage;
    nlohmann::json complete = TranslatedStage(4);
    nlohmann::json faulty = TranslatedStage(5);
    // The four ways a translation can be faulty: missing, of the wrong type, empty and null. Each
    // sits in a different language or caption so that the fallbacks can be told apart.
    faulty.erase("telopAfterDE");
    faulty["telopBeforeFR"] = 7;
    faulty["telopAfterRU"] = "";
    faulty["telopBeforeJP"] = nullptr;

    const testkit::TempDirectory dir;
    std::filesystem::create_directories(dir.Path() / "data");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded below.
    std::ofstream(dir.Path() / "data" / "StageModels.json")
        << nlohmann::json{{"stages", {complete, faulty}}}.dump();
    // Index following the newest log line, so that errors logged by earlier tests are not counted
    // here.
    const std::size_t since =
        engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index + 1;
    const std::vector<qb::ImageSetModel> models =
        qb::StageModels::LoadFromAssets(engine::Resources(dir.Path()));

    ASSERT_EQ(models.size(), 2u) << "a faulty translation leaves no stage out";
    const qb::ImageSetModel& good = models[0];
    const qb::ImageSetModel& bad = models[1];
    EXPECT_EQ(good.telopAfterTexts.In(Lang::German), "a-DE");
    EXPECT_EQ(good.telopBeforeTexts.In(Lang::Japanese), "b-JP");
    // The faulty ones read the English, the others of the same stage their own.
    EXPECT_EQ(bad.telopAfterTexts.In(Lang::German), "a");
    // The fallback works per caption, not per language: only the German text after the drawing is
    // missing, so the one before it stays German.
    EXPECT_EQ(bad.telopBeforeTexts.In(Lang::German), "b-DE");
    EXPECT_EQ(bad.telopBeforeTexts.In(Lang::French), "b");
    EXPECT_EQ(bad.telopAfterTexts.In(Lang::Russian), "a");
    EXPECT_EQ(bad.telopBeforeTexts.In(Lang::Japanese), "b");
    EXPECT_EQ(bad.telopAfterTexts.In(Lang::Japanese), "a-JP");

    std::vector<std::string> errors;
    for (const engine::Log::Line& line : engine::Log::Recent(since))
        if (line.level == "error")
            errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u) << "one line for the one faulty stage";
    // The line must give both the list index and the stage id, and name every fault. The order of
    // the faults is not checked.
    for (const char* part :
         {"data/StageModels.json: stages[1] (stage 5): ", "telopBeforeJP must be a string",
          "telopAfterRU is empty", "telopAfterDE missing", "telopBeforeFR must be a string",
          "show in English"})
        EXPECT_NE(errors[0].find(part), std::string::npos) << part << " in " << errors[0];
}

TEST(StageModels, DuplicateIdKeepsTheFirstAndAMissingListLoadsNothing) {
    // With two entries of the same id the earlier one stays, and the later one is reported under
    // its own index.
    auto result = qb::StageModels::FromJson({{"stages", {GoodStage(4), GoodStage(4)}}}, "f.json");
    ASSERT_EQ(result.models.size(), 1u);
    EXPECT_NE(result.errors.at(0).find("stages[1].Id: duplicate id 4"), std::string::npos);
    // A bare list in place of an object with "stages" is one error for the whole file, not a
    // crash.
    result = qb::StageModels::FromJson(nlohmann::json::array(), "f.json");
    EXPECT_TRUE(result.models.empty());
    EXPECT_EQ(result.errors.size(), 1u);
}

TEST(StreamingAssets, LocalPathsStayInsideTheFolder) {
    // A folder of this run's own: suites of several builds run this test at the same time.
    const testkit::TempDirectory dir;
    const std::filesystem::path root = dir.Path() / "StreamingAssets";
    std::filesystem::create_directories(root / "gifs");
    std::ofstream(root / "gifs" / "a.gif") << "x";
    // "gifs/../../x.gif" starts inside the folder and only then climbs out, so looking at the
    // beginning of the path is not enough. Backslashes and drive letters are ordinary name
    // characters on some systems and special on others; they are refused either way.
    struct Case {
        const char* path;
        bool allowed;
    } cases[] = {
        {"gifs/a.gif", true},        {"./gifs/a.gif", true},
        {"/etc/passwd", false},      {"../secret.gif", false},
        {"gifs/../../x.gif", false}, {"file:///etc/passwd", false},
        {"C:/x.gif", false},         {"", false},
        {"gifs\\..\\..\\x", false},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a reason left over from an earlier case cannot satisfy
        // the check below.
        std::string reason;
        auto resolved = qb::StreamingAssets::Resolve(root, c.path, reason);
        EXPECT_EQ(resolved.has_value(), c.allowed) << c.path << ": " << reason;
        if (!c.allowed) {
            EXPECT_FALSE(reason.empty()) << c.path;
        }
    }
}

}  // namespace
}  // namespace drawingtest
