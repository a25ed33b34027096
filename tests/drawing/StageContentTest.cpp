/*
 * Checks the authored stages as the game shows them: pictures, captions, answer lines and stage
 * animations. The first fixture builds the real stage content once per test, puts a stage on it,
 * sends a pointer stroke through the drawer and passes the recorded measurements to the acceptance
 * rule. The second rebuilds the content for one device language after another and reads the
 * caption texts. Both step the engine after a change, because input and caption updates take
 * effect in a frame. The language settings are shared by the whole process, so the caption fixture
 * puts English back when a test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "DrawingTestSupport.h"
#include "config/RemoteConfigDataStore.h"
#include "drawing/AcceptanceRule.h"
#include "drawing/GifAnimation.h"
#include "drawing/GlobalConfig.h"
#include "drawing/ImageSet.h"
#include "drawing/StageCaption.h"
#include "drawing/StageModels.h"
#include "drawing/StreamingAssets.h"
#include "drawing/UniqueObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/Localizer.h"
#include "platform/GifDecoder.h"

namespace drawingtest {
namespace {

// Every authored stage, shown in the real stage content, judged through the real drawer and
// the acceptance rule.
class StageContentTest : public PointerTest {
protected:
    StageContentTest() {
        // A store of default remote values answers the drawer's reads without a scene search.
        engine.CreateObject("RemoteConfigDataStore")->AddComponent<qb::RemoteConfigDataStore>();
        // The content is built before the drawer is asked for, since the singleton below is
        // dereferenced without a check. Recording starts before the first frame, so no stroke can
        // end unheard.
        engine::GameObject* root = qb::UniqueObject::Build(nullptr);
        content = root->GetComponent<qb::UniqueObject>();
        Record(*qb::LineDrawer::Singleton());
        Step();
    }

    // The verdict of a stroke drawn through `canvasPoints` on stage `model`.
    qb::AcceptanceRule::Verdict Judge(const qb::ImageSetModel& model,
                                      const std::vector<engine::Vec2>& canvasPoints) {
        // A frame passes after the stage changes so that the new stage is in place before the
        // pointer goes down. The results are emptied only then, which leaves the list holding
        // nothing but what this stroke produces.
        content->imageSet->Init(model);
        Step();
        results.clear();
        Stroke(canvasPoints);
        // One stroke must give exactly one result. With none, the test has already failed here,
        // and the refusal returned below only keeps back() from being called on an empty vector.
        EXPECT_EQ(results.size(), 1u);
        if (results.empty())
            return qb::AcceptanceRule::Verdict::CorrectRate;
        const qb::ImageSet& set = *content->imageSet;
        // The ranges are read from the image set after Init, not from the model, so the check also
        // covers Init handing the stage's ranges over. The correct rate border is fixed at 0.8 for
        // all stages.
        return qb::AcceptanceRule::Check(results.back(), 0.8f, set.DistanceRange, set.WidthRange,
                                         set.HeightRange);
    }

    // Answer lines are stored in the picture's own coordinates while the pointer works in canvas
    // coordinates. Every local line has to pass through here before Judge; Scribble's rows are
    // local too.
    static std::vector<engine::Vec2> ToCanvas(const std::vector<engine::Vec2>& local) {
        std::vector<engine::Vec2> out;
        for (engine::Vec2 p : local)
            out.push_back(OnCanvas(p));
        return out;
    }
    // Rows back and forth over the whole picture.
    static std::vector<engine::Vec2> Scribble() {
        // Eight rows at y = 40, 160 and so on to 880. Even rows run left to right and odd rows
        // right to left, so each row starts on the side where the last one ended and the whole
        // makes one unbroken zigzag. Sampled then fills it with points at a spacing of 30.
        std::vector<engine::Vec2> rows;
        for (int row = 0; row < 8; ++row) {
            const float y = 40 + row * 120.0f;
            rows.push_back({row % 2 ? 920.0f : 40.0f, y});
            rows.push_back({row % 2 ? 40.0f : 920.0f, y});
        }
        return Sampled(rows, 30);
    }

    // Set once in the constructor and not owned by the fixture; it is a component of the object
    // that Build made.
    qb::UniqueObject* content = nullptr;
};

// The first stage's captions as a device of each language builds them.
class StageCaptionTest : public PointerTest {
protected:
    // Both setters are static, so without this the last device language of a test would carry over
    // into the tests that run after it.
    ~StageCaptionTest() override { SetDevice("en"); }
    // The stage content reads the game's language, the font switch the localiser's.
    static void SetDevice(const char* lang) {
        // The two settings must change together. With only one of them set, a caption could have
        // the text of one language and the font of another.
        qb::GlobalConfig::SetLanguage(lang);
        qb::Localizer::SetDeviceLanguage(lang);
    }
};

// Each device reads both captions of a stage in its caption language: Chinese and Japanese
// devices by the device language, the others by the language of their keyed texts.
TEST_F(StageCaptionTest, EveryDeviceReadsBothCaptionsOfEveryStageInItsLanguage) {
    using Lang = qb::CaptionLanguage;
    struct Case {
        const char* device;
        Lang language;
        const char* before;  // of stage 1
        const char* after;
        const char* font;
    };
    // The device strings are mixed on purpose: bare codes, a region as in "de_AT" and an encoding
    // as in "es_ES.UTF-8" must all come down to the plain language. An empty font means the
    // caption names none; only the Chinese and Japanese rows expect one.
    const Case cases[] = {
        {"en", Lang::English, "The bridge has a gap! Draw the missing plank.",
         "Over the bridge to meet the puppy!", ""},
        {"es_ES.UTF-8", Lang::Spanish, "¡Al puente le falta una tabla! Dibújala.",
         "¡Cruza el puente para ver al perrito!", ""},
        {"ru", Lang::Russian, "В мосту дыра! Нарисуй недостающую доску.",
         "По мосту — к щенку в гости!", ""},
        {"de_AT", Lang::German, "Die Brücke hat eine Lücke! Zeichne das fehlende Brett.",
         "Über die Brücke zum Welpen!", ""},
        {"fr", Lang::French, "Il manque une planche au pont ! Dessine-la.",
         "On traverse le pont pour voir le chiot !", ""},
        {"zh_CN.UTF-8", Lang::Chinese, "桥断了一块！画出缺少的木板。", "过桥去见小狗吧！",
         "NotoSansCJK-SC"},
        {"ja", Lang::Japanese, "橋にすき間が！足りない板を描こう。",
         "橋をわたって子犬に会いに行こう！", "NotoSansCJK-JP"},
        // A language the keyed texts do not have reads English.
        {"it", Lang::English, "The bridge has a gap! Draw the missing plank.",
         "Over the bridge to meet the puppy!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // The language is set before the content is built, so what is read below is what building
        // on such a device gives, not a later switch.
        SetDevice(c.device);
        EXPECT_EQ(qb::CurrentCaptionLanguage(), c.language);
        engine::GameObject* root = qb::UniqueObject::Build(nullptr);
        auto* content = root->GetComponent<qb::UniqueObject>();
        const auto& models = content->stageModels->imageSetModels;
        ASSERT_EQ(models.size(), 200u);
        // Only the first stage is shown, and its two captions are compared with the literal texts
        // of the table. This ties the language to real words; the loop further down compares texts
        // with the stages' own tables and could not notice two languages swapped there.
        content->imageSet->Init(models[0]);
        Step();
        const auto* before = models[0].TelopBefore->GetComponent<engine::Text>();
        EXPECT_EQ(before->text, c.before);
        EXPECT_EQ(before->font, c.font);
        content->imageSet->SetImageAfter();
        Step();
        EXPECT_EQ(models[0].TelopAfter->GetComponent<engine::Text>()->text, c.after);
        // The other stages were never shown in this pass, so their captions must already have the
        // right text from being built.
        for (const qb::ImageSetModel& m : models) {
            EXPECT_EQ(m.TelopBefore->GetComponent<engine::Text>()->text,
                      m.telopBeforeTexts[c.language])
                << "stage " << m.Id;
            EXPECT_EQ(m.TelopAfter->GetComponent<engine::Text>()->text,
                      m.telopAfterTexts[c.language])
                << "stage " << m.Id;
        }
        // The models and caption pointers above belong to this content and must not be used after
        // this. Removing it, with a frame for the removal, keeps the next language from meeting
        // two sets of stage content.
        engine.Destroy(root);
        Step();
    }
}

// The debug key changes the keyed texts' language; the caption on show follows within a frame,
// except on Chinese and Japanese devices, whose captions go by the device language.
TEST_F(StageCaptionTest, TheCaptionOnShowFollowsTheLanguageIndex) {
    // The index is not the caption language's own number. In this table 0 gives English, 2
    // Spanish, 5 Russian, 9 German and 10 French, while "zh" with index 2 stays Chinese instead of
    // turning Spanish.
    struct Case {
        const char* device;
        int index;
        qb::CaptionLanguage shown;
    } cases[] = {{"en", 9, qb::CaptionLanguage::German},  {"de", 2, qb::CaptionLanguage::Spanish},
                 {"fr", 0, qb::CaptionLanguage::English}, {"es", 5, qb::CaptionLanguage::Russian},
                 {"ru", 10, qb::CaptionLanguage::French}, {"zh", 2, qb::CaptionLanguage::Chinese},
                 {"ja", 9, qb::CaptionLanguage::Japanese}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        SetDevice(c.device);
        engine::GameObject* root = qb::UniqueObject::Build(nullptr);
        auto* content = root->GetComponent<qb::UniqueObject>();
        const qb::ImageSetModel& stage = content->stageModels->imageSetModels.at(4);
        content->imageSet->Init(stage);
        Step();
        // The index changes only after the caption has been on show for a frame, so the text has
        // to be replaced on a live caption. The single step after it is the whole time the caption
        // is given to follow.
        qb::Localizer::SetLangKind(c.index);
        Step();
        const auto* before = stage.TelopBefore->GetComponent<engine::Text>();
        EXPECT_EQ(before->text, stage.telopBeforeTexts[c.shown]);
        EXPECT_EQ(stage.TelopBefore->GetComponent<qb::StageCaption>()->Shown(), c.shown);
        // A caption hidden while the index changed shows the new language when it appears.
        content->imageSet->SetImageAfter();
        // The after caption was hidden when the index changed, so it gets one frame from its
        // appearance to catch up.
        Step();
        EXPECT_EQ(stage.TelopAfter->GetComponent<engine::Text>()->text,
                  stage.telopAfterTexts[c.shown]);
        engine.Destroy(root);
        Step();
    }
}

TEST_F(StageContentTest, AtLeastTwentyFourStagesWithIdsOneToTwentyFour) {
    const auto& models = content->stageModels->imageSetModels;
    ASSERT_GE(models.size(), 24u);
    // The ids are searched for, not read by position, so the authored order may change without
    // failing this test.
    for (int id = 1; id <= 24; ++id)
        EXPECT_TRUE(std::any_of(models.begin(), models.end(),
                                [id](const qb::ImageSetModel& m) { return m.Id == id; }))
            << "stage " << id;
    for (const auto& m : models) {
        EXPECT_TRUE(engine.Assets().Resolve(qb::ImageSet::GetPathOfMainSpritesBefore(m.Id)))
            << m.Id;
        EXPECT_TRUE(engine.Assets().Resolve(qb::ImageSet::GetPathOfMainSpritesAfter(m.Id))) << m.Id;
    }
}

TEST_F(StageContentTest, EveryAnswerLineSolvesItsStage) {
    for (const auto& m : content->stageModels->imageSetModels) {
        const auto verdict = Judge(m, ToCanvas(Sampled(m.answerLinePoints, 8)));
        // The message falls back to an empty DrawResult when the stroke gave no result, since
        // back() on an empty vector is undefined.
        EXPECT_EQ(verdict, qb::AcceptanceRule::Verdict::Accepted)
            << "stage " << m.Id << ": " << qb::AcceptanceRule::Name(verdict) << " "
            << qb::DrawResultToString(results.empty() ? qb::DrawResult{} : results.back());
    }
}

TEST_F(StageContentTest, TapWrongPlaceAndScribbleFailEveryStage) {
    for (const auto& m : content->stageModels->imageSetModels) {
        const auto line = Sampled(m.answerLinePoints, 8);
        // The middle point of the answer is the right place for a tap, so the stage has to refuse
        // it for its missing length and size and not for its position.
        EXPECT_NE(Judge(m, {OnCanvas(line[line.size() / 2])}),
                  qb::AcceptanceRule::Verdict::Accepted)
            << "a tap solves stage " << m.Id;
        // An empty return means that no position clear of the answer area was found. The test
        // stops there, because an empty stroke would say nothing about the stage.
        const auto elsewhere = AnswerLineMovedOffArea(m);
        ASSERT_FALSE(elsewhere.empty()) << "no free place beside stage " << m.Id;
        EXPECT_NE(Judge(m, ToCanvas(elsewhere)), qb::AcceptanceRule::Verdict::Accepted)
            << "a stroke beside the answer solves stage " << m.Id;
        // The scribble crosses the whole picture, the answer included, so it shows that merely
        // covering the right place is not enough.
        EXPECT_NE(Judge(m, ToCanvas(Scribble())), qb::AcceptanceRule::Verdict::Accepted)
            << "a scribble over the picture solves stage " << m.Id;
    }
}

TEST_F(StageContentTest, PictureShowsTheStageAndItsPartsOnly) {
    const auto& models = content->stageModels->imageSetModels;
    qb::ImageSet& set = *content->imageSet;
    // Index 6 is stage 7, hence the sprite names with 007. No frame is stepped in this test: Init,
    // ShowAnswerLine and SetImageAfter must switch the objects by the time they return.
    set.Init(models[6]);
    EXPECT_EQ(set.imgBefore->sprite, "stages/007");
    EXPECT_EQ(set.imgAfter->sprite, "stages/007_ok");
    EXPECT_TRUE(models[6].TelopBefore->ActiveSelf());
    EXPECT_FALSE(models[6].TelopAfter->ActiveSelf());
    EXPECT_TRUE(models[6].AnswerArea->ActiveSelf());
    EXPECT_FALSE(models[5].AnswerArea->ActiveSelf());
    EXPECT_FALSE(models[6].AnswerLine->Object().ActiveSelf());
    EXPECT_EQ(set.GetGifAniBefore(), nullptr) << "both animation switches are off by default";
    // The answer line is turned on first so that the check after SetImageAfter proves the line is
    // taken away again, and not that it was never shown.
    set.ShowAnswerLine();
    EXPECT_TRUE(models[6].AnswerLine->Object().ActiveSelf());
    set.SetImageAfter();
    EXPECT_FALSE(set.imgBefore->Object().ActiveSelf());
    EXPECT_TRUE(set.imgAfter->Object().ActiveSelf());
    EXPECT_TRUE(models[6].TelopAfter->ActiveSelf());
    EXPECT_FALSE(models[6].AnswerLine->Object().ActiveSelf());
    set.Init(models[0]);
    EXPECT_FALSE(models[6].TelopAfter->ActiveSelf()) << "the last stage's caption went away";
}

// Every authored stage animation decodes as the game decodes it, animates part of the picture
// of a stage that exists, and is one of the templates the game registers.
TEST_F(StageContentTest, EveryStageAnimationDecodesAndBelongsToAStage) {
    const std::filesystem::path dir = qb::StreamingAssets::Root() / "gifanimation";
    std::set<int> ids;
    for (const auto& m : content->stageModels->imageSetModels)
        ids.insert(m.Id);
    // The templates are registered before the folder is walked, because each file is looked up
    // among them. The returned number is compared with the files counted at the end, which also
    // catches a template that has no file.
    const int registered = qb::GifAnimation::RegisterTemplates(engine.Prefabs());
    int animations = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".gif")
            continue;
        const std::string stem = entry.path().stem().string();
        SCOPED_TRACE(stem);
        ++animations;
        // The file name is split at its first underscore. The part before it is the stage number,
        // where stoi ignores leading zeros, so 007 means stage 7. The part from the underscore on
        // must equal one of the two endings, underscore included.
        const std::size_t foot = stem.find('_');
        ASSERT_NE(foot, std::string::npos);
        EXPECT_TRUE(ids.count(std::stoi(stem.substr(0, foot)))) << "no stage of that number";
        EXPECT_TRUE(stem.substr(foot) == qb::PathGenerator::GIF_AFTER_FOOT ||
                    stem.substr(foot) == qb::PathGenerator::GIF_BEFORE_FOOT);

        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const auto gif = platform::GifDecoder::Decode(bytes.str());
        ASSERT_TRUE(gif.ok) << gif.error;
        EXPECT_EQ(gif.width, 960) << "the GIF's screen is the picture";
        EXPECT_EQ(gif.height, 960);
        EXPECT_EQ(gif.loopCount, 0) << "it loops forever";
        ASSERT_GE(gif.frames.size(), 8u);
        const platform::GifFrame& first = gif.frames.front();
        // The limit is half the picture, 460800 pixels, so an animation that redraws the whole 960
        // by 960 screen fails.
        EXPECT_LT(first.width * first.height, 960 * 960 / 2) << "only the part that moves is kept";
        for (std::size_t i = 0; i < gif.frames.size(); ++i) {
            const platform::GifFrame& frame = gif.frames[i];
            EXPECT_EQ((std::vector<int>{frame.x, frame.y, frame.width, frame.height}),
                      (std::vector<int>{first.x, first.y, first.width, first.height}));
            // The remainder wraps the last frame round to the first: with eight frames, frame 7 is
            // compared with frame 0. Equal neighbours, also across the loop's seam, would look
            // like a pause.
            EXPECT_NE(frame.rgba, gif.frames[(i + 1) % gif.frames.size()].rgba)
                << "frame " << i << " and the next are the same picture";
            EXPECT_GT(frame.delaySeconds, 0.03f);
            EXPECT_LT(frame.delaySeconds, 0.5f);
            // Opaque: the frames cover the still picture underneath.
            bool opaque = true;
            // Pixels are four bytes with alpha last, so the walk starts at byte 3 and moves by 4.
            // It stops at the first pixel that is not fully opaque.
            for (std::size_t i = 3; i < frame.rgba.size() && opaque; i += 4)
                opaque = frame.rgba[i] == 255;
            EXPECT_TRUE(opaque) << "frame " << i;
        }
        EXPECT_TRUE(engine.Prefabs().Has(qb::PathGenerator::GIFS_DIRECTORY_PATH + stem));
    }
    EXPECT_EQ(registered, animations);
    EXPECT_GE(animations, 3) << "at least three stages loop an animation once solved";
}

}  // namespace
}  // namespace drawingtest
